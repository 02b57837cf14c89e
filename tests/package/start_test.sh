#!/usr/bin/env bash
# Starts the unpacked package $1 as its desktop entry's Exec does, with the tree's bin on the PATH and from
# outside the build folder, to its first frame in a private X server; then checks the Depends against
# every shared object the run loaded.
set -u
tree=$(realpath "$1")
check=$(dirname "$(realpath "$0")")/check_package.py
. "$(dirname "$0")/../e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus
command=$("$check" exec "$tree") || e2e_fail "no Exec in the desktop entry"
eval "argv=($command)"
cd "$E2E_DIR"
PATH="$tree/usr/bin:$PATH" TESSARO_EXIT_AFTER_FIRST_FRAME=1 TESSARO_BASE_URL=http://127.0.0.1:9 \
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$E2E_DIR/ld" "${argv[@]}" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
e2e_wait_exit "$pid" 90 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; e2e_fail "no first frame from $command"; }
[ "$E2E_EXIT_CODE" = 0 ] || e2e_fail "$command ended with $E2E_EXIT_CODE: $(cat "$E2E_DIR/out.log")"
"$check" loaded "$tree" "$E2E_DIR/ld" || e2e_fail "the Depends miss what the run loaded"
echo "PASS: $command showed its first frame"
