#!/usr/bin/env bash
# The real Tessaro against tools/fake_service, in a private X server, with the real Secret Service. A
# login through the form shows the dashboard; its purchase tile opens the plans; a plan without a
# discount code starts a payment whose QR code reads as the service's payment address; once it is
# read, the service turns the subscription active on the next poll, the success line shows and the
# polling ends. A logout whose request the service refuses still ends the session: a new start shows the form.
#   purchase_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# The discount dialog's box takes a click and shows the typed code.
# With PURCHASE_E2E_KEEP=DIR the screenshots are copied there (dashboard, plans, discount dialog, payment view),
# on a failure too. Each step's start and time go to stderr.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb

# The account reads answer "not active" until the payment's QR code was read, so the payment view
# stays however slow the machine; the logout is refused.
inactive_account='{"method": "GET", "path": "/wp-json/lumora/v1/account", "action": "respond", "status": 200,
  "body": {"success": true, "data": {"username": "demo", "email": "demo@example.com", "display_name": "کاربر نمونه",
           "subscription": {"active": false, "percent": 0, "status_label": "غیرفعال"}}}}'
refused_logout='{"method": "POST", "path": "/wp-json/lumora/v1/auth/logout", "action": "respond", "status": 500,
  "body": {"code": "broken"}}'
echo "[$inactive_account, $refused_logout]" >"$E2E_DIR/script.json"
e2e_start_sample_service "$service" "$source" --script "$E2E_DIR/script.json"

export XDG_DATA_HOME="$E2E_DIR/data"
mkdir -p "$XDG_DATA_HOME"
e2e_start_session_bus
e2e_start_keyring

shot() { import -display "$DISPLAY" -window "$window" "$E2E_DIR/$1.png" 2>/dev/null; }
keep() { [ -n "${PURCHASE_E2E_KEEP:-}" ] && mkdir -p "$PURCHASE_E2E_KEEP" && cp "$E2E_DIR/$1.png" "$PURCHASE_E2E_KEEP/"; return 0; }
e2e_before_fail() {
  [ -n "${PURCHASE_E2E_KEEP:-}" ] && mkdir -p "$PURCHASE_E2E_KEEP" && cp "$E2E_DIR"/*.png "$PURCHASE_E2E_KEEP/" 2>/dev/null
  return 0
}
# Each key waits for the one before: the dialog's focus chain depends on what the box holds.
key() { xdotool key --window "$window" --delay 80 "$@"; }
# Clicks at (x, y) of the window, then moves the pointer off what it clicked so no hover stays drawn.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  xdotool mousemove --window "$window" 700 450
}
# The rail's account entry; the pointer then leaves the rail, which narrows and lets the page widen.
open_account() {
  e2e_click_rail account
  xdotool mousemove --window "$window" 700 450
}
settle() { e2e_settle "$E2E_DIR/$1.png" || e2e_fail "the screen did not settle"; }
# Settles into NAME once the screen differs from the screenshot BEFORE.
settle_from() { e2e_settle_from "$E2E_DIR/$1.png" "$E2E_DIR/$2.png" || e2e_fail "the screen did not change from $1"; }
field_fill="#0C1012"
form_area="1300x900+0+0"
# Whether the window shows a QR code that decodes; the text goes to $decoded.
shows_qr() {
  shot payment
  decoded=$(zbarimg --raw -q "$E2E_DIR/payment.png" 2>/dev/null | tr -d '\r\n')
  [ -n "$decoded" ]
}
# Whether the status line under the page title is drawn in the accent colour, as only the success text is.
shows_success() {
  shot activated
  [ -n "$(e2e_box_of "$E2E_DIR/activated.png" "#F5AD11" 1300x40+0+190)" ]
}

run=0
start() {
  run=$((run + 1))
  "$tessaro" >"$E2E_DIR/out-$run.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out-$run.log")"
  e2e_wait_sent /wp-json/site/v1/route/appUpdate "$run" || e2e_fail "the shell did not start"
}
stop() {
  "$probe" close "$window"
  e2e_wait_exit "$pid" 30 || { e2e_report_stuck "$pid" "$E2E_DIR/out-$run.log"; e2e_fail "Tessaro did not end"; }
}
# Places in the 1440 × 900 window: on the dashboard, the purchase tile (the grid's first tile, at its
# upper right) and the logout tab (the strip's last, leftmost button) with the area it is drawn in; on
# the plans, the first card.
purchase_tile="1128 681"
logout_tab="617 177"
logout_area="200x44+530+155"
first_plan="1213 306"

e2e_step "the login form"
start
open_account
e2e_await_input_boxes "$field_fill" "$form_area" 2
boxes=("${E2E_BOXES[@]}")
e2e_click_box "$window" "${boxes[0]}" "$E2E_DIR/settle.png"
xdotool type --window "$window" --delay 40 "demo"
e2e_click_box "$window" "${boxes[1]}" "$E2E_DIR/settle.png"
xdotool type --window "$window" --delay 40 "demo-password"
settle login-typed
e2e_text_from_left "$E2E_DIR/login-typed.png" "${boxes[0]}" 25 || e2e_fail "the user name is not drawn in its box (${boxes[0]})"
key Return

e2e_step "the dashboard"
e2e_wait_sent /wp-json/lumora/v1/auth/login 1 || e2e_fail "the login was not sent"
e2e_wait_sent /wp-json/lumora/v1/account 1 || e2e_fail "the account was not read after the login"
e2e_wait_sent /wp-json/lumora/v1/support/tickets 1 || e2e_fail "the tickets were not read"
settle_from login-typed dashboard-screen
shot dashboard-overview
keep dashboard-overview
convert "$E2E_DIR/dashboard-overview.png" -crop "$logout_area" +repage "$E2E_DIR/logout-tab.png"

e2e_step "the plans"
click $purchase_tile
e2e_wait_sent /wp-json/lumora/v1/subscription/plans 1 || e2e_fail "the purchase tile did not open the plans"
settle_from dashboard-screen plans-screen
shot plans
keep plans

# The first plan opens the discount dialog. Its code box takes a click and shows what is typed; emptied
# again, "ادامه پرداخت" goes with no code: from the input, Tab walks past "انصراف" and the disabled
# "بررسی کد".
e2e_step "the discount dialog"
click $first_plan
e2e_await_input_boxes "$field_fill" "$form_area" 1
settle discount-screen
shot discount
keep discount
boxes=("${E2E_BOXES[@]}")
e2e_click_box "$window" "${boxes[0]}" "$E2E_DIR/settle.png"
xdotool type --window "$window" --delay 40 "SPRING25"
settle_from discount discount-typed-screen
shot discount-typed
keep discount-typed
e2e_text_from_left "$E2E_DIR/discount-typed.png" "${boxes[0]}" 40 || e2e_fail "the code is not drawn in its box (${boxes[0]})"
key ctrl+a BackSpace
settle_from discount-typed-screen discount-emptied
e2e_text_from_left "$E2E_DIR/discount-emptied.png" "${boxes[0]}" 20 && e2e_fail "the code box was not emptied"
key Tab Tab Return

e2e_step "the payment"
e2e_wait_sent /wp-json/lumora/v1/subscription/start 1 || e2e_fail "no payment was started"
body=$(e2e_sent /wp-json/lumora/v1/subscription/start | head -n1)
case "$body" in
  *discount_code*) e2e_fail "a code was sent without one typed: $body" ;;
  *'"gateway":"zarinpal"'*) ;;
  *) e2e_fail "the start carried $body" ;;
esac
decoded=
e2e_await 60 "no QR code could be read on the payment view" shows_qr
keep payment
[ "$decoded" = "$TESSARO_BASE_URL/pay/demo-order-42" ] || e2e_fail "the payment QR code reads '$decoded'"

# Polled while inactive; the next read finds the sample's active subscription, then no more polls.
e2e_step "the activation"
e2e_wait_sent /wp-json/lumora/v1/account 2 || e2e_fail "the account was not polled"
reads=$(e2e_count_sent /wp-json/lumora/v1/account)
curl -sf -X POST "$TESSARO_BASE_URL/__control/reset" >/dev/null || e2e_fail "the service's script could not be reset"
curl -sf -X POST "$TESSARO_BASE_URL/__control/script" -d "$refused_logout" >/dev/null ||
  e2e_fail "the refused logout could not be scripted again"
e2e_wait_sent /wp-json/lumora/v1/account $((reads + 1)) || e2e_fail "the account was not polled after the payment"
e2e_await 30 "no success line" shows_success
settle activated-screen
shot activated
keep activated
reads=$(e2e_count_sent /wp-json/lumora/v1/account)
# A full period between polls (five seconds) and a margin without a read, counted from the last one.
e2e_await_quiet /wp-json/lumora/v1/account 6 30
[ "$(e2e_count_sent /wp-json/lumora/v1/account)" = "$reads" ] || e2e_fail "the poll went on after the activation"
# The plans again: no QR code is left to read.
[ -z "$(zbarimg --raw -q "$E2E_DIR/activated.png" 2>/dev/null)" ] || e2e_fail "the payment view stayed after the activation"

# Back to the dashboard, then the logout the service refuses.
e2e_step "the logout"
key Escape
# The logout tab is drawn again as on the dashboard (a pixel or two vary by a shade).
logout_shown() {
  shot back
  convert "$E2E_DIR/back.png" -crop "$logout_area" +repage "$E2E_DIR/back-logout-tab.png"
  e2e_same_image "$E2E_DIR/logout-tab.png" "$E2E_DIR/back-logout-tab.png" 5%
}
e2e_await 30 "back did not return to the dashboard's logout tab" logout_shown
click $logout_tab
e2e_wait_sent /wp-json/lumora/v1/auth/logout 1 || e2e_fail "no logout was sent"
settle logged-out
stop

# No session is left: the new start reads no account and the account tab shows the form.
e2e_step "the start after the logout"
start
open_account
e2e_await_input_boxes "$field_fill" "$form_area" 2
settle restarted
[ "$(e2e_count_sent /wp-json/lumora/v1/account)" = "$reads" ] || e2e_fail "a session survived the logout"
e2e_step "done"
echo "PASS"
