#!/usr/bin/env bash
# The real Tessaro on the sample catalogue of tools/fake_service, in a private X server: the header's
# live search finds titles and opens one; the rail's archive lists page after page while it scrolls
# and starts again under a new sort order; the request log shows the pages in order.
#   browse_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With BROWSE_E2E_KEEP=DIR the screenshots it took are copied there, and on a failure the program's
# output and the request log too.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_before_fail() {
  [ -n "${BROWSE_E2E_KEEP:-}" ] || return 0
  mkdir -p "$BROWSE_E2E_KEEP" && cp "$E2E_DIR"/*.png "$E2E_DIR"/*.log "$E2E_DIR"/*.jsonl "$BROWSE_E2E_KEEP"/ 2>/dev/null
  e2e_shot "$BROWSE_E2E_KEEP/at-failure.png"
}
e2e_start_xvfb
e2e_start_session_bus

e2e_start_sample_service "$service" "$source"

# The advanced-search requests as "paged url" lines, oldest first.
searches() {
  python3 - "$requests" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    if line.strip():
        entry = json.loads(line)
        if entry['path'] == '/wp-json/site/v1/route/advancedsearch':
            print(entry['query'].get('paged'), entry['query'].get('url'))
PY
}
count() { grep -c "\"path\":\"/wp-json$1\"" "$requests" 2>/dev/null || true; }
# The post ids of the title reads, oldest first: the home's hero reads some before anything is chosen.
titles_read() { grep '"path":"/wp-json/site/v1/route/single"' "$requests" | grep -o '"post_id":"[0-9]*"' | tr -dc '0-9\n'; }
more_titles_read() { [ "$(titles_read | wc -l)" -gt "$1" ]; }
# Waits up to 30 s until the command's output holds the pattern.
output_holds() { local pattern=$1; shift; "$@" | grep -qE -- "$pattern"; }
wait_until() { e2e_until 30 output_holds "$@"; }
shot() { e2e_shot "$1"; }
settle() { e2e_settle "$1" || e2e_fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a click or key.
settle_from() { e2e_settle_from "$1" "$2" || e2e_fail "the screen did not change from $(basename "$1")"; }
# Clicks at (x, y) of the window.
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# Whether a fresh screenshot FILE shows the gold of the theme as a band at least MIN pixels wide in REGION.
shows_gold() { e2e_shot "$1"; [ -n "$(e2e_bands_of "$1" '#F5AD11' "$2" "$3")" ]; }
# Whether a fresh screenshot FILE shows a picture in REGION, not one flat colour.
shows_picture() { # FILE REGION
  e2e_shot "$1"
  [ "$(convert "$1" -crop "$2" +repage -format '%[fx:standard_deviation > 0.02]' info: 2>/dev/null)" = 1 ]
}

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
size=$("$probe" size "$window") || e2e_fail "the window has no size"
width=${size%x*} height=${size#*x}
wait_until '^[1-9]' count /site/v1/route/homePage || e2e_fail "the home page was never asked for"
# The loading screen and a window not drawn yet hold still too: the home is there once its promo banner,
# a gold strip across the page, is drawn.
e2e_until 30 shows_gold "$E2E_DIR/home.png" "${width}x${height}+0+0" 1000 ||
  e2e_fail "the home page was not drawn (see home.png)"
settle "$E2E_DIR/home.png"

# The header's search button: the header is laid out from the right edge. The keys go once the search
# field shows its focus, a gold frame, in the card centred in the window.
e2e_step "the live search"
card_x=$(((width - 760) / 2)) card_y=$(((height - 620) / 2))
click $((width - 411)) 58
e2e_until 30 shows_gold "$E2E_DIR/search-open.png" "720x46+$((card_x + 20))+$((card_y + 66))" 600 ||
  e2e_fail "the search field did not show its focus (see search-open.png)"
xdotool type --window "$window" --delay 120 "sh"
wait_until '^1 \?advancedsearch=on&s=sh&advorderby=new$' searches || e2e_fail "no search for the typed text: $(searches)"
# The first result, at the right end of the grid's first row, in place of the spinner.
e2e_until 30 shows_picture "$E2E_DIR/live-search.png" "150x200+$((card_x + 575))+$((card_y + 145))" ||
  e2e_fail "the results were not drawn (see live-search.png)"
settle "$E2E_DIR/live-search.png"
[ "$(searches | wc -l)" = 1 ] || e2e_fail "the pause did not keep it to one search: $(searches)"
read_before=$(titles_read | wc -l)
xdotool key --window "$window" --delay 300 Down Return
e2e_until 30 more_titles_read "$read_before" || e2e_fail "the chosen title was not opened"
opened=$(titles_read | sed -n "$((read_before + 1))p")
[ "$opened" = 101 ] || e2e_fail "the first result was not the one opened: $opened"
settle "$E2E_DIR/title.png"

# The rail's archive entry.
e2e_step "the archive"
e2e_click_rail archive "$width"
wait_until '^1 \?advancedsearch=on&advorderby=new$' searches || e2e_fail "the archive asked nothing: $(searches)"
wait_until '[1-9]' count /site/v1/route/taxTv || e2e_fail "the filter options were not asked for"
settle_from "$E2E_DIR/title.png" "$E2E_DIR/archive.png"
# The wheel goes on in bursts until the page wanted is asked: on a busy machine a burst can end before
# the page before it is appended, and the grid then rests short of its end.
scroll_until_page() { xdotool mousemove --window "$window" 600 600 click --repeat 10 --delay 50 5; output_holds "^$1 " searches; }
e2e_until 30 scroll_until_page 2 || e2e_fail "scrolling asked no second page: $(searches)"
e2e_until 30 scroll_until_page 3 || e2e_fail "no third page: $(searches)"
settle "$E2E_DIR/archive-scrolled.png"
# A page the service is slow to answer is asked again (a hedged request): one page in a row counts once.
pages=$(searches | grep 'advorderby=new$' | sed 1d | cut -d' ' -f1 | uniq | tr '\n' ' ')
[ "$pages" = "1 2 3 " ] || e2e_fail "pages out of order: $pages"

# A new sort order from the sort chip's menu, the second row's first chip, at its right end beside the
# rail; the keys go once it is open.
e2e_step "the sort order"
click $((width - 150)) 206
settle_from "$E2E_DIR/archive-scrolled.png" "$E2E_DIR/sort-menu.png"
xdotool key --window "$window" --delay 200 Down Return
wait_until '^1 \?advancedsearch=on&advorderby=modified$' searches || e2e_fail "the new order was not asked for: $(searches)"
shot "$E2E_DIR/archive-sorted.png"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; e2e_fail "Tessaro did not end"; }
[ -n "${BROWSE_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$BROWSE_E2E_KEEP"/
echo "PASS"
