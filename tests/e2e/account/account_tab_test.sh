#!/usr/bin/env bash
# The real Tessaro against tools/fake_service, in a private X server, with the real Secret Service
# (gnome-keyring unlocked in a private D-Bus session). A login typed through the form sends its POST
# and one account read; a second start shows the logged-in tab without a login request. In another
# keyring, the QR tab's screenshot decodes to the approval address and a later poll logs in. No
# password, application password, nonce or QR token reaches the program's files or its output.
#   account_tab_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# The login and the reset dialog's address are typed into boxes clicked with the mouse (near an end or on
# the icon) and must show in them.
# With ACCOUNT_E2E_KEEP=DIR the screenshots are copied there (login form typed and not, reset dialog, QR view).
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb

password="typed-secret-Pw9"
secrets=("$password" "demo-app-password" "demo-nonce" "demo-qr-token")
requests="$E2E_DIR/requests.jsonl"
# The QR check answers "still waiting" until the test lifts this rule.
cat >"$E2E_DIR/script.json" <<'JSON'
{"method": "POST", "path": "/wp-json/lumora/v1/auth/qr/check", "action": "respond", "status": 200,
 "body": {"success": true, "status": "pending"}}
JSON
e2e_start_service "$service" --fixtures "$source/tests/fixtures/service/sample" --script "$E2E_DIR/script.json"

# A fresh session bus with its own unlocked keyring under the data folder $1.
start_keyring() {
  export XDG_DATA_HOME="$1"
  mkdir -p "$XDG_DATA_HOME"
  e2e_start_session_bus
  e2e_start_keyring
}

count() {
  python3 - "$requests" "$@" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.strip()]
method, path = sys.argv[2], '/wp-json' + sys.argv[3]
print(sum(1 for l in lines if l['method'] == method and l['path'] == path))
PY
}
login_body() {
  python3 - "$requests" <<'PY'
import json, sys
for l in open(sys.argv[1]):
    l = json.loads(l)
    if l['path'] == '/wp-json/lumora/v1/auth/login':
        print(json.loads(l['body'])['username'])
PY
}
has_count() { [ "$(count "$1" "$2")" -ge "$3" ]; }
wait_count() { e2e_until 30 has_count "$@"; } # METHOD PATH N
shot() { import -display "$DISPLAY" -window "$window" "$E2E_DIR/$1.png" 2>/dev/null; }
keep() { [ -n "${ACCOUNT_E2E_KEEP:-}" ] && mkdir -p "$ACCOUNT_E2E_KEEP" && cp "$E2E_DIR/$1.png" "$ACCOUNT_E2E_KEEP/"; return 0; }
key() { xdotool key --window "$window" --delay 80 "$@"; }
e2e_before_fail() {
  [ -n "${ACCOUNT_E2E_KEEP:-}" ] && mkdir -p "$ACCOUNT_E2E_KEEP" && cp "$E2E_DIR"/*.png "$ACCOUNT_E2E_KEEP/" 2>/dev/null
  return 0
}
# Whether the window shows a QR code that decodes; the text goes to $decoded.
shows_qr() {
  shot qr-waiting
  decoded=$(zbarimg --raw -q "$E2E_DIR/qr-waiting.png" 2>/dev/null | tr -d '\r\n')
  [ -n "$decoded" ]
}

run=0
start() {
  run=$((run + 1))
  "$tessaro" >"$E2E_DIR/out-$run.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out-$run.log")"
  wait_count GET /site/v1/route/appUpdate "$run" || e2e_fail "the shell did not start"
}
stop() {
  "$probe" close "$window"
  e2e_wait_exit "$pid" 30 || { e2e_report_stuck "$pid" "$E2E_DIR/out-$run.log"; e2e_fail "Tessaro did not end"; }
}
# The input boxes' fill, and the part of the window right of the rail that holds the form.
field_fill="#0C1012"
form_area="1300x900+0+0"
# The rail's entries at the bottom: the account tab, then (logged out) easy login.
open_tab() {
  e2e_click_rail "$1"
  xdotool mousemove --window "$window" 700 500
}

# --- the form, in the first keyring ---
e2e_step "the login form"
start_keyring "$E2E_DIR/data-form"
start
[ "$(count GET /lumora/v1/account)" = 0 ] || e2e_fail "no session yet, yet the account was read"
open_tab account
e2e_await_input_boxes "$field_fill" "$form_area" 2
boxes=("${E2E_BOXES[@]}")
shot login-form
keep login-form
# Into each box by a click, as with the mouse: the user name 10 px inside its left edge, then the
# password on its key icon at the right end, each drawn in its box from the left. Enter in the password
# box sends the login.
e2e_click_box "$window" "${boxes[0]}" "$E2E_DIR/settle.png" 10
xdotool type --window "$window" --delay 40 "demo"
e2e_click_box "$window" "${boxes[1]}" "$E2E_DIR/settle.png" -24
xdotool type --window "$window" --delay 40 "$password"
e2e_settle "$E2E_DIR/settle.png" || e2e_fail "the typed form did not settle"
shot login-typed
keep login-typed
e2e_text_from_left "$E2E_DIR/login-typed.png" "${boxes[0]}" 25 || e2e_fail "the user name is not drawn in its box (${boxes[0]})"
e2e_text_from_left "$E2E_DIR/login-typed.png" "${boxes[1]}" 60 || e2e_fail "the password's dots are not drawn in its box (${boxes[1]})"
key Return
e2e_step "the login"
wait_count POST /lumora/v1/auth/login 1 || e2e_fail "the login was not sent"
wait_count GET /lumora/v1/account 1 || e2e_fail "the account was not read after the login"
wait_count GET /lumora/v1/support/tickets 1 || e2e_fail "the tickets were not read after the login"
# A second read would come at once; a second of quiet after the first shows there is none.
e2e_await_quiet /wp-json/lumora/v1/account 1 10
[ "$(login_body)" = "demo" ] || e2e_fail "login sent for $(login_body)"
[ "$(count GET /lumora/v1/account)" = 1 ] || e2e_fail "the account was read $(count GET /lumora/v1/account) times"
stop

# The second start restores the session from the keyring: the tab shows the account unasked.
e2e_step "the restored session"
start
wait_count GET /lumora/v1/account 2 || e2e_fail "the stored session was not restored"
open_tab account
e2e_settle "$E2E_DIR/settle.png" || e2e_fail "the dashboard did not settle"
shot dashboard
[ "$(count POST /lumora/v1/auth/login)" = 1 ] || e2e_fail "the second start logged in again"
stop

# The reset dialog, on a fresh keyring without a session.
e2e_step "the reset dialog"
start_keyring "$E2E_DIR/data-qr"
start
open_tab account
# The keys go once the form is drawn and holds still: its password field has the focus by then.
e2e_await_input_boxes "$field_fill" "$form_area" 2
cp "$E2E_DIR/input-boxes.png" "$E2E_DIR/form-again.png"
# From the password field: Tab to the submit button, then to "فراموشی رمز عبور".
key Tab Tab Tab Return
e2e_settle_from "$E2E_DIR/form-again.png" "$E2E_DIR/settle.png" || e2e_fail "no reset dialog opened"
shot reset-dialog
keep reset-dialog
# Its address box (the form's boxes lie dimmed under it) takes a click on its icon at the right end and
# shows what is typed.
mapfile -t boxes < <(e2e_input_boxes "$E2E_DIR/reset-dialog.png" "$field_fill" "$form_area" 1)
e2e_click_box "$window" "${boxes[0]}" "$E2E_DIR/settle.png" -24
xdotool type --window "$window" --delay 40 "demo@example.com"
e2e_settle "$E2E_DIR/settle.png" || e2e_fail "the typed dialog did not settle"
shot reset-typed
keep reset-typed
e2e_text_from_left "$E2E_DIR/reset-typed.png" "${boxes[0]}" 60 || e2e_fail "the address is not drawn in its box (${boxes[0]})"
e2e_settle "$E2E_DIR/reset-typed-screen.png" || e2e_fail "the typed dialog did not settle"
key Escape
e2e_settle_from "$E2E_DIR/reset-typed-screen.png" "$E2E_DIR/settle.png" || e2e_fail "the reset dialog did not close"

# --- QR login ---
e2e_step "the QR login"
open_tab extra
wait_count GET /lumora/v1/auth/qr 1 || e2e_fail "no QR code was asked for"
wait_count POST /lumora/v1/auth/qr/check 1 || e2e_fail "the QR login was not polled"
decoded=
e2e_await 60 "no QR code could be read on the easy-login view" shows_qr
keep qr-waiting
[ "$decoded" = "$TESSARO_BASE_URL/approve?code=QR-7K2D" ] || e2e_fail "the QR code reads '$decoded'"
# The service approves from the next poll on.
reads=$(count GET /lumora/v1/account)
curl -s -X POST "$TESSARO_BASE_URL/__control/reset" >/dev/null
wait_count GET /lumora/v1/account $((reads + 1)) || e2e_fail "the approval did not log in"
stop

# No secret in the program's files or output (the keyrings are encrypted and left out).
e2e_step "the secrets"
for secret in "${secrets[@]}"; do
  if grep -rl --exclude-dir=keyrings -F "$secret" "$HOME" "$E2E_DIR"/data-* "$E2E_DIR"/out-*.log 2>/dev/null | grep -q .; then
    e2e_fail "a secret was written: $(grep -rl --exclude-dir=keyrings -F "$secret" "$HOME" "$E2E_DIR"/data-* "$E2E_DIR"/out-*.log)"
  fi
done
echo "PASS"
