# What the benchmarks' run scripts share; sourced from the repository's root, never run.

# Builds the targets in the build folder $1, configuring it the way scripts/configure does when it is
# not configured yet.
bench_build() {
  local build=$1
  shift
  [ -f "$build/build.ninja" ] || scripts/configure "$build" >/dev/null
  cmake --build "$build" --target "$@" >/dev/null
}

# A scratch folder in $work, removed on exit with every process handed to bench_track.
bench_pids=()
work=$(mktemp -d)
bench_track() { bench_pids+=("$@"); }
bench_cleanup() {
  local pid
  for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap bench_cleanup EXIT

# A private X server of the given size (default 1920x1080) for what runs after it, and a home of its own
# under $work, so no setting or cache of the user's takes part.
bench_display() {
  Xvfb -displayfd 3 -screen 0 "${1:-1920x1080}x24" -nolisten tcp 3>"$work/display" 2>/dev/null &
  bench_track $!
  local _
  for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
  export HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
}

# The median of the numbers on stdin, one a line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Figures from a busy machine are not those of an idle one.
bench_load() { printf 'load average: %s (%s cores)\n' "$(cut -d' ' -f1-3 /proc/loadavg)" "$(nproc)"; }
