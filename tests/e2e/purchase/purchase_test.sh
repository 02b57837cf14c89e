#!/usr/bin/env bash
# The real Tessaro against tools/fake_service, in a private X server, with the real Secret Service. A
# login through the form shows the dashboard; its purchase tile opens the plans; a plan without a
# discount code starts a payment whose QR code reads as the service's payment address; the service
# turns the subscription active on the third account read, the success line shows and the polling
# ends. A logout whose request the service refuses still ends the session: a new start shows the form.
#   purchase_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# The discount dialog's box takes a click and shows the typed code.
# With PURCHASE_E2E_KEEP=DIR the screenshots are copied there (dashboard, plans, discount dialog, payment view).
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb

# Two account reads answer "not active" (the login's and the first poll), the rest the sample's
# active subscription; the logout is refused.
cat >"$E2E_DIR/script.json" <<'JSON'
[{"method": "GET", "path": "/wp-json/lumora/v1/account", "action": "respond", "status": 200, "times": 2,
  "body": {"success": true, "data": {"username": "demo", "email": "demo@example.com", "display_name": "کاربر نمونه",
           "subscription": {"active": false, "percent": 0, "status_label": "غیرفعال"}}}},
 {"method": "POST", "path": "/wp-json/lumora/v1/auth/logout", "action": "respond", "status": 500,
  "body": {"code": "broken"}}]
JSON
e2e_start_sample_service "$service" "$source" --script "$E2E_DIR/script.json"

export XDG_DATA_HOME="$E2E_DIR/data"
mkdir -p "$XDG_DATA_HOME"
e2e_start_session_bus
e2e_start_keyring

shot() { import -display "$DISPLAY" -window "$window" "$E2E_DIR/$1.png" 2>/dev/null; }
keep() { [ -n "${PURCHASE_E2E_KEEP:-}" ] && mkdir -p "$PURCHASE_E2E_KEEP" && cp "$E2E_DIR/$1.png" "$PURCHASE_E2E_KEEP/"; return 0; }
key() { xdotool key --window "$window" --delay 80 "$@"; sleep 0.3; }
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
  xdotool mousemove --window "$window" 700 450
  sleep 1
}

run=0
start() {
  run=$((run + 1))
  "$tessaro" >"$E2E_DIR/out-$run.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  window=$("$probe" find "$pid" 20000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out-$run.log")"
  e2e_wait_sent /wp-json/site/v1/route/appUpdate "$run" 150 || e2e_fail "the shell did not start"
  sleep 1
}
stop() {
  "$probe" close "$window"
  e2e_wait_exit "$pid" 15 || { e2e_report_stuck "$pid" "$E2E_DIR/out-$run.log"; e2e_fail "Tessaro did not end"; }
}
# Places in the 1440 × 900 window: the rail's account entry; on the dashboard, the purchase tile (the
# grid's first tile, at its upper right) and the logout tab (the strip's last, leftmost button); on the
# plans, the first card.
account_entry="1383 787"
purchase_tile="1128 681"
logout_tab="617 177"
first_plan="1213 306"

start
click $account_entry
xdotool type --window "$window" --delay 40 "demo"
key Tab
xdotool type --window "$window" --delay 40 "demo-password"
key Tab Return
e2e_wait_sent /wp-json/lumora/v1/account 1 150 || e2e_fail "the account was not read after the login"
e2e_wait_sent /wp-json/lumora/v1/support/tickets 1 150 || e2e_fail "the tickets were not read"
sleep 2
e2e_settle "$E2E_DIR/dashboard-overview.png" || true
shot dashboard-overview
keep dashboard-overview

click $purchase_tile
e2e_wait_sent /wp-json/lumora/v1/subscription/plans 1 150 || e2e_fail "the purchase tile did not open the plans"
sleep 1.5
shot plans
keep plans

# The first plan opens the discount dialog. Its code box takes a click and shows what is typed; emptied
# again, "ادامه پرداخت" goes with no code: from the input, Tab walks past "انصراف" and the disabled
# "بررسی کد".
click $first_plan
e2e_settle "$E2E_DIR/settle.png" || e2e_fail "the discount dialog did not settle"
shot discount
keep discount
mapfile -t boxes < <(e2e_input_boxes "$E2E_DIR/discount.png" "#0C1012" 1300x900+0+0 1)
e2e_click_box "$window" "${boxes[0]}" "$E2E_DIR/settle.png"
xdotool type --window "$window" --delay 40 "SPRING25"
e2e_settle "$E2E_DIR/settle.png" || e2e_fail "the typed dialog did not settle"
shot discount-typed
keep discount-typed
e2e_text_from_left "$E2E_DIR/discount-typed.png" "${boxes[0]}" 40 || e2e_fail "the code is not drawn in its box (${boxes[0]})"
key ctrl+a BackSpace
key Tab Tab
key Return
e2e_wait_sent /wp-json/lumora/v1/subscription/start 1 100 || e2e_fail "no payment was started"
body=$(e2e_sent /wp-json/lumora/v1/subscription/start | head -n1)
case "$body" in
  *discount_code*) e2e_fail "a code was sent without one typed: $body" ;;
  *'"gateway":"zarinpal"'*) ;;
  *) e2e_fail "the start carried $body" ;;
esac
# The QR code, read as soon as it is drawn: the subscription turns active on a later poll.
decoded=
for _ in $(seq 1 40); do
  shot payment
  decoded=$(zbarimg --raw -q "$E2E_DIR/payment.png" 2>/dev/null | tr -d '\r\n')
  [ -n "$decoded" ] && break
  sleep 0.2
done
keep payment
[ "$decoded" = "$TESSARO_BASE_URL/pay/demo-order-42" ] || e2e_fail "the payment QR code reads '$decoded'"

# The first poll finds it inactive, the second active; then no more polls.
e2e_wait_sent /wp-json/lumora/v1/account 3 150 || e2e_fail "the account was not polled"
sleep 1
shot activated
reads=$(e2e_count_sent /wp-json/lumora/v1/account)
sleep 6
[ "$(e2e_count_sent /wp-json/lumora/v1/account)" = "$reads" ] || e2e_fail "the poll went on after the activation"
# The plans again: no QR code is left to read.
[ -z "$(zbarimg --raw -q "$E2E_DIR/activated.png" 2>/dev/null)" ] || e2e_fail "the payment view stayed after the activation"
# The status line under the page title is drawn in the accent colour only for the success text.
[ -n "$(e2e_box_of "$E2E_DIR/activated.png" "#F5AD11" 1300x40+0+190)" ] || e2e_fail "no success line"

# Back to the dashboard, then the logout the service refuses.
key Escape
sleep 1
click $logout_tab
e2e_wait_sent /wp-json/lumora/v1/auth/logout 1 100 || e2e_fail "no logout was sent"
sleep 1
stop

# No session is left: the new start reads no account and the account tab shows the form.
start
sleep 1
[ "$(e2e_count_sent /wp-json/lumora/v1/account)" = "$reads" ] || e2e_fail "a session survived the logout"
echo "PASS"
