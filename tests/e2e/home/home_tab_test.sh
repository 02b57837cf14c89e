#!/usr/bin/env bash
# The real Tessaro on the sample catalogue of tools/fake_service, in a private X server: the home tab
# shows its hero, promo banner and rows; arrow keys move the focus along a row and down into the next;
# every picture is fetched once, and a second start serves them all from the disk cache.
#   home_tab_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With HOME_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

e2e_start_sample_service "$service" "$source"

# Requests on a path of the service (a prefix when it ends in *), from the log.
count() {
  local pattern=$1
  python3 - "$requests" "$pattern" <<'PY'
import json, sys
path, pattern = sys.argv[1], sys.argv[2]
lines = [json.loads(l) for l in open(path) if l.strip()]
match = (lambda p: p.startswith(pattern[:-1])) if pattern.endswith('*') else (lambda p: p == pattern)
print(sum(1 for l in lines if match(l['path'])))
PY
}
# The paths asked for more than once.
repeated() {
  python3 - "$requests" <<'PY'
import collections, json, sys
paths = collections.Counter(json.loads(l)['path'] for l in open(sys.argv[1]) if l.strip())
print(' '.join(p for p, n in paths.items() if n > 1 and p.startswith('/media/')))
PY
}

shot() { e2e_shot "$1"; }
# Takes screenshots until two in a row are the same (animations and loading are over).
settle() { e2e_settle "$1" || e2e_fail "the screen did not settle"; }
# Settles into FILE once the screen differs from BEFORE, the one before a key.
settle_from() { e2e_settle_from "$1" "$2" || e2e_fail "the key changed nothing on the screen ($(basename "$2"))"; }
has_count() { [ "$(count "$1")" -ge "$2" ]; }
# How many pixels of the gold of focus, selection and the banner lie in the region (WxH+X+Y).
gold() {
  convert "$1" -crop "$2" +repage -fill black +opaque '#F5AD11' -fill white -opaque '#F5AD11' \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
# The bounding box (WxH+X+Y) of the pixels that differ between two screenshots.
changed() {
  convert "$1" "$2" -compose difference -composite -threshold 1% -format '%@' info:
}

start() {
  "$tessaro" >"$E2E_DIR/out.log" 2>&1 &
  pid=$!
  E2E_PIDS+=($pid)
  window=$("$probe" find "$pid" 30000) || e2e_fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
}
stop() {
  "$probe" close "$window"
  e2e_wait_exit "$pid" 30 || { e2e_report_stuck "$pid" "$E2E_DIR/out.log"; e2e_fail "Tessaro did not end"; }
}

e2e_step "the home tab"
start
e2e_until 30 has_count '/media/images/poster-*' 8
# The hero's backdrop and the rows' posters are asked for in no fixed order.
e2e_until 30 has_count '/media/images/backdrop-*' 1
[ "$(count /wp-json/site/v1/route/homePage)" -ge 1 ] || e2e_fail "the home page was never asked for"
[ "$(count '/media/images/backdrop-*')" -ge 1 ] || e2e_fail "no hero backdrop was fetched"
[ "$(count '/media/images/poster-*')" -ge 8 ] || e2e_fail "the rows' posters were not fetched"
# The promo banner: a gold strip across the page under the hero. A busy machine can hold the screen still
# before the banner is drawn, which settles too.
banner_shown() { settle "$E2E_DIR/home.png" && [ "$(gold "$E2E_DIR/home.png" 1920x1080+0+0)" -gt 20000 ]; }
e2e_until 30 banner_shown || e2e_fail "no promo banner on the screen"

# The hero's first card has the focus. Down goes into the first row, left along it, down into the next.
e2e_step "the focus by arrows"
xdotool key --window "$window" Down
settle_from "$E2E_DIR/home.png" "$E2E_DIR/down.png"
box=$(changed "$E2E_DIR/home.png" "$E2E_DIR/down.png")
[ -n "$box" ] || e2e_fail "arrow-down changed nothing"
xdotool key --window "$window" Left
settle_from "$E2E_DIR/down.png" "$E2E_DIR/left.png"
along=$(changed "$E2E_DIR/down.png" "$E2E_DIR/left.png")
[ -n "$along" ] || e2e_fail "arrow-left changed nothing"
xdotool key --window "$window" Down
settle_from "$E2E_DIR/left.png" "$E2E_DIR/next.png"
[ -n "$(changed "$E2E_DIR/left.png" "$E2E_DIR/next.png")" ] || e2e_fail "arrow-down into the next row changed nothing"
echo "focus: down $box, left $along"

again=$(repeated)
[ -z "$again" ] || e2e_fail "pictures fetched more than once: $again"
fetched=$(count '/media/images/*')
stop

# A second start finds every picture it needs in the disk cache.
e2e_step "the second start"
start
e2e_until 30 has_count /wp-json/site/v1/route/homePage 2 || e2e_fail "the second start asked for no home page"
settle "$E2E_DIR/second.png"
[ "$(count '/media/images/*')" = "$fetched" ] || e2e_fail "the second start fetched pictures again: $(repeated)"
stop
[ -n "${HOME_E2E_KEEP:-}" ] && cp "$E2E_DIR"/*.png "$HOME_E2E_KEEP"/
echo "PASS"
