#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs, when they are missing.
# "deps.sh fuzz" adds clang with its libFuzzer and sanitizer runtimes, which
# the fuzz targets need (scripts/fuzz.sh); "deps.sh paket" what building the
# Debian package needs (scripts/package.sh). "deps.sh liste" only prints the
# names, one a line (scripts/frisch.sh).
set -euo pipefail
# The fonts: Liberation is metric-compatible with Arial, the default printer
# font; DejaVu covers the interface. ccache speeds up rebuilds. The register
# and the journal are kept in SQLite or on a firm's PostgreSQL server
# through Qt's drivers; the tests start a server of Debian's package. The
# speech synthesizer and the audio library it plays through are built
# against their declarations and loaded at run time; their -dev packages
# bring the libraries and the German voice (espeak-ng-data) along.
pakete=(cmake ninja-build g++ ccache qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev
        libqt6sql6-sqlite libqt6sql6-psql postgresql-15 qt6-translations-l10n libgl-dev poppler-utils
        fonts-liberation2 fonts-dejavu-core libespeak-ng-dev libpcaudio-dev)
[ "${1:-}" = fuzz ] && pakete+=(clang libclang-rt-14-dev)
[ "${1:-}" = paket ] && pakete+=(dpkg-dev file lintian)
if [ "${1:-}" = liste ]; then
  printf '%s\n' "${pakete[@]}"
  exit 0
fi
fehlt=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
[ ${#fehlt[@]} -eq 0 ] && exit 0
als_root=()
[ "$(id -u)" -ne 0 ] && als_root=(sudo)
echo "Installiere: ${fehlt[*]}"
"${als_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq "${fehlt[@]}"
