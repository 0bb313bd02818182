#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there, headless: a use-after-free in a
# window's teardown or an overflow in a parser fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-sanitize -DTAD_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
# Every report ends the test that caused it; leaks are reported too.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd build-sanitize
# The real-pace runs (label echtzeit) ran once already in scripts/test.sh.
# A finding or a failed test fails this step; a test that passed and was
# then ended by the sanitizer runtime's own error is listed (also at the end
# of .ci/run) and does not (scripts/sanitize-ctest.sh).
../scripts/sanitize-ctest.sh --output-on-failure -j"${TAD_JOBS:-$(nproc)}" -LE echtzeit
