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

# Under the sanitizers, where every start of a program costs several times as much, the GUI
# checks that run in both languages run in one of them, seeded as the sweeps' samples are
# (VELTRANO_SWEEP_SEED): each pair's language is the same every run of a seed, and both
# languages of every pair run in an optimised build, or with VELTRANO_GUI_WHOLE=1.
gui_skip=()
if grep -q '^VELTRANO_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null &&
  [ "${VELTRANO_GUI_WHOLE:-0}" != 1 ]; then
  seed=${VELTRANO_SWEEP_SEED:-0}
  skipped=()
  pairs=$(ctest --test-dir "$build_dir" -N -L gui | sed -n 's/^ *Test *#[0-9]*: //p')
  while read -r pair; do
    grep -qx "${pair}_pl" <<<"$pairs" || continue
    if [ $(($(printf '%s %s' "$pair" "$seed" | cksum | cut -d' ' -f1) % 2)) -eq 0 ]; then
      skipped+=("${pair}_pl")
    else
      skipped+=("${pair}_en")
    fi
  done < <(sed -n 's/^\(gui\..*\)_en$/\1/p' <<<"$pairs")
  if [ ${#skipped[@]} -gt 0 ]; then
    gui_skip=(-E "^($(IFS='|'; echo "${skipped[*]}" | sed 's/\./\\./g'))\$")
    echo "GUI checks in one language of each pair under the sanitizers (seed $seed):" \
      "${#skipped[@]} left to the optimised build"
  fi
fi

tier unit "$logs/unit.log" -j "$jobs" -LE gui
tier gui "$logs/gui.log" -j "$gui_jobs" -L gui "${gui_skip[@]}"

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
