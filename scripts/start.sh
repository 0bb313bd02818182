#!/usr/bin/env bash
# Builds the program and starts it. Arguments go to the program (a .dat file).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
exec build/src/gui/app/tad-remote "$@"
