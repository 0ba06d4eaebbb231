#!/usr/bin/env bash
# Fuzzes every reader of outside files with libFuzzer under AddressSanitizer and UBSan.
#
#   bash devtools/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS per target (default 20); all targets unless some are named, one per core at a time
# (FUZZ_JOBS overrides). The targets come from the build folder FUZZ_BUILD when it is set (the
# sanitized build of `make test SANITIZE=1`, build-asan/, holds them: CI fuzzes from there, so
# the tree is compiled once); else fuzz.sh builds its own folder
# build-fuzz/ with clang 16 (only the libraries the targets need). It writes each target's seeds
# (files our own writers make, plus the fixtures named in the table below) into
# build-fuzz/seeds/<target>/, keeps what each run learns in build-fuzz/corpus/<target>/, and
# exits nonzero when a target finds a crash, a leak, a timeout or an out-of-memory; the input
# is then in build-fuzz/findings/<target>/. Each target also checks that what it reads saves and
# reads back the same, and aborts when it does not.
#
# Adding a reader: write fuzz/<name>_fuzz.cpp (LLVMFuzzerTestOneInput and fuzz::WriteSeeds,
# see fuzz/FuzzSupport.h), then
#   1. add   veltrano_fuzz_target(<name> DEPS <its library>)   to fuzz/CMakeLists.txt;
#   2. add   "<name> [fixture files or folders...]"             to the table below.
set -euo pipefail
cd "$(dirname "$0")/.."

# name, then fixture files or folders (paths from the repository root) copied in as seeds.
targets=(
  "doc tests/doc/golden resources/runtime/Database/Symbols"
  "settings"
  "legacy_settings"
  "pdf_die_settings"
  "folder_files"
  "laser_font resources/runtime/Fonts/laser.font"
  "symbol_tables"
  "symbol_drawing resources/runtime/Database/Symbols"
  "bmp"
  "png tests/platform/gfx/pictures/picture.png"
  "jpeg tests/platform/gfx/pictures"
  "sheet_list"
  "flat_presets"
  "rotary_presets"
  "glyph_records resources/runtime/Fonts/laser.font"
  "dxf_import tests/import/dxf/fixtures"
  "cf2_import tests/import/fixtures"
  "query_file"
  "cvsta"
  "pallet_settings"
  "card_template tests/doc/golden"
  "project_card_template tests/doc/golden"
  "price_lists"
  "price_backup"
  "exchange_rates"
  "ruled_surface"
  "profile_ini"
  "board_grades resources/runtime/Database/BoardGrades.txt"
  "stacking_settings"
  "cli_drawings"
)

# The longest input libFuzzer makes, for the targets whose work grows with it (-max_len).
# Without it libFuzzer takes the length of the longest seed or corpus file, up to a megabyte,
# which a large fixture, or a large input kept from an earlier run, would set for every input.
# A bitmap's RLE stream draws up to 128 pixels a byte and a DXF file's inserts multiply what
# it holds, so each such input costs its length many times over.
declare -A max_len=(
  [bmp]=4096
  [jpeg]=4096
  [dxf_import]=8192
)

seconds=${1:-20}
shift || true
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: bash devtools/fuzz.sh [SECONDS] [TARGET...]" >&2
  exit 2
fi
wanted=("$@")
for w in "${wanted[@]}"; do
  if ! printf '%s\n' "${targets[@]}" | grep -q "^$w\( \|$\)"; then
    echo "fuzz.sh: no target named $w" >&2
    exit 2
  fi
done

# A hang is an input that takes longer than this; a large allocation one past the memory limit.
input_timeout=10
rss_limit_mb=2048

build=${FUZZ_BUILD:-build-fuzz}
bash scripts/install-deps.sh
if [ -n "${FUZZ_BUILD:-}" ] && ! grep -q '^VELTRANO_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "fuzz.sh: $build is no build with the fuzz targets (make build SANITIZE=1 makes one)" >&2
  exit 2
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang-16 CXX=clang++-16 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVELTRANO_FUZZ=ON -DVELTRANO_BUILD_GUI=OFF -DVELTRANO_BUILD_TESTS=OFF \
    -DVELTRANO_BUILD_BENCH=OFF
fi
cmake --build "$build" --target fuzz_targets -j "${JOBS:-$(nproc)}"

# The scratch folder the targets write their files into: tmpfs when there is one.
scratch_base=/dev/shm
[ -w "$scratch_base" ] || scratch_base=${TMPDIR:-/tmp}
scratch=$(mktemp -d "$scratch_base/veltrano-fuzz.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export VELTRANO_FUZZ_TMP=$scratch
export ASAN_OPTIONS="detect_leaks=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

# One target: seeds, then the run; its result line goes to $build/logs/<name>.result.
fuzz_one() {
  local name=$1 fixtures=$2
  local bin="$build/fuzz/${name}_fuzz"
  local seeds="$build/seeds/$name"
  local corpus="$build/corpus/$name"
  local findings="$build/findings/$name"
  local log="$build/logs/$name.log"
  local result="$build/logs/$name.result"
  rm -rf "$seeds" "$result"
  mkdir -p "$seeds" "$corpus" "$findings" "$build/logs"
  "$bin" -write_seeds="$seeds/"
  for f in $fixtures; do
    if [ -d "$f" ]; then find "$f" -maxdepth 1 -type f -exec cp {} "$seeds/" \;; else cp "$f" "$seeds/"; fi
  done

  echo "== $name: $(ls "$seeds" | wc -l) seeds, ${seconds}s"
  local rc=0
  local limits=()
  [ -n "${max_len[$name]:-}" ] && limits=(-max_len="${max_len[$name]}")
  timeout --kill-after=30 $((seconds * 2 + 120)) "$bin" -max_total_time="$seconds" \
    "${limits[@]}" -timeout="$input_timeout" -rss_limit_mb="$rss_limit_mb" -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1 || rc=$?
  local cov speed runs
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -1 || true)
  speed=$(grep -Eo 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
  runs=$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
  if [ "$rc" -eq 0 ]; then
    echo "ok $name: ok, ${runs:-?} runs, ${speed:-?} exec/s, $cov" >"$result"
  else
    echo "FOUND $name: FOUND (exit $rc), see $log and $findings/" >"$result"
    {
      echo "---- $name (exit $rc), the end of $log:"
      grep -E 'ERROR|SUMMARY|fuzz check failed|Test unit written|==[0-9]+==' "$log" | head -20 || true
      tail -40 "$log"
      echo "---- reproduce: $bin <input from $findings/>"
    } >>"$result.details"
  fi
}

# The targets run side by side, one per core: each is one libFuzzer process.
parallel=${FUZZ_JOBS:-$(nproc)}
names=()
for row in "${targets[@]}"; do
  read -r name fixtures <<<"$row"
  if [ ${#wanted[@]} -gt 0 ] && [[ ! " ${wanted[*]} " =~ " $name " ]]; then continue; fi
  names+=("$name")
  rm -f "$build/logs/$name.result.details"
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  fuzz_one "$name" "$fixtures" &
done
wait

passed=0
failed=0
summary=()
for name in "${names[@]}"; do
  line=$(cat "$build/logs/$name.result" 2>/dev/null || echo "FOUND $name: no result (the run did not finish)")
  summary+=("${line#* }")
  if [[ "$line" == ok* ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    cat "$build/logs/$name.result.details" 2>/dev/null || true
  fi
done

echo "== fuzz summary (${seconds}s per target)"
printf '%s\n' "${summary[@]}"
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
