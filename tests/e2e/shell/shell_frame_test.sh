#!/usr/bin/env bash
# The real Tessaro against tools/fake_service with the sample catalogue, in a private X server: it
# starts into the shell, a tab is chosen from the rail by keyboard, back returns home, the exit question
# opens and closes, and "بله" ends the program. The request log shows the home page prefetch and the
# update check.
#   shell_frame_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With SHELL_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

# The home page fails, so the home tab shows its failed view, whose retry button is the one content tile
# the focus starts on: the keyboard path into the rail is then the same whatever the catalogue holds.
cat >"$E2E_DIR/script.json" <<'JSON'
{"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 503, "body": {"code": "busy"}}
JSON
requests="$E2E_DIR/requests.jsonl"
e2e_start_service "$service" --fixtures "$source/tests/fixtures/service/sample" --script "$E2E_DIR/script.json"

# Requests of one API path in the log; with a second argument, only those whose query has that pair.
count() {
  python3 - "$requests" "$@" <<'PY'
import json, sys
path = sys.argv[1]
wanted = '/wp-json' + sys.argv[2]
pair = sys.argv[3].split('=', 1) if len(sys.argv) > 3 else None
lines = [json.loads(l) for l in open(path) if l.strip()]
print(sum(1 for l in lines if l['path'] == wanted and (not pair or l['query'].get(pair[0]) == pair[1])))
PY
}

shots=0
shot() {
  shots=$((shots + 1))
  last="$E2E_DIR/shot-$shots.png"
  import -display "$DISPLAY" -window "$window" "$last" 2>/dev/null
}
# The pixel of the last screenshot at X,Y, as "r,g,b".
pixel() {
  convert "$last" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
# Whether the pixel at X,Y is the gold of selection and focus.
is_gold() { [ "$(pixel "$1" "$2")" = "245,173,17" ]; }
# The mean brightness (0-1000) of the header strip of the last screenshot.
header_light() { convert "$last" -crop 1440x117+0+0 +repage -colorspace gray -format '%[fx:int(1000*mean)]' info:; }
# Runs the check (a command) on fresh screenshots until it holds, for at most 30 s.
holds_on_shot() { shot; "$@"; }
wait_for() { e2e_until 30 holds_on_shot "$@"; }
# Lets the window settle into a fresh screenshot, the last one.
settle() {
  shots=$((shots + 1))
  last="$E2E_DIR/shot-$shots.png"
  e2e_settle "$last" || e2e_fail "the screen did not settle"
}
# The barrier of a dialog darkens the header to about half its brightness.
darkened() { [ "$(header_light)" -lt $((light * 3 / 4)) ]; }
lit() { [ "$(header_light)" -gt $((light * 9 / 10)) ]; }
home_asked_twice() { [ "$(count /site/v1/route/homePage)" -ge 2 ]; }
update_checked() { [ "$(count /site/v1/route/appUpdate)" -ge 1 ]; }
# The failed view's retry button, the content's only tile, drawn with the gold frame of focus.
retry_focused() { [ -n "$(e2e_box_of "$last" '#F5AD11' 1300x780+0+120)" ]; }
key() { xdotool key --delay 80 "$@"; }

# Rail entries (collapsed, at the right edge): a point of each face, off its icon.
home_entry="1383 155"
downloads_entry="1383 435"

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"

# The shell asks for updates after its first frame: the splash has handed over.
e2e_step "the shell"
e2e_until 30 update_checked
[ "$(count /site/v1/route/appUpdate platform=mac)" = "1" ] || e2e_fail "no update check; requests: $(cat "$requests")"
[ "$(count /site/v1/route/homePage)" -ge 1 ] || e2e_fail "no home page prefetch"

# The home tab is current and its retry button holds the focus.
wait_for is_gold $home_entry || e2e_fail "the home entry of the rail is not selected"
wait_for home_asked_twice || e2e_fail "the home tab did not ask for its page"
# The keys go once the failed view has drawn its retry button with the focus on it.
wait_for retry_focused || e2e_fail "the failed home view shows no focused retry button"
settle

e2e_step "the rail by keyboard"
# Backwards through the focus chain from the content: the easy-login tile, the account tile, then the
# downloads entry; Enter selects it.
key shift+Tab shift+Tab shift+Tab Return
wait_for is_gold $downloads_entry || e2e_fail "the downloads tab was not selected by keyboard"
is_gold $home_entry && e2e_fail "the home entry is still selected"

# Back on another tab with nothing above its root selects the home tab.
key Escape
wait_for is_gold $home_entry || e2e_fail "back did not return to the home tab"
settle
light=$(header_light)

e2e_step "the exit question"
# Back on the home tab asks to exit: the barrier darkens the window; back closes the question.
key Escape
wait_for darkened || e2e_fail "no exit question (header $(header_light), was $light)"
key Escape
wait_for lit || e2e_fail "the exit question did not close"
kill -0 "$pid" 2>/dev/null || e2e_fail "the program ended on closing the question"

# "بله" has the focus: Enter ends the program.
key Escape
wait_for darkened || e2e_fail "no exit question the second time"
key Return
if ! e2e_wait_exit "$pid" 20; then
  e2e_report_stuck "$pid" "$E2E_DIR/out.log"
  e2e_fail "the program did not end after the exit was confirmed"
fi
[ "$E2E_EXIT_CODE" = "0" ] || e2e_fail "exit code $E2E_EXIT_CODE; output: $(cat "$E2E_DIR/out.log")"
[ "$(count /site/v1/route/appUpdate)" = "1" ] || e2e_fail "the update check ran more than once"

if [ -n "${SHELL_E2E_KEEP:-}" ]; then
  mkdir -p "$SHELL_E2E_KEEP" && cp "$E2E_DIR"/shot-*.png "$SHELL_E2E_KEEP"/
fi
echo "PASS"
