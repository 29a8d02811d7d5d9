#!/usr/bin/env bash
# Runs an example program on a virtual X server of its own and lets the
# probe read its window's shape back:
#   run_example.sh XVFB -- PROBE [PROBE ARGUMENTS...] -- EXAMPLE [ARGUMENTS...]
# The server picks a free display itself (-displayfd), so tests run side by
# side never share one. The example is ended once the probe is done.
set -uo pipefail

xvfb=$1
shift 2
probe=()
while [ "$1" != "--" ]; do
  probe+=("$1")
  shift
done
shift

work=$(mktemp -d)
server=""
example=""
finish() {
  [ -n "$example" ] && kill "$example" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

"$xvfb" -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "The virtual X server did not start:"
  cat "$work/server.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

"$@" 2>"$work/example.log" &
example=$!
"${probe[@]}"
status=$?
if [ $status -ne 0 ]; then
  kill -0 "$example" 2>/dev/null || echo "The example had ended before:"
  cat "$work/example.log"
fi
exit $status
