#!/usr/bin/env bash
# Without a loadable libmpv the program stops before any window, with one message naming the library
# and the variable, and a non-zero exit code.
set -u
tessaro=$1 probe=$2
. "$(dirname "$0")/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

LIBMPV_LIBRARY_PATH=/nonexistent/libmpv.so.2 "$tessaro" >"$E2E_DIR/out.log" 2>"$E2E_DIR/err.log" &
pid=$!
E2E_PIDS+=($pid)
if window=$("$probe" find "$pid" 3000); then
  e2e_fail "a window ($window) was shown"
fi
e2e_wait_exit "$pid" 20 || e2e_fail "the process did not stop"
[ "$E2E_EXIT_CODE" != "0" ] || e2e_fail "exit code 0 without a media engine"
messages=$(grep -c 'Tessaro:' "$E2E_DIR/err.log")
[ "$messages" = "1" ] || e2e_fail "expected one message, got: $(cat "$E2E_DIR/err.log")"
grep 'Tessaro:' "$E2E_DIR/err.log" | grep -q 'libmpv' || e2e_fail "the message does not name libmpv"
grep 'Tessaro:' "$E2E_DIR/err.log" | grep -q 'LIBMPV_LIBRARY_PATH' || e2e_fail "the message does not name LIBMPV_LIBRARY_PATH"
echo "PASS"
