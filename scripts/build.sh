#!/usr/bin/env bash
# Configures and builds into build/ (installing missing packages first).
# "build.sh DIR OPTION..." builds into DIR with those cmake options
# (scripts/test-sanitize.sh). ccache is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
verzeichnis="${1:-build}"
[ $# -gt 0 ] && shift
scripts/deps.sh
optionen=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@")
# TAD_WERROR=ON in the environment (.ci/run) makes warnings errors.
[ -n "${TAD_WERROR:-}" ] && optionen+=(-DTAD_WERROR="$TAD_WERROR")
if command -v ccache >/dev/null; then
  optionen+=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Hits across clones and worktrees of the same sources; the tests'
  # precompiled headers need the sloppiness (no source uses __DATE__ or
  # __TIME__, and none defines a macro before the header).
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  # Each test's hit would hash its precompiled header (some 300 MB) anew;
  # with the inode cache it is hashed once per build folder.
  export CCACHE_INODECACHE="${CCACHE_INODECACHE:-true}"
  # rcc writes each resource's file time into its output, and a clone has
  # new file times; one fixed time keeps the output the same (the program
  # never asks a resource for its time).
  export QT_RCC_SOURCE_DATE_OVERRIDE="${QT_RCC_SOURCE_DATE_OVERRIDE:-1}"
fi
cmake -S . -B "$verzeichnis" "${optionen[@]}" >/dev/null
# TAD_JOBS bounds the parallel jobs where several builds share one machine.
cmake --build "$verzeichnis" -j"${TAD_JOBS:-$(nproc)}"
