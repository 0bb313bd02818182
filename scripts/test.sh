#!/usr/bin/env bash
# Builds everything and runs every test headless (offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
cd build
# Most entries wait on the scaled clock, not on a core: half as many again
# as there are cores keeps the cores busy and still leaves the real-pace
# runs their time.
# The register's tests on the server engine find a PostgreSQL server of
# their own, started for this run and stopped after it.
../scripts/mit-postgres.sh ctest --output-on-failure -j"$(( ${TAD_JOBS:-$(nproc)} * 3 / 2 ))"
