#!/usr/bin/env bash
# Runs the whole suite of one build folder: the unit suites first, all cores at once, then the
# GUI checks under Xvfb, one per core (each starts its own Xvfb, window manager and program, and
# waits on the program's own barrier rather than for fixed times, so a loaded machine makes a
# check slower, not wrong). At the end it prints the time of each tier and the slowest checks.
set -euo pipefail
build_dir=${1:-build}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
jobs=$(nproc)
gui_jobs=${GUI_JOBS:-$jobs}
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0

tier() {  # tier NAME LOG CTEST-ARGS...: runs one tier, keeps its output and its seconds
    local name=$1 log=$2
    shift 2
    local start=$SECONDS
    set +e
    ctest --test-dir "$build_dir" --output-on-failure --timeout 600 "$@" 2>&1 | tee "$log"
    local rc=${PIPESTATUS[0]}
    set -e
    if [ "$rc" -ne 0 ]; then status=1; fi
    echo "$name $((SECONDS - start))" >>"$logs/tiers"
}

tier unit "$logs/unit.log" -j "$jobs" -LE gui
tier gui "$logs/gui.log" -j "$gui_jobs" -L gui

echo
echo "==== test times ===="
while read -r name seconds; do
    printf '%-5s tier: %4d s (%d:%02d)\n' "$name" "$seconds" $((seconds / 60)) $((seconds % 60))
done <"$logs/tiers"
echo "slowest ten:"
cat "$logs/unit.log" "$logs/gui.log" |
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2 \1/p' |
    sort -rn | awk 'NR <= 10 { printf "  %7.1f s  %s\n", $1, $2 }'
exit $status
