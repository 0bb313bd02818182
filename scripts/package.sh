#!/usr/bin/env bash
# Builds the Debian package tad-remote_<version>_<arch>.deb from a Release
# build of the installed programs only (build-paket/), with Debian's
# hardening flags, and checks it with lintian when that is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh paket
# Debian's flags with every hardening option (bindnow too).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
export CFLAGS="$(dpkg-buildflags --get CFLAGS)" CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B build-paket -G Ninja ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-paket -j"${JOBS:-$(nproc)}"
(cd build-paket && cpack -G DEB >/dev/null)
paket=$(ls -t build-paket/tad-remote_*.deb | head -n1)
if command -v lintian >/dev/null; then
  lintian --fail-on error "$paket"
fi
echo "$paket"
