# Fails when a program loads a library it must not (LIBRARIES, a pattern
# matched against ldd's list) or holds code it must not (SYMBOLS, a pattern
# matched against its demangled symbols).
if(LIBRARIES)
  execute_process(COMMAND ldd "${PROGRAM}" OUTPUT_VARIABLE loaded COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]*(${LIBRARIES})[^\n]*" found "${loaded}")
  if(found)
    message(FATAL_ERROR "${PROGRAM} loads ${found}")
  endif()
endif()
if(SYMBOLS)
  execute_process(COMMAND nm -C "${PROGRAM}" OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "[^\n]*(${SYMBOLS})[^\n]*" found "${symbols}")
  if(found)
    message(FATAL_ERROR "${PROGRAM} holds ${found}")
  endif()
endif()
