#!/usr/bin/env bash
# The real Tessaro in a private X server with a task file of a client killed mid-transfer: the downloads
# tab shows the stopped card with its bytes; continuing it from the card sends a Range from the file's
# length against a throttled tools/fake_service, the bar and figures move, and the file ends identical
# to the source with a task file that reads completed.
#   downloads_tab_test.sh TESSARO X11_PROBE FAKE_SERVICE SOURCE_DIR
# With DOWNLOADS_E2E_KEEP=DIR the screenshots it took are copied there.
set -u
tessaro=$1 probe=$2 service=$3 source=$4
. "$source/tests/e2e/lib.sh"
e2e_sandbox
e2e_start_xvfb
e2e_start_session_bus

media="$E2E_DIR/media"
mkdir -p "$media" "$HOME/Documents" "$HOME/Downloads/ZelvanoDownloads"
head -c $((12 * 1024 * 1024)) /dev/urandom >"$media/movie.bin"
partial=$((3 * 1024 * 1024))
head -c "$partial" "$media/movie.bin" >"$HOME/Downloads/ZelvanoDownloads/movie.bin"
# The transfer is slow enough (about 30 s) to be watched moving on a busy machine, where checking the
# request log alone takes seconds. The failed home page puts the focus on its retry button, from where
# the keyboard path into the rail is fixed.
cat >"$E2E_DIR/script.json" <<'JSON'
[{"path": "/media/movie.bin", "action": "throttle", "bytes_per_second": 300000},
 {"path": "/wp-json/site/v1/route/homePage", "action": "respond", "status": 503, "body": {"code": "busy"}}]
JSON
requests="$E2E_DIR/requests.jsonl"
e2e_start_service "$service" --fixtures "$source/tests/fixtures/service/sample" --media "$media" --script "$E2E_DIR/script.json"

# The task file as a killed client leaves it: one task still downloading with its partial file, and
# cards of the other states beside it.
python3 - "$HOME" "$TESSARO_BASE_URL" "$partial" <<'PY'
import json, sys
home, base, partial = sys.argv[1], sys.argv[2], int(sys.argv[3])
folder = home + "/Downloads/ZelvanoDownloads"
def task(id, title, quality, status, received, total, error="", path=""):
    return {"id": id, "title": title, "quality": quality, "sizeMb": 12.0, "progress": received / (12 * 1048576),
            "status": status, "sourceUrl": base + "/media/movie.bin", "localPath": path, "mediaId": "101",
            "season": 0, "episode": 0, "receivedBytes": received, "totalBytes": total, "error": error}
tasks = [
    task("1700000000003_1", "فیلم نمونه", "1080p", "downloading", partial, 12 * 1048576, path=folder + "/movie.bin"),
    task("1700000000002_2", "سریال نمونه - قسمت 2", "720p", "failed", 0, 0, "فایل روی سرور دانلود پیدا نشد (404)."),
    task("1700000000001_3", "مستند نمونه", "480p", "completed", 1048576, 1048576, path=folder + "/done.bin"),
]
json.dump(tasks, open(home + "/Documents/download_tasks.json", "w"), ensure_ascii=False)
PY

keep_shots() {
  if [ -n "${DOWNLOADS_E2E_KEEP:-}" ]; then
    mkdir -p "$DOWNLOADS_E2E_KEEP" && cp "$E2E_DIR"/shot-*.png "$DOWNLOADS_E2E_KEEP"/ 2>/dev/null
  fi
  true
}
fail() { echo "failing: $*" >&2; keep_shots; e2e_fail "$@"; }
shots=0
shot() {
  shots=$((shots + 1))
  last="$E2E_DIR/shot-$shots.png"
  import -display "$DISPLAY" -window "$window" "$last" 2>/dev/null
}
pixel() {
  convert "$last" -format "%[fx:int(255*p{$1,$2}.r)],%[fx:int(255*p{$1,$2}.g)],%[fx:int(255*p{$1,$2}.b)]" info:
}
is_gold() { [ "$(pixel "$1" "$2")" = "245,173,17" ]; }
holds_on_shot() { shot; "$@"; }
wait_for() { e2e_until 30 holds_on_shot "$@"; }
continued() { [ -n "$(ranges)" ]; }
completed() { [ "$(task_field status 2>/dev/null)" = "completed" ]; }
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
}
task_field() {
  python3 - "$HOME/Documents/download_tasks.json" "$1" <<'PY'
import json, sys
tasks = json.load(open(sys.argv[1]))
print(tasks[0][sys.argv[2]])
PY
}
ranges() {
  python3 - "$requests" <<'PY'
import json, sys
for line in open(sys.argv[1]):
    entry = json.loads(line)
    if entry["path"] == "/media/movie.bin":
        print(entry["headers"].get("Range", "-"))
PY
}

downloads_entry="1383 435"
# The first card's main button and a point of its bar (measured on the 1440 x 900 window).
main_button="${DOWNLOADS_MAIN_BUTTON:-555 476}"

"$tessaro" >"$E2E_DIR/out.log" 2>&1 &
pid=$!
E2E_PIDS+=($pid)
window=$("$probe" find "$pid" 30000) || fail "no window appeared; output: $(cat "$E2E_DIR/out.log")"
e2e_wait_sent /wp-json/site/v1/route/homePage 1 || fail "the shell did not start"
# By the pointer once the rail holds still: keys sent after a fixed wait raced the shell's focus under load.
e2e_click_rail downloads
xdotool mousemove 700 450
wait_for is_gold $downloads_entry || fail "the downloads tab was not selected"
shots=$((shots + 1))
last="$E2E_DIR/shot-$shots.png"
e2e_settle "$last" || fail "the downloads tab did not settle"
stopped_shot=$last
[ "$(task_field status)" = "downloading" ] || fail "loading the list saved it"

e2e_step "the continued download"
click $main_button
e2e_until 30 continued
[ "$(ranges | head -n1)" = "bytes=$partial-" ] || fail "continuing did not ask from the file's length: $(ranges)"
# The card moves while the transfer runs: a later screenshot differs from one taken as it began, and
# the task is still unfinished then. A busy machine may repaint late, so it is watched for a while.
shot
moving_a=$last
moved_while_running() {
  shot
  ! cmp -s "$moving_a" "$last" && [ "$(task_field status 2>/dev/null)" = "downloading" ]
}
e2e_until 30 moved_while_running || fail "the card did not move while the file was transferred"

e2e_until 120 completed
[ "$(task_field status)" = "completed" ] || fail "the task did not complete: $(cat "$HOME/Documents/download_tasks.json")"
[ "$(sha256sum <"$media/movie.bin")" = "$(sha256sum <"$HOME/Downloads/ZelvanoDownloads/movie.bin")" ] \
  || fail "the downloaded file differs from the source"
[ "$(ranges | wc -l)" = "1" ] || fail "more than one request: $(ranges)"
shots=$((shots + 1))
e2e_settle "$E2E_DIR/shot-$shots.png" || fail "the finished card did not settle"

keep_shots
echo "PASS"
