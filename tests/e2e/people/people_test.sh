#!/usr/bin/env bash
# The real Tessaro on the sample catalogue of tools/fake_service, in a private X server: the rail's
# artists tab lists the directory, searches it after a pause and opens an artist's archive; the
# header's categories dialog opens a country's archive, a chart and its next page, and the FAQ; the
# request log shows one options request per opening of the dialog and the expected queries.
#   people_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With PEOPLE_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

e2e_start_sample_service "$service" "$source"
# The screenshots are kept on a failure too: they show where it stopped.
keep() { [ -n "${PEOPLE_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$PEOPLE_E2E_KEEP"/ 2>/dev/null; return 0; }
e2e_before_fail() { keep; }

count() { e2e_count_sent "/wp-json$1"; }
# The decoded query values of KEY in the requests of PATH, one line each ("-" where absent).
values() {
  python3 - "$requests" "/wp-json$1" "$2" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    if line.strip():
        entry = json.loads(line)
        if entry['path'] == sys.argv[2]:
            print(entry['query'].get(sys.argv[3], '-'))
PY
}
wait_count() { e2e_wait_sent "/wp-json$1" "$2" || e2e_fail "${3:-no request $2 on $1}"; }
settle() { e2e_settle "$1" || e2e_fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a click or key.
settle_from() { e2e_settle_from "$1" "$2" || e2e_fail "the screen did not change from $(basename "$1")"; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
keys() { xdotool key --window "$window" --delay 250 "$@"; }
step() { keep; e2e_step "$@"; }

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
size=$("$probe" size "$window") || e2e_fail "the window has no size"
width=${size%x*}
wait_count /site/v1/route/homePage 1 "the home page was never asked for"
settle "$E2E_DIR/home.png"

step "The rail's artists"
# The rail's artists entry: the first page of every artist, 48 a page.
e2e_click_rail artists "$width"
wait_count /site/v1/route/artistsApp 1 "the artists tab asked nothing"
[ "$(values /site/v1/route/artistsApp per_page)" = 48 ] || e2e_fail "not 48 a page"
settle_from "$E2E_DIR/home.png" "$E2E_DIR/artists.png"

step "The search field"
# The search field at the bar's right end; the pause keeps the typing to one request.
click $((width - 400)) 146
# The keys go once the field shows it has the focus.
settle_from "$E2E_DIR/artists.png" "$E2E_DIR/search-focused.png"
xdotool type --window "$window" --delay 80 "Lena"
wait_count /site/v1/route/artistsApp 2 "the search was not sent"
# A second search would follow within the pause; a second of quiet after the last shows there is none.
e2e_await_quiet /wp-json/site/v1/route/artistsApp 1 10
[ "$(values /site/v1/route/artistsApp str | tr '\n' ' ')" = "- Lena " ] ||
  e2e_fail "one request per pause: $(values /site/v1/route/artistsApp str | tr '\n' ' ')"
settle "$E2E_DIR/artists-search.png"

step "The first tile"
# The first tile: the archive of the titles of that artist's English name.
searches=$(count /site/v1/route/advancedsearch)
click 140 300
wait_count /site/v1/route/advancedsearch $((searches + 1)) "the tile opened no archive"
values /site/v1/route/advancedsearch url | tail -n1 | grep -qE 'advcast=Sara[+ ]Nowak' ||
  e2e_fail "not the artist's archive: $(values /site/v1/route/advancedsearch url | tail -n1)"
settle "$E2E_DIR/artist-archive.png"

step "The header's categ"
# The header's categories button: one options request per opening, whatever tab is shown.
options=$(count /site/v1/route/taxTv)
click $((width - 296)) 58
wait_count /site/v1/route/taxTv $((options + 1)) "the dialog asked for no options"
settle_from "$E2E_DIR/artist-archive.png" "$E2E_DIR/categories.png"; keep
keys Down Down Down space
step keys
settle_from "$E2E_DIR/categories.png" "$E2E_DIR/categories-tab.png"
[ "$(count /site/v1/route/taxTv)" = $((options + 1)) ] || e2e_fail "a tab asked for the options again"
searches=$(count /site/v1/route/advancedsearch)
keys Left Return
wait_count /site/v1/route/advancedsearch $((searches + 1)) "the country opened no archive"
values /site/v1/route/advancedsearch url | tail -n1 | grep -q 'advcountry=' ||
  e2e_fail "not a country's archive: $(values /site/v1/route/advancedsearch url | tail -n1)"
settle "$E2E_DIR/country-archive.png"

step "Again, for the fil"
# Again, for the films chart of the footer: its first page, then the next one by its button.
options=$(count /site/v1/route/taxTv)
click $((width - 296)) 58
wait_count /site/v1/route/taxTv $((options + 1)) "the second opening asked for no options"
settle_from "$E2E_DIR/country-archive.png" "$E2E_DIR/categories-again.png"
step again-shown
click $((width - 418)) 461
wait_count /site/v1/route/top250movies 1 "the chart asked nothing"
settle_from "$E2E_DIR/categories-again.png" "$E2E_DIR/chart.png"
step chart-shown
xdotool mousemove --window "$window" 700 600 click --repeat 20 5
settle_from "$E2E_DIR/chart.png" "$E2E_DIR/chart-end.png"
step chart-end
click 683 855
wait_count /site/v1/route/top250movies 2 "the show-more button asked no next page"
[ "$(values /site/v1/route/top250movies page | tr '\n' ' ')" = "1 2 " ] ||
  e2e_fail "chart pages: $(values /site/v1/route/top250movies page | tr '\n' ' ')"

step "And the FAQ"
# And the FAQ, asked by the dialog for its page.
settle "$E2E_DIR/chart-next.png"
click $((width - 296)) 58
settle_from "$E2E_DIR/chart-next.png" "$E2E_DIR/categories-last.png"
click $((width - 663)) 461
wait_count /site/v1/route/faqs 1 "the FAQ was never asked for"
settle_from "$E2E_DIR/categories-last.png" "$E2E_DIR/faq.png"

"$probe" close "$window"
e2e_wait_exit "$pid" 20 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; e2e_fail "Tessaro did not end"; }
keep
echo "PASS"
