#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-sanitize/ and runs every test there, headless: a use-after-free in a
# window's teardown or an overflow in a parser fails here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-sanitize -DTAD_SANITIZE=ON
export QT_QPA_PLATFORM=offscreen
# Every report ends the test that caused it; leaks are reported too.
# intercept_tls_get_addr=0: GCC 12's runtime guesses the range of a loaded
# library's thread-local block; when the block starts 16 bytes into a page,
# it takes the 16 bytes before it for the header glibc put there before
# 2.25. Today's glibc takes the block from malloc, so the range is garbage
# and the leak search at exit crashes scanning it ("Tracer caught signal
# 11", "LeakSanitizer has encountered a fatal error"). Seen in
# test_hauptfenster:druckenUndVorschau on a machine with more packages
# installed: libjpeg's block (Qt's JPEG plugin, used by the PDF writer for
# pictures) at 0x6020000ae010, and at LSAN_OPTIONS=verbosity=2
# "__tls_get_addr: glibc >=2.19 suspected; tls={0x3552 0x800001102}".
# Without the interception those blocks are no roots of the leak search: it
# can only report more, never hide a leak.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Known leaks of system libraries, each named with its reason there.
export LSAN_OPTIONS=suppressions="$PWD/scripts/sanitize-leaks.supp"
cd build-sanitize
# The real-pace runs (label echtzeit) ran once already in scripts/test.sh.
# A finding or a failed test fails this step; a test that passed and was
# then ended by the sanitizer runtime's own error is listed (also at the end
# of .ci/run) and does not (scripts/sanitize-ctest.sh).
../scripts/mit-postgres.sh ../scripts/sanitize-ctest.sh --output-on-failure -j"${TAD_JOBS:-$(nproc)}" -LE echtzeit
