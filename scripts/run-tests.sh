#!/usr/bin/env bash
# Runs the whole suite of one build folder: the unit suites and the GUI tests under Xvfb.
set -euo pipefail
build_dir=${1:-build}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 600
