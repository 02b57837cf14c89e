#!/usr/bin/env bash
# The real Tessaro, logged in through the real Secret Service, against the sample catalogue of
# tools/fake_service in a private X server: a card of the watch-history tab goes on watching (its
# title page's play action), the player asks for the resume point and seeks to it, Escape leaves and
# saves the position once. The request log and diagnostics.log show each step.
#   history_resume_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR STORE_SESSION
# With PLAYER_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4 store_session=$5
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus
e2e_start_keyring
"$store_session" 1 ali e2e-app-password || e2e_fail "the session could not be stored"

# The title was left at 2 s of its 5 s clip.
cat >"$E2E_DIR/script.json" <<'JSON'
{"path": "/wp-json/lumora/v1/progress/resume", "action": "respond", "status": 200,
 "body": {"success": true, "data": {"position": 2000}}}
JSON
e2e_start_sample_service "$service" "$source" --script "$E2E_DIR/script.json"

sent() { e2e_sent "$1"; }
count() { e2e_count_sent "$1"; }
wait_for() { e2e_wait_sent "$1" "$2" || fail "no request $2 on $1; log: $(cat "$requests")"; }
shot() { e2e_shot "$1"; }
settle() { e2e_settle "$1" || fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a click or key.
settle_from() { e2e_settle_from "$1" "$2" || fail "the screen did not change from $(basename "$1")"; }
engine_loaded() { grep -q '\[player\] loaded duration=' "$diagnostics" 2>/dev/null; }
# Whether 1.5 s have passed since the engine loaded the clip, by the time the diagnostics log gave it.
played_on() {
  python3 - "$diagnostics" <<'PY'
import datetime, sys
stamp = next(l.split()[0] for l in open(sys.argv[1]) if '[player] loaded duration=' in l)
loaded = datetime.datetime.strptime(stamp, '%Y-%m-%dT%H:%M:%S.%f')
sys.exit(0 if (datetime.datetime.now() - loaded).total_seconds() >= 1.5 else 1)
PY
}
box_of() { e2e_box_of "$@"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# Fails the test, keeping the screenshots taken so far when PLAYER_E2E_KEEP names a folder.
fail() {
  [ -n "${PLAYER_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$PLAYER_E2E_KEEP"/ 2>/dev/null
  e2e_fail "$@"
}
diagnostics="$XDG_DATA_HOME/Tessaro/diagnostics.log"

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
wait_for /wp-json/site/v1/route/appUpdate 1
# The home tab's hero asks for its titles' details meanwhile, and on a busy machine late: the request
# after them is the title page's.
e2e_step "the hero's details"
e2e_await_hero_details 104 201 103 203
asked=$(count /wp-json/site/v1/route/single)
e2e_step "the history tab"

# The rail's history entry, then the first card of the tab.
e2e_click_rail history
wait_for /wp-json/lumora/v1/progress/continue 1
settle "$E2E_DIR/history.png"
click 969 250
settle_from "$E2E_DIR/history.png" "$E2E_DIR/choice.png"
# The dialog's first choice has the focus: go on watching, on the title page.
xdotool key --window "$window" Return
wait_for /wp-json/site/v1/route/single $((asked + 1))
[ "$(e2e_title_request_id $((asked + 1)))" = 101 ] || fail "the card opened $(sent /wp-json/site/v1/route/single)"
settle "$E2E_DIR/title.png"

e2e_step "the player"
# The play action: the gold beside the page's only blue, the download action.
blue=$(box_of "$E2E_DIR/title.png" '#2D5395')
[ -n "$blue" ] || fail "no download action on the title page"
read -r bw bh bx by <<<"$blue"
read -r gw gh gx gy <<<"$(box_of "$E2E_DIR/title.png" '#F5AD11' "1300x${bh}+0+${by}")"
click $((gx + gw / 2)) $((by + bh / 2))
wait_for /wp-json/site/v1/route/play 1
wait_for /wp-json/lumora/v1/progress/resume 1
sent /wp-json/lumora/v1/progress/resume | head -n1 | grep -q "post_id=101&season=0&episode=0" \
  || fail "the resume point's query: $(sent /wp-json/lumora/v1/progress/resume)"
wait_for /media/clip.mp4 1
# Playing from the resume point, the subtitle file fetched by the engine.
e2e_until 30 engine_loaded || fail "the engine loaded nothing: $(grep '\[player\]' "$diagnostics")"
# Part of the check: the clip plays on for a while after the seek before the test leaves.
e2e_await 10 "1.5 s since the engine's load did not pass by the log's time" played_on
shot "$E2E_DIR/player.png"
[ "$(count /media/subtitles/fa.srt)" -ge 1 ] || fail "the subtitle file was not fetched: $(cat "$requests")"
[ "$(count /wp-json/lumora/v1/progress/save)" = 0 ] || fail "saved before leaving: $(sent /wp-json/lumora/v1/progress/save)"

e2e_step "the save"
xdotool key --window "$window" Escape
wait_for /wp-json/lumora/v1/progress/save 1
settle "$E2E_DIR/back.png"
# A second save would follow at once; half a second of quiet after the first shows there is none.
e2e_await_quiet /wp-json/lumora/v1/progress/save 0.5 10
[ "$(count /wp-json/lumora/v1/progress/save)" = 1 ] || fail "not one save: $(sent /wp-json/lumora/v1/progress/save)"
save=$(sent /wp-json/lumora/v1/progress/save)
python3 - "$save" <<'PY' || fail "the save's body: $save"
import json, sys
body = json.loads(sys.argv[1].split(' ', 2)[2])
assert list(body) == ['post_id', 'season', 'episode', 'position', 'duration'], body
assert body['post_id'] == 101 and body['season'] == 0 and body['episode'] == 0, body
# Left about 1.5 s after the seek to 2 s; without the seek it would be below 2.5 s.
assert 2500 <= body['position'] <= 5100, body
assert abs(body['duration'] - 5000) < 200, body
PY

# The log: the four lines of the start-up, the address masked, no engine error.
lines=$(grep -o '\[player\] .*' "$diagnostics")
echo "$lines"
echo "$lines" | grep -qx '\[player\] prepared quality=0 resumeAt=2000' || fail "no prepared line: $lines"
echo "$lines" | grep -qx '\[player\] open http://127.0.0.1/…/clip.mp4 sources=2 resumeAt=2000' || fail "no open line: $lines"
echo "$lines" | grep -qE '^\[player\] loaded duration=0:00:0[45]\.[0-9]{6}$' || fail "no loaded line: $lines"
echo "$lines" | grep -q 'mpv error' && fail "the engine reported an error: $lines"
grep -q "$TESSARO_BASE_URL" "$diagnostics" && fail "an address with its port reached the log"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; fail "Tessaro did not end"; }
[ -n "${PLAYER_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$PLAYER_E2E_KEEP"/
echo "PASS"
