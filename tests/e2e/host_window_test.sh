#!/usr/bin/env bash
# The real Tessaro in a private X server: window size, minimum size, close ends the process with 0,
# and the diagnostics log lands in the application support folder.
set -u
tessaro=$1 probe=$2
. "$(dirname "$0")/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus
export TESSARO_BASE_URL=http://127.0.0.1:9

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)

window=$("$probe" find "$pid" 20000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
size=$("$probe" size "$window")
[ "$size" = "1440x900" ] || e2e_fail "window size is $size, expected 1440x900"
minimum=$("$probe" min-size "$window")
[ "$minimum" = "1000x650" ] || e2e_fail "minimum size is $minimum, expected 1000x650"

"$probe" close "$window"
if ! e2e_wait_exit "$pid" 20; then
  e2e_report_stuck "$pid" "$E2E_DIR/out.log"
  e2e_fail "the process did not end after its window was closed"
fi
[ "$E2E_EXIT_CODE" = "0" ] || e2e_fail "exit code $E2E_EXIT_CODE after closing; output: $(cat "$E2E_DIR/out.log")"

log="$XDG_DATA_HOME/Tessaro/diagnostics.log"
[ -s "$log" ] || e2e_fail "no diagnostics log at $log"
grep -qE '^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}([0-9]{3})? \[app\] ' "$log" \
  || e2e_fail "unexpected log lines: $(cat "$log")"
echo "PASS"
