#!/usr/bin/env bash
# Runs the whole suite of one build folder: the unit suites first, all cores at once, then the
# GUI tests under Xvfb two at a time, so that a real program never starts on a machine that the
# sanitized unit suites keep busy (their time budgets assume a machine with some room).
set -euo pipefail
build_dir=${1:-build}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
status=0
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)" --timeout 600 -LE gui || status=$?
ctest --test-dir "$build_dir" --output-on-failure -j 2 --timeout 600 -L gui || status=$?
exit $status
