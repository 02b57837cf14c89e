# Shared set-up of the end-to-end tests: an isolated home and XDG folders, and a private X server.
# Source it; it cleans up after itself when the test exits.

# The test's clock, in microseconds (the digits of EPOCHREALTIME, whatever the locale's decimal point),
# and the step it is at: a failure names where it stalled.
E2E_T0=${EPOCHREALTIME//[!0-9]/}
E2E_STEP="start-up" E2E_STEP_T0=$E2E_T0
# Seconds (one decimal) since the clock reading $1.
e2e_seconds_since() {
  local us=$((${EPOCHREALTIME//[!0-9]/} - $1))
  printf '%d.%d' $((us / 1000000)) $((us % 1000000 / 100000))
}
# Starts the named step and prints on stderr when it starts and how long the one before took.
e2e_step() {
  echo "e2e: at $(e2e_seconds_since "$E2E_T0") s: $* (previous step took $(e2e_seconds_since "$E2E_STEP_T0") s)" >&2
  E2E_STEP=$* E2E_STEP_T0=${EPOCHREALTIME//[!0-9]/}
}
# A test may define e2e_before_fail, e.g. to keep its screenshots.
e2e_fail() {
  declare -F e2e_before_fail >/dev/null && e2e_before_fail
  echo "FAIL: $* (in the step \"$E2E_STEP\", $(e2e_seconds_since "$E2E_STEP_T0") s into it," \
    "$(e2e_seconds_since "$E2E_T0") s into the run)" >&2
  exit 1
}

# Runs COMMAND until it succeeds, every tenth of a second for at most SECONDS (whole seconds); it runs
# at least once. A busy machine slows each try, so the bound is time, not a count of tries.
e2e_until() { # SECONDS COMMAND...
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + $1 * 1000000))
  shift
  until "$@"; do
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
# As e2e_until, failing the test with WHAT when COMMAND never succeeds.
e2e_await() { # SECONDS WHAT COMMAND...
  local seconds=$1 what=$2
  shift 2
  e2e_until "$seconds" "$@" || e2e_fail "$what (waited $seconds s)"
}

e2e_sandbox() {
  E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-e2e.XXXXXX")
  export HOME="$E2E_DIR/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  E2E_PIDS=()
  trap e2e_cleanup EXIT
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$E2E_DIR"
}

# Starts a private session bus, so the program never autolaunches one or talks to the user's.
e2e_start_session_bus() {
  local address="$E2E_DIR/bus-address" pidfile="$E2E_DIR/bus-pid"
  dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$address" 4>"$pidfile" \
    || e2e_fail "dbus-daemon did not start"
  export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address")
  E2E_PIDS+=($(head -n1 "$pidfile"))
}

# Starts an unlocked gnome-keyring on the session bus (see tests/support/keyring.sh); it ends with the test.
. "$(dirname "${BASH_SOURCE[0]}")/../support/keyring.sh"
e2e_start_keyring() {
  tessaro_start_keyring "tessaro-e2e" || e2e_fail "gnome-keyring did not start"
  [ -n "${GNOME_KEYRING_PID:-}" ] && E2E_PIDS+=("$GNOME_KEYRING_PID")
  return 0
}

# Prints what a stuck process is doing: its output and every thread's stack.
e2e_report_stuck() {
  local pid=$1 output=$2
  echo "--- output of the process:" >&2
  cat "$output" >&2
  if command -v gdb >/dev/null; then
    echo "--- stacks:" >&2
    # The main thread first: it is the one that should have ended the process.
    gdb -batch -p "$pid" -ex 'thread apply 1 bt 40' -ex 'thread apply all bt 12' 2>&1 | grep -E '^(Thread|#)' | head -n 200 >&2
  fi
}

# Starts Xvfb on a free display and exports DISPLAY.
e2e_start_xvfb() {
  local fdfile="$E2E_DIR/display"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fdfile" 2>"$E2E_DIR/xvfb.log" &
  E2E_PIDS+=($!)
  e2e_until 20 test -s "$fdfile"
  [ -s "$fdfile" ] || e2e_fail "Xvfb did not start: $(cat "$E2E_DIR/xvfb.log")"
  export DISPLAY=":$(head -n1 "$fdfile")"
  export QT_QPA_PLATFORM=xcb
}

# Waits up to $2 seconds for process $1, a child of this shell, to end; sets E2E_EXIT_CODE. Fails
# when it is still running.
e2e_process_gone() { ! kill -0 "$1" 2>/dev/null; }
e2e_wait_exit() {
  e2e_until "$2" e2e_process_gone "$1" || return 1
  wait "$1"
  E2E_EXIT_CODE=$?
}

# Starts tools/fake_service ($1) on a free port with the request log $E2E_DIR/requests.jsonl and the
# further options given, and exports TESSARO_BASE_URL.
e2e_start_service() {
  local service=$1 line
  shift
  "$service" --port 0 --request-log "$E2E_DIR/requests.jsonl" "$@" >"$E2E_DIR/service.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_until 20 grep -q 'listening on' "$E2E_DIR/service.log"
  line=$(grep -m1 'listening on' "$E2E_DIR/service.log") || e2e_fail "fake_service did not start: $(cat "$E2E_DIR/service.log")"
  export TESSARO_BASE_URL=${line##* }
}

# The requests the service logged on a path, one line each: method, query and body.
e2e_sent() {
  python3 - "$E2E_DIR/requests.jsonl" "$1" <<'PY'
import json, sys
for l in open(sys.argv[1]):
    if l.strip():
        e = json.loads(l)
        if e['path'] == sys.argv[2]:
            print(e['method'], e.get('raw_query', ''), e.get('body', ''))
PY
}
e2e_count_sent() { e2e_sent "$1" | wc -l; }
e2e_has_sent() { [ "$(e2e_count_sent "$1")" -ge "$2" ]; }
# Waits up to SECONDS (default 30) for the WANTED-th request on PATH.
e2e_wait_sent() { # PATH WANTED [SECONDS]
  e2e_until "${3:-30}" e2e_has_sent "$1" "$2"
}

# Whether SECONDS have passed on the service's clock since its last request on PATH (or its start).
e2e_quiet_for() { # PATH SECONDS
  local now
  now=$(curl -sf "$TESSARO_BASE_URL/__control/clock") || return 1
  python3 - "$E2E_DIR/requests.jsonl" "$1" "$2" "$now" <<'PY'
import json, sys
log, path, quiet, now = sys.argv[1], sys.argv[2], float(sys.argv[3]) * 1000, json.loads(sys.argv[4])['time_ms']
last = max((e['time_ms'] for e in map(json.loads, filter(str.strip, open(log))) if e['path'] == path), default=0)
sys.exit(0 if now - last >= quiet else 1)
PY
}
# Waits until no request has come on PATH for QUIET seconds, counted from its last one: a request that
# would follow the last (a repeat, the next poll) comes within QUIET, so none came after it. Fails the
# test when PATH is not quiet that long within SECONDS.
e2e_await_quiet() { # PATH QUIET SECONDS
  e2e_until "$3" e2e_quiet_for "$1" "$2" || e2e_fail "requests kept coming on $1: no $2 s without one (waited $3 s)"
}

# Two screenshots of the same screen are the same bytes (no time chunks are written), so settling
# compares bytes: comparing pixels takes a second a time on a busy machine.
E2E_PNG_ARGS="-define png:exclude-chunks=date,time"
# A screenshot into FILE; IMPORT_ARGS such as "-crop 260x900+1180+0 +repage" take only a part.
# shellcheck disable=SC2086
e2e_shot() { import -display "$DISPLAY" -window root $E2E_PNG_ARGS ${2:-} "$1" 2>/dev/null; } # FILE [IMPORT_ARGS]
# Whether two pictures are the same, with colours FUZZ apart (e.g. 5%) counting as the same.
e2e_same_image() { [ "$(compare ${3:+-fuzz "$3"} -metric AE "$1" "$2" null: 2>&1)" = "0" ]; } # A B [FUZZ]
# Whether two screenshots differ only where a text caret blinks: a box of changed pixels at most 4 px wide
# and 64 high. A focused field blinks for as long as it is focused, and on a busy machine two screenshots
# in a row may always fall in different halves of the blink.
e2e_only_caret_blinked() { # A B
  local w h
  read -r w h < <(convert "$1" "$2" -compose difference -composite -threshold 0 -trim -format '%w %h\n' info: 2>/dev/null) ||
    return 1
  [ "${w:-99}" -le 4 ] && [ "${h:-99}" -le 64 ]
}
# Takes screenshots (of the screen, or with an IMPORT_ARGS string such as "-crop 260x900+1180+0 +repage"
# only of a part) until two in a row are equal, the last one in FILE; fails when the screen keeps moving
# for SECONDS (default 30), keeping the shot before the last in FILE-before.png to show what moved.
e2e_settle() { # FILE [SECONDS] [IMPORT_ARGS]
  local out=$1 next=${1%.png}-next.png before=${1%.png}-before.png
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + ${2:-30} * 1000000))
  e2e_shot "$out" "${3:-}"
  while [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ]; do
    sleep 0.25
    e2e_shot "$next" "${3:-}"
    if cmp -s "$out" "$next" || e2e_only_caret_blinked "$out" "$next"; then
      rm -f "$next" "$before"
      return 0
    fi
    mv "$out" "$before"
    mv "$next" "$out"
  done
  return 1
}
# Settles the screen into FILE once it differs from BEFORE, a screenshot taken before an action: on a
# busy machine the screen can hold still for a while before the app has reacted at all. Fails when it
# is still the same after SECONDS (default 30).
e2e_settle_from() { # BEFORE FILE [SECONDS]
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + ${3:-30} * 1000000))
  while e2e_settle "$2" 30; do
    e2e_same_image "$1" "$2" || return 0
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
  done
  return 1
}
# The bounding box ("W H X Y") of the pixels of one colour in a screenshot, or of a region of it (X and Y
# then count from the region's corner); a fourth argument lets colours that close count (e.g. 15%).
# Prints nothing when no pixel has the colour.
e2e_box_of() {
  local mask
  mask=$(mktemp --suffix=.png)
  convert "$1" ${3:+-crop "$3" +repage} ${4:+-fuzz "$4"} -fill black +opaque "$2" -fill white -opaque "$2" \
    -bordercolor black -border 1 "$mask" 2>/dev/null
  # The border keeps -trim working on a single row.
  [ "$(convert "$mask" -format '%[fx:maxima > 0]' info: 2>/dev/null)" = 1 ] &&
    convert "$mask" -trim -format '%w %h %[fx:page.x - 1] %[fx:page.y - 1]' info: 2>/dev/null
  rm -f "$mask"
  return 0
}

# The separate bands of one colour in a region ("WxH+X+Y") of a screenshot, top to bottom, one "W H X Y"
# a line in the screenshot's coordinates: runs of rows where at least MIN pixels (default 40) have it.
# The input boxes of a form, found by their fill.
e2e_bands_of() {
  local image=$1 colour=$2 region=$3 min=${4:-40}
  local w h ox oy
  IFS='x+' read -r w h ox oy <<<"$region"
  convert "$image" -crop "$region" +repage -fill black +opaque "$colour" -fill white -opaque "$colour" \
    -colorspace gray -depth 16 -scale "1x${h}!" txt:- 2>/dev/null |
    sed -n 's/^0,\([0-9]*\): (\([0-9]*\).*/\1 \2/p' |
    awk -v w="$w" -v min="$min" '{ on = $2 / 65535 * w >= min }
        on && start == "" { start = $1 } !on && start != "" { print start, $1 - 1; start = "" }
        { last = $1 } END { if (start != "") print start, last }' |
    while read -r top bottom; do
      local bw bh bx by
      read -r bw bh bx by <<<"$(e2e_box_of "$image" "$colour" "${w}x$((bottom - top + 1))+${ox}+$((oy + top))")"
      [ -n "$bw" ] && echo "$bw $((bottom - top + 1)) $((ox + bx)) $((oy + top))"
    done
}

# The input boxes of a form in the window's screenshot IMAGE by their fill COLOUR, top to bottom, in REGION;
# fails unless there are at least N of them.
e2e_input_boxes() { # IMAGE COLOUR REGION N
  local boxes
  boxes=$(e2e_bands_of "$1" "$2" "$3" 120)
  [ "$(printf '%s' "$boxes" | grep -c .)" -ge "$4" ] ||
    e2e_fail "expected $4 input boxes filled $2 in $3 of $(basename "$1"), found: ${boxes:-none}"
  printf '%s\n' "$boxes"
}

# Waits up to SECONDS (default 30) for the screen to show at least N input boxes filled COLOUR in REGION
# (a form that opened), then for it to settle, and puts the boxes, top to bottom, in the array E2E_BOXES.
e2e_await_input_boxes() { # COLOUR REGION N [SECONDS]
  local image="$E2E_DIR/input-boxes.png"
  e2e_until "${4:-30}" e2e_shows_input_boxes "$image" "$1" "$2" "$3" ||
    e2e_fail "expected $3 input boxes filled $1 in $2 (see $image), found: $(tr '\n' ';' <"$image.boxes")"
  # Found while it was still opening, a box may yet move.
  e2e_settle "$image" || e2e_fail "the form did not settle"
  e2e_shows_input_boxes "$image" "$1" "$2" "$3" settled ||
    e2e_fail "the form lost its input boxes as it settled (see $image): $(tr '\n' ';' <"$image.boxes")"
  mapfile -t E2E_BOXES <"$image.boxes"
}
# Whether a fresh screenshot IMAGE (or IMAGE as it is, given "settled") shows N such boxes, in IMAGE.boxes.
e2e_shows_input_boxes() { # IMAGE COLOUR REGION N [settled]
  [ "${5:-}" = settled ] || e2e_shot "$1"
  e2e_bands_of "$1" "$2" "$3" 120 >"$1.boxes"
  [ "$(grep -c . "$1.boxes")" -ge "$4" ]
}

# Clicks the centre of BOX ("W H X Y" in WINDOW's coordinates) once the pointer rests there and the screen
# settled: hover can move the layout. SHOT is a scratch screenshot.
# With AT, the click lands AT pixels from the box's left edge (negative: from its right edge).
e2e_click_box() { # WINDOW BOX SHOT [AT]
  local w h x y at
  read -r w h x y <<<"$2"
  [ -n "${y:-}" ] || e2e_fail "no box to click"
  at=${4:-$((w / 2))}
  [ "$at" -lt 0 ] && at=$((w + at))
  xdotool mousemove --window "$1" $((x + at)) $((y + h / 2))
  e2e_settle "$3" || e2e_fail "the screen did not settle before the click"
  xdotool click 1
}

# Whether BOX ("W H X Y") of IMAGE shows white text starting near its left edge, at least MIN pixels wide:
# a left-to-right input that shows what was typed in it.
e2e_text_from_left() { # IMAGE BOX MIN
  local w h x y tw th tx ty
  read -r w h x y <<<"$2"
  read -r tw th tx ty <<<"$(e2e_box_of "$1" "#FFFFFF" "${w}x${h}+${x}+${y}" 20%)"
  [ -n "${tw:-}" ] && [ "$tw" -ge "$3" ] && [ "$tx" -le 40 ]
}

# Clicks an entry of the desktop rail at the right edge of the window ($2 wide, default 1440; the window at
# the screen's origin): home, archive, artists, history, lists, downloads, account or extra (the last one).
# The rail widens while the pointer is over it, and its tabs then move down under the account tile it
# shows, so a click sent as the pointer arrives lands on whatever entry is passing. The pointer goes in over
# the rail's empty middle first; once the rail holds still it must be wide, and the click goes where the
# entry is in the wide rail.
e2e_click_rail() {
  local entry=$1 width=${2:-1440} y
  local area="260x900+$((width - 260))+0" shot="$E2E_DIR/rail-hover.png"
  case $entry in
    home) y=254 ;; archive) y=310 ;; artists) y=366 ;; history) y=422 ;; lists) y=478 ;; downloads) y=534 ;;
    account) y=773 ;; extra) y=833 ;;
    *) e2e_fail "no rail entry called $entry" ;;
  esac
  xdotool mousemove "$((width - 36))" 650
  # A slow app may still draw the narrow rail while the screen holds still: first the rail widens.
  e2e_until 30 e2e_rail_wide "$shot" "$area" || e2e_fail "the rail did not widen under the pointer (see $shot)"
  e2e_settle "$shot" 30 "-crop $area +repage"
  e2e_rail_wide "$shot" "" || e2e_fail "the rail did not widen and settle under the pointer (see $shot)"
  xdotool mousemove "$((width - 110))" "$y" click 1
}
# Whether the rail in SHOT (taken of AREA first, unless AREA is empty) is the wide one: only the wide one,
# 260 px against 72, fills this patch 200 px in from the edge.
e2e_rail_wide() { # SHOT AREA
  local share
  [ -z "$2" ] || e2e_shot "$1" "-crop $2 +repage"
  share=$(convert "$1" -crop 10x40+55+600 +repage -fill black +opaque '#090C10' -fill white -opaque '#090C10' \
    -format '%[fx:mean]' info: 2>/dev/null)
  [ "$share" = 1 ]
}

# The sample catalogue's pictures and clips (in $E2E_SAMPLE_MEDIA when the tests made them already, else in
# $E2E_DIR/media) and the fake service ($1) on them from the checkout ($2), with the further options given;
# sets $media and $requests.
e2e_start_sample_service() {
  local service=$1 source=$2
  shift 2
  media=${E2E_SAMPLE_MEDIA:-$E2E_DIR/media}
  "$source/tools/fake_service/make_sample_media" "$media" "$source/tests/fixtures/service/sample" >/dev/null \
    || e2e_fail "the sample pictures could not be made"
  requests="$E2E_DIR/requests.jsonl"
  e2e_start_service "$service" --fixtures "$source/tests/fixtures/service/sample" --media "$media" "$@"
}

# Copies what the run left so far into DIR: its screenshots, the service's request log, the program's
# diagnostics log and its output; a failing run's state, to see what went wrong.
e2e_keep() { # DIR
  mkdir -p "$1" || return 0
  cp "$E2E_DIR"/*.png "$E2E_DIR/requests.jsonl" "$E2E_DIR/out.log" "$1"/ 2>/dev/null
  cp "${XDG_DATA_HOME:-$HOME/.local/share}/Tessaro/diagnostics.log" "$1"/ 2>/dev/null
  return 0
}

# The home tab's hero asks for the details of its titles after its first frame, two at a time, and asks
# again for one whose reply is slow; its screen settles once the current title's detail is in, while the
# others may still be on their way. Waits until each of the hero's titles (their post ids) was asked for
# and no title request came for 3 s, so that the next title request is one a page made.
e2e_await_hero_details() { # ID...
  e2e_until 60 e2e_asked_for_titles "$@" || e2e_fail "the hero did not ask for the details of $*"
  e2e_await_quiet /wp-json/site/v1/route/single 3 60
}
e2e_asked_for_titles() { # ID...
  local asked id
  asked=$(e2e_sent /wp-json/site/v1/route/single)
  for id in "$@"; do
    grep -q "post_id=$id\b" <<<"$asked" || return 1
  done
}
# The post id of the N-th title request.
e2e_title_request_id() { # N
  e2e_sent /wp-json/site/v1/route/single | sed -n "$1s/.*post_id=\([0-9]*\).*/\1/p"
}

# Settles the screen into FILE until the settled screen shows COLOUR: a busy machine can hold the screen
# still halfway through a page's transition, or before the page's content came, and that settles too.
# Fails when the screen has not settled showing COLOUR after SECONDS (default 30).
e2e_settle_showing() { # FILE COLOUR [SECONDS]
  local deadline=$((${EPOCHREALTIME//[!0-9]/} + ${3:-30} * 1000000))
  while e2e_settle "$1" 30; do
    [ -n "$(e2e_box_of "$1" "$2")" ] && return 0
    [ "${EPOCHREALTIME//[!0-9]/}" -lt "$deadline" ] || return 1
  done
  return 1
}
