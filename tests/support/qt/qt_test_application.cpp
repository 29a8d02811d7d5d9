// The leak checker's suppressions for the toolkit under the Qt tests.
#include "support/qt/qt_test_application.h"

// Fontconfig keeps its caches until the process ends; the leak checker of a
// sanitizer build asks the binary for suppressions through this hook.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
