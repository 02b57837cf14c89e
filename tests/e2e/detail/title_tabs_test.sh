#!/usr/bin/env bash
# The real Tessaro on the sample catalogue of tools/fake_service, in a private X server: on a series'
# wide title page the download box hands a quality group to the method sheet, the comments tab pages on
# and posts a reply, a comment goes by keys alone, and a users' list card opens its list. The request log and diagnostics.log show
# each step.
#   title_tabs_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With TITLE_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

e2e_start_sample_service "$service" "$source"
diagnostics="$XDG_DATA_HOME/Tessaro/diagnostics.log"

# On a failure the screenshots so far go to TITLE_E2E_KEEP too, to see where it went wrong.
fail() { [ -n "${TITLE_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$TITLE_E2E_KEEP"/ 2>/dev/null; e2e_fail "$@"; }
sent() { e2e_sent "$1"; }
count() { e2e_count_sent "$1"; }
wait_for() { e2e_wait_sent "$1" "$2" || fail "no request $2 on $1; log: $(cat "$requests")"; }
settle() { e2e_settle "$1" || fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a click or key.
settle_from() { e2e_settle_from "$1" "$2" || fail "the screen did not change from $(basename "$1")"; }
sheet_listed() { grep -q 'method sheet items=' "$diagnostics" 2>/dev/null; }
box_of() { e2e_box_of "$@"; }
click() { xdotool mousemove "$1" "$2" click 1; }
# The selected tab's gold underline, the first gold below the blue download action: "W H X Y".
underline() {
  local bw bh bx by below w h x y
  read -r bw bh bx by <<<"$(box_of "$1" '#2D5395' "1360x900+0+0")"
  below=$((by + bh + 8))
  read -r w h x y <<<"$(box_of "$1" '#F5AD11' "1360x$((900 - below))+0+$below")"
  [ -n "${y:-}" ] && echo "$w $h $x $((y + below))"
}

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
wait_for /wp-json/site/v1/route/homePage 1
settle "$E2E_DIR/home.png"

# Down into the films, down into the series, Enter on the focused series.
xdotool key --window "$window" --delay 300 Down Down Return
wait_for /wp-json/site/v1/route/single 1
settle "$E2E_DIR/title.png"
opened=$(sent /wp-json/site/v1/route/single | tail -n1 | sed -n 's/.*post_id=\([0-9]*\).*/\1/p')
[ "$opened" = 204 ] || fail "not the sample series with comments and lists: $opened"

# The blue download action selects the download box and scrolls the page up to it.
read -r bw bh bx by <<<"$(box_of "$E2E_DIR/title.png" '#2D5395')"
e2e_step "the download box"
click $((bx + bw / 2)) $((by + bh / 2))
settle_from "$E2E_DIR/title.png" "$E2E_DIR/box.png"
read -r uw uh ux uy <<<"$(underline "$E2E_DIR/box.png")"
[ -n "${uy:-}" ] || fail "no selected tab"
bar=$((uy + uh))
# The tab bar's divider runs across the page's content width.
read -r dw dh dx dy <<<"$(box_of "$E2E_DIR/box.png" '#1C2430' "1360x3+0+$((bar - 3))")"
middle=$((dx + dw / 2))
echo "tab bar ends at $bar, content $dx..$((dx + dw))"

# The first season's card, then its first quality group.
click "$middle" $((bar + 48))
settle_from "$E2E_DIR/box.png" "$E2E_DIR/season.png"
click "$middle" $((bar + 102))
settle_from "$E2E_DIR/season.png" "$E2E_DIR/group.png"
# The group's actions lie below its episode grid: the page scrolled to its end.
xdotool mousemove "$middle" 600 click --repeat 15 --delay 50 5
settle_from "$E2E_DIR/group.png" "$E2E_DIR/group-end.png"
read -r gw gh gx gy <<<"$(box_of "$E2E_DIR/group-end.png" '#F5AD11' "1360x400+0+500")"
[ -n "${gy:-}" ] || fail "no download-all button"
gy=$((500 + gy))
click $((gx + gw / 2)) $((gy + gh / 2))
e2e_until 30 sheet_listed
grep -q '\[download-ui\] method sheet items=12 usableUrls=12' "$diagnostics" \
  || fail "the group did not reach the sheet: $(grep download-ui "$diagnostics")"
settle "$E2E_DIR/title-downloads.png"
xdotool key --window "$window" Escape
xdotool mousemove "$middle" 600 click --repeat 15 --delay 50 4
settle_from "$E2E_DIR/title-downloads.png" "$E2E_DIR/sheet-closed.png"
read -r uw uh ux uy <<<"$(underline "$E2E_DIR/sheet-closed.png")"

# Tab by tab to the comments, each left of the one before.
e2e_step "the tabs"
before="$E2E_DIR/sheet-closed.png"
for tab in 1 2 3 4; do
  click $((ux - 40)) $((uy - 20))
  settle_from "$before" "$E2E_DIR/tab-$tab.png"
  before="$E2E_DIR/tab-$tab.png"
  read -r uw uh ux uy <<<"$(underline "$E2E_DIR/tab-$tab.png")"
  [ "$tab" = 3 ] && { tab3x=$((ux + uw / 2)); tab3y=$((uy - 20)); }
done
wait_for /wp-json/lumora/v1/comments 1
sent /wp-json/lumora/v1/comments | head -n1 | grep -q "post_id=204&sort=new&page=1" \
  || fail "the first comments page: $(sent /wp-json/lumora/v1/comments)"
# More wheel steps than the page needs: how far one step scrolls depends on how fast they come, and a
# busy machine delivers them in bursts. The page then rests at its end, where the button is.
xdotool mousemove "$middle" 600 click --repeat 20 --delay 50 5
settle_from "$E2E_DIR/tab-4.png" "$E2E_DIR/title-comments.png"

# At the page's end: the second page, then a reply to the last comment of the first (comment 10).
centre=$(((dx + 1368 - 48) / 2))
click "$centre" 832
wait_for /wp-json/lumora/v1/comments 2
sent /wp-json/lumora/v1/comments | sed -n 2p | grep -q "post_id=204&sort=new&page=2" \
  || fail "the second comments page: $(sent /wp-json/lumora/v1/comments)"
settle_from "$E2E_DIR/title-comments.png" "$E2E_DIR/comments-more.png"
e2e_step "the reply"
click 100 695
settle_from "$E2E_DIR/comments-more.png" "$E2E_DIR/reply.png"
xdotool type --delay 80 "salam"
# The box came into view 80 px below the page's top (122) and took the keys; its send button is
# under it.
click "$centre" 356
wait_for /wp-json/lumora/v1/comments 3
sent /wp-json/lumora/v1/comments | grep '^POST' | grep -q '"content":"salam".*"parent":10' \
  || fail "the reply's body: $(sent /wp-json/lumora/v1/comments)"
settle "$E2E_DIR/replied.png"

# A comment by keys alone: a click near the box's left end (above its send button) puts the caret
# there, Enter adds a line, Tab goes on to "ارسال دیدگاه" and Enter sends the two lines.
e2e_step "a comment by keys"
click $((dx + 8)) 262
xdotool type --delay 80 "dorud"
xdotool key --window "$window" --delay 100 Return
xdotool type --delay 80 "bar"
xdotool key --window "$window" --delay 300 Tab Return
wait_for /wp-json/lumora/v1/comments 5
sent /wp-json/lumora/v1/comments | grep '^POST' | grep -q '"content":"dorud\\nbar"' \
  || fail "the comment sent by keys: $(sent /wp-json/lumora/v1/comments)"
settle "$E2E_DIR/commented.png"

# Passing the users' lists tab fetched the missing posters of its first card, once each.
for id in 201 205 206; do
  [ "$(sent /wp-json/site/v1/route/single | grep -c "post_id=$id\b")" -ge 1 ] || fail "no poster lookup of $id"
done
[ "$(sent /wp-json/site/v1/route/single | grep -c 'post_id=205')" = 1 ] || fail "a poster was asked for twice"
grep -q '\[download-ui\] tap\|method sheet' "$diagnostics" || fail "no download-ui lines"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; fail "Tessaro did not end"; }
[ -n "${TITLE_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$TITLE_E2E_KEEP"/
echo "PASS"
