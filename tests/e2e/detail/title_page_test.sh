#!/usr/bin/env bash
# The real Tessaro on the sample catalogue of tools/fake_service, in a private X server: a series
# poster of the home tab opens its wide title page; like, bookmark, the latest episode and an episode
# of the picker each reach the service with the body or query they should.
#   title_page_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With TITLE_E2E_KEEP=DIR the screenshots it took are copied there; on a failure the request log and
# diagnostics.log too.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

e2e_start_sample_service "$service" "$source"

e2e_before_fail() { [ -z "${TITLE_E2E_KEEP:-}" ] || e2e_keep "$TITLE_E2E_KEEP"; }
sent() { e2e_sent "$1"; }
count() { e2e_count_sent "$1"; }
wait_for() { e2e_wait_sent "$1" "$2" || e2e_fail "no request $2 on $1; log: $(cat "$requests")"; }
shot() { e2e_shot "$1"; }
settle() { e2e_settle "$1" || e2e_fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a click or key.
settle_from() { e2e_settle_from "$1" "$2" || e2e_fail "the screen did not change from $(basename "$1")"; }
box_of() { e2e_box_of "$@"; }
# Clicks at (x, y) of the screen.
click() { xdotool mousemove "$1" "$2" click 1; }

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
wait_for /wp-json/site/v1/route/homePage 1

# A busy machine can hold the window black for seconds, which settles too. The hero asks for its
# titles' details after its first frame, when its first card took the focus: the keys wait for that, and
# the request after the sample hero's is the title page's.
e2e_step "the hero's details"
e2e_await_hero_details 104 201 103 203
asked=$(count /wp-json/site/v1/route/single)
settle "$E2E_DIR/home.png"

e2e_step "the title page"
# The hero has the focus: down into the films, down into the series, Enter on the series there.
xdotool key --window "$window" --delay 300 Down Down Return
wait_for /wp-json/site/v1/route/single $((asked + 1))
# The blue download action shows once the page has come in and has its title.
e2e_settle_showing "$E2E_DIR/title-wide.png" '#2D5395' || e2e_fail "the title page did not settle with its download action"
opened=$(e2e_title_request_id $((asked + 1)))
case "$opened" in 2??) ;; *) e2e_fail "no series was opened: $(sent /wp-json/site/v1/route/single)" ;; esac

# The download action is the page's only blue: the play action sits right of it.
blue=$(box_of "$E2E_DIR/title-wide.png" '#2D5395')
[ -n "$blue" ] || e2e_fail "no download action on the page"
read -r bw bh bx by <<<"$blue"
echo "title $opened, download action at $blue"
# The primary action: the gold in the actions' strip, beside the download action.
read -r gw gh gx gy <<<"$(box_of "$E2E_DIR/title-wide.png" '#F5AD11' "1300x${bh}+0+${by}")"
right=$((gx + gw))
row=$((by + bh / 2))

e2e_step "the vote and bookmark"
# Like: the pill at the reading start of the vote row above the actions.
click $((right - 30)) $((row - 48))
wait_for /wp-json/lumora/v1/posts/rate 1
sent /wp-json/lumora/v1/posts/rate | grep -qF "{\"post_id\":\"$opened\",\"type\":\"like\"}" \
  || e2e_fail "the vote's body: $(sent /wp-json/lumora/v1/posts/rate)"
settle "$E2E_DIR/liked.png"

# Bookmark, logged out: nothing is sent and the page stays.
click 45 164
settle "$E2E_DIR/bookmark.png"
[ "$(count /wp-json/lumora/v1/watchlist/toggle)" = 0 ] || e2e_fail "a toggle was sent without a session"

e2e_step "the latest episode"
# The latest episode: the highest episode of the highest season, on the player.
click $((gx + gw / 2)) "$row"
wait_for /wp-json/site/v1/route/play 1
sent /wp-json/site/v1/route/play | head -n1 | grep -q "post_id=$opened&season=[1-9][0-9]*&episode=[1-9][0-9]*" \
  || e2e_fail "the latest episode's query: $(sent /wp-json/site/v1/route/play)"
settle "$E2E_DIR/player.png"
xdotool key --window "$window" Escape
settle_from "$E2E_DIR/player.png" "$E2E_DIR/back.png"

e2e_step "the episodes dialog"
# The episodes dialog, then its first episode card.
click $((bx - 235)) "$row"
settle_from "$E2E_DIR/back.png" "$E2E_DIR/title-episodes.png"
[ "$(count /wp-json/site/v1/route/play)" = 1 ] || e2e_fail "the picker played by itself"
# The window's layout is fixed (1920x1080): the second season's card in the seasons column, then the
# first episode card, at the reading start of the grid.
click 1304 328
settle_from "$E2E_DIR/title-episodes.png" "$E2E_DIR/season-2.png"
click 980 360
wait_for /wp-json/site/v1/route/play 2
sent /wp-json/site/v1/route/play | sed -n 2p | grep -q "post_id=$opened&season=2&episode=1" \
  || e2e_fail "the picked episode's query: $(sent /wp-json/site/v1/route/play)"
settle "$E2E_DIR/picked.png"
xdotool key --window "$window" Escape
settle_from "$E2E_DIR/picked.png" "$E2E_DIR/closed.png"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; e2e_fail "Tessaro did not end"; }
[ -n "${TITLE_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$TITLE_E2E_KEEP"/
echo "PASS"
