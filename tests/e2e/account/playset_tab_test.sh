#!/usr/bin/env bash
# The real Tessaro, logged in through the real Secret Service, against the sample service in a private
# X server: the rail's playback-settings entry shows the service's settings; a click on the "720" tile
# sends one PUT with the six keys in their order and shows that tile chosen; a save the service answers
# with 500 puts the earlier tile back.
#   playset_tab_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR STORE_SESSION
# With ACCOUNT_E2E_KEEP=DIR the page's screenshot is copied there as playset.png.
set -u
tessaro=$1 probe=$2 service=$3 source=$4 store_session=$5
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus
e2e_start_keyring
"$store_session" 42 demo e2e-app-password || e2e_fail "the session could not be stored"
e2e_start_sample_service "$service" "$source"

playset=/wp-json/lumora/v1/account/playset
gold='#F5AD11'
fail() {
  [ -n "${ACCOUNT_E2E_KEEP:-}" ] && mkdir -p "$ACCOUNT_E2E_KEEP" && cp "$E2E_DIR"/*.png "$ACCOUNT_E2E_KEEP"/ 2>/dev/null
  e2e_fail "$@"
}
puts() { e2e_sent "$playset" | grep -c '^PUT '; }
has_puts() { [ "$(puts)" -ge "$1" ]; }
wait_puts() { e2e_until 30 has_puts "$1"; } # N
settle() { e2e_settle "$1" || fail "the screen did not settle"; }
# The chosen quality tile (W H X and the top Y of its row): the gold in the band of the first group's
# tiles, below the header and left of the rail.
quality_tile() { # SCREENSHOT → W H X Y
  local w h x y
  read -r w h x y <<<"$(e2e_box_of "$1" "$gold" "1300x760+0+130")"
  [ -n "${y:-}" ] || return 1
  read -r w h x _ <<<"$(e2e_box_of "$1" "$gold" "1300x46+0+$((130 + y))")"
  echo "$w $h $x $((130 + y))"
}

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
e2e_wait_sent /wp-json/site/v1/route/appUpdate 1 || fail "the shell did not start"
# The stored session is restored (its account read) before the rail shows its logged-in entries.
e2e_wait_sent /wp-json/lumora/v1/account 1 || fail "the stored session was not restored"

# Logged in, the rail's last entry is the playback settings. Until the account's answer has reached the
# rail it is easy login, which a click opens harmlessly: the click goes again until the settings are read.
e2e_step "the playback settings"
opens_playset() {
  e2e_click_rail extra
  xdotool mousemove 1250 200
  e2e_wait_sent "$playset" 1 10
}
e2e_until 40 opens_playset || fail "the settings were not read"
settle "$E2E_DIR/playset.png"
[ -n "${ACCOUNT_E2E_KEEP:-}" ] && mkdir -p "$ACCOUNT_E2E_KEEP" && cp "$E2E_DIR/playset.png" "$ACCOUNT_E2E_KEEP/"
first=$(quality_tile "$E2E_DIR/playset.png") || fail "no chosen quality tile"
read -r w h x y <<<"$first"

# The tile left of "1080" is "720" (the tiles run right to left).
tile_y=$((y + 24))
xdotool mousemove $((x - 8 - w / 2 - 10)) "$tile_y" click 1
wait_puts 1 || { e2e_shot "$E2E_DIR/clicked.png"; fail "no save was sent (clicked at $((x - 8 - w / 2 - 10)) $tile_y)"; }
# A second save would follow at once; a second of quiet after the first shows there is none.
e2e_await_quiet "$playset" 1 10
[ "$(puts)" = 1 ] || fail "$(puts) saves for one click"
body=$(e2e_sent "$playset" | grep '^PUT ' | head -n1)
python3 - "$body" <<'PY' || fail "the save's body: $body"
import json, sys
body = json.loads(sys.argv[1].split(' ', 2)[2])
assert list(body) == ['quality', 'size_subtitle', 'color_subtitle', 'bg_subtitle', 'spacing_subtitle', 'type_subtitle'], body
assert body['quality'] == 1 and type(body['quality']) is int and type(body['spacing_subtitle']) is int, body
PY
settle "$E2E_DIR/saved.png"
read -r w2 h2 x2 y2 <<<"$(quality_tile "$E2E_DIR/saved.png")"
[ "${x2:-0}" -lt "$x" ] || fail "the 720 tile is not shown chosen ($x2 against $x)"

# The next save fails: "480" shows at once, then "720" comes back.
curl -s -X POST "$TESSARO_BASE_URL/__control/script" \
  -d '{"method": "PUT", "path": "/wp-json/lumora/v1/account/playset", "action": "respond", "status": 500, "body": {}, "delay_ms": 300}' >/dev/null
xdotool mousemove $((x2 - 8 - w2 / 2 - 10)) "$tile_y" click 1
e2e_step "the refused save"
wait_puts 2 || fail "the second save was not sent"
# The refusal comes 300 ms after the save; the tile chosen before it comes back.
tile_back() {
  e2e_shot "$E2E_DIR/rolled-back.png"
  read -r w3 h3 x3 y3 <<<"$(quality_tile "$E2E_DIR/rolled-back.png")"
  [ "${x3:-0}" = "$x2" ]
}
e2e_until 30 tile_back || fail "the earlier tile did not come back ($x3 against $x2)"
settle "$E2E_DIR/rolled-back.png"
read -r w3 h3 x3 y3 <<<"$(quality_tile "$E2E_DIR/rolled-back.png")"
[ "${x3:-0}" = "$x2" ] || fail "the earlier tile did not stay back ($x3 against $x2)"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; fail "Tessaro did not end"; }
grep -rl --exclude-dir=keyrings -F "e2e-app-password" "$HOME" "$E2E_DIR"/out.log 2>/dev/null | grep -q . \
  && fail "the application password was written"
echo "PASS"
