#!/usr/bin/env bash
# The long outline sweep: every style of the four catalogues drawn through its own dialog at
# many seeded random sizes, and after every other style of its catalogue, each drawing the
# dialog takes checked for a sound die (closed knife outline round an area, no crossing or
# doubled knives, no zero-length record, nothing NaN), and each size the dialog's die check
# refuses held to its catalogue's table of styles whose formulas leave no sound die there; and
# each style's ordinary-size run (SIZES / 4 sizes per style, or VELTRANO_SWEEP_ORDINARY), where
# the die check must refuse nothing but the styles its known ordinary refusals list.
#
#   bash devtools/outline_sweep.sh [SIZES] [SEED] [CATALOGUE...]
#
# SIZES random sizes per style (default 200), SEED mixed into each style's own seed (default
# 1; the unit tier runs seed 0 with 24 sizes); each random size the die check refuses is drawn
# again with its advice typed back, and each shard counts what that gave (SWEEP_ADVICE=0 leaves
# it out), CATALOGUE any of Fefco Ecma Corrugated Folding
# (default all four). Needs a built build/ (the app_tests target); the shards run side by side,
# SWEEP_JOBS at a time (default: the number of cores). Each style follows every other style of
# its catalogue (SWEEP_HELD=0 leaves that to three of them, as the unit tier does: the pairs
# make the run hours long for FEFCO). A failure names the style, how many of
# its drawings failed and the first of them with the sizes the dialog showed; a style the die check
# refused that its catalogue's table does not list, and a listed one never refused, are named
# without failing (the table is held to the unit tier's sizes). Rerun that catalogue with the same
# SIZES and SEED to see it again. With VELTRANO_SWEEP_LIST_ADVICE=1 each refusal followed is
# listed as told and what its advice gave ("refusal ..."), with VELTRANO_SWEEP_TIME_REFUSALS=1
# the processor time of each ("cpu of refusal ..."), so that two builds' runs at one seed compare
# line by line; SWEEP_BINARY runs another build's app_tests (one kept from before a change).
#
#   bash devtools/outline_sweep.sh --faults [CATALOGUE...]
#
# runs the unit tier's sweep (seed 0, its own sizes) and prints the table line of every style
# the die check refused, to paste into its catalogue's kRefused in
# tests/app/OutlineSweep<CATALOGUE>Test.cpp, and those of the ordinary-size run (each size from
# half to twice where a designer starts, square bases, every board), for its
# kKnownOrdinaryRefusals, which the formula mends empty.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "--faults" ]; then
    shift
    binary=build/bin/app_tests
    [ -x "$binary" ] || { echo "build the app_tests target first: $binary is missing" >&2; exit 2; }
    catalogues=("$@")
    [ ${#catalogues[@]} -gt 0 ] || catalogues=(Fefco Ecma Corrugated Folding)
    unset VELTRANO_SWEEP_SIZES VELTRANO_SWEEP_SEED VELTRANO_SWEEP_HELD
    export VELTRANO_SWEEP_LIST_FAULTS=1 VELTRANO_SOURCE_DIR=$PWD
    for c in "${catalogues[@]}"; do
        echo "// $c: kRefused"
        "$binary" --gtest_filter="Shard/${c}OutlineSweep.*" | grep '^    {"' |
            sort -t'"' -k2,2 || true
        echo "// $c: kKnownOrdinaryRefusals"
        "$binary" --gtest_filter="Shard/${c}OrdinarySizes.*" | grep '^    {"' |
            sort -t'"' -k2,2 || true
    done
    exit 0
fi

sizes=${1:-200}
seed=${2:-1}
shift $(($# < 2 ? $# : 2))
catalogues=("$@")
[ ${#catalogues[@]} -gt 0 ] || catalogues=(Fefco Ecma Corrugated Folding)
binary=${SWEEP_BINARY:-build/bin/app_tests}
[ -x "$binary" ] || { echo "build the app_tests target first: $binary is missing" >&2; exit 2; }

filter=""
for c in "${catalogues[@]}"; do filter+="Shard/${c}OutlineSweep.*:Shard/${c}OrdinarySizes.*:"; done
export VELTRANO_SWEEP_SIZES=$sizes VELTRANO_SWEEP_SEED=$seed VELTRANO_SWEEP_HELD=${SWEEP_HELD:-1}
export VELTRANO_SWEEP_ADVICE=${SWEEP_ADVICE:-1}
export VELTRANO_SOURCE_DIR=$PWD
mapfile -t tests < <("$binary" --gtest_list_tests --gtest_filter="$filter" |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }')
[ ${#tests[@]} -gt 0 ] || { echo "no sweep tests match $filter" >&2; exit 2; }

logs=$(mktemp -d)
printf '%s\n' "${tests[@]}" |
    xargs -P "${SWEEP_JOBS:-$(nproc)}" -I{} sh -c \
        '"$0" --gtest_filter="$1" > "$2/$(echo "$1" | tr / _).log" 2>&1 || true' \
        "$binary" {} "$logs"
status=0
for log in "$logs"/*.log; do
    grep -h "^refusal \|^cpu of refusal \|drawings taken,\|no refusal in this run\|not listed\|known ordinary refusal\|advice:\|  first refused again\|  first unsound\|  no size named" "$log" || true
    if grep -q "^\[  FAILED  \]" "$log"; then
        status=1
        grep -h "drawings taken unsound\|drawings at ordinary sizes taken unsound\|the die check refuse\|take it out of the known" "$log" || true
    fi
done
rm -rf "$logs"
exit $status
