#!/usr/bin/env bash
# Runs a command (default: scripts/test.sh) as on a fresh Debian machine that
# has only what scripts/deps.sh installs: PATH holds only the programs of
# those packages, of what they depend on and of Debian's required base, and
# fontconfig sees only their fonts. A test that needs anything else (a
# program, a font installed by hand) fails here, not on a newcomer's machine.
# What was left out is listed first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
[ $# -eq 0 ] && set -- scripts/test.sh

# The packages named, what apt-get brings with them (the first choice of
# each dependency, recommendations included, as apt-get install does) and
# the required base of every Debian system.
mapfile -t genannt < <(scripts/deps.sh liste)
mapfile -t erlaubt < <(dpkg-query -W -f='${db:Status-Status}\t${Package}\t${Essential} ${Priority}\t${Provides}\t${Pre-Depends}, ${Depends}, ${Recommends}\n' |
  awk -F'\t' -v genannt="${genannt[*]}" '
    $1 != "installed" { next }
    { dep[$2] = $5; da[$2] = 1
      if ($3 ~ /^yes/ || $3 ~ / required$/) start[++ns] = $2
      n = split($4, pv, /, */); for (i = 1; i <= n; i++) { sub(/ .*/, "", pv[i]); if (pv[i] != "") prov[pv[i]] = $2 } }
    function nimm(p) { if (!(p in da)) p = (p in prov) ? prov[p] : ""; if (p != "" && !(p in drin)) { drin[p] = 1; warte[++nw] = p } }
    END {
      n = split(genannt, g, " "); for (i = 1; i <= n; i++) nimm(g[i])
      for (i = 1; i <= ns; i++) nimm(start[i])
      for (k = 1; k <= nw; k++) {
        m = split(dep[warte[k]], gruppen, /, */)
        for (j = 1; j <= m; j++) { split(gruppen[j], alt, / *\| */); p = alt[1]; sub(/[ (].*/, "", p); sub(/:.*/, "", p); if (p != "") nimm(p) }
      }
      for (p in drin) print p
    }' | sort)

# In the clone, not in a temporary folder: a build folder configured in
# here keeps the paths of its compiler and ninja, which must still work
# after this script has ended.
frisch="$PWD/build-frisch"
rm -rf "$frisch"
mkdir -p "$frisch/bin" "$frisch/schriften" "$frisch/fc-cache"
dpkg-query -L "${erlaubt[@]}" 2>/dev/null | sort -u >"$frisch/dateien"
grep -E '^(/usr)?/s?bin/[^/]+$' "$frisch/dateien" | while read -r p; do
  if [ -x "$p" ] && [ ! -d "$p" ]; then ln -sf "$p" "$frisch/bin/"; fi
done
# The font files of those packages only (a folder may hold others' too).
grep -E '\.(ttf|otf|ttc|pfb|pfa|t1)$' "$frisch/dateien" | while read -r f; do
  if [ -f "$f" ]; then ln -sf "$f" "$frisch/schriften/"; fi
done
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  echo "  <dir>$frisch/schriften</dir>"
  echo "  <cachedir>$frisch/fc-cache</cachedir>"
  echo '  <include ignore_missing="yes">/etc/fonts/conf.d</include>'
  echo '</fontconfig>'
} >"$frisch/fonts.conf"

# What this machine has beyond them, so a failure below can be read.
fremd=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' | awk '$2 == "installed" { print $1 }' |
        sort | comm -23 - <(printf '%s\n' "${erlaubt[@]}") | grep -E '^(fonts-|xfonts-)' | tr '\n' ' ' || true)
echo "== frisch: ${#erlaubt[@]} Pakete sichtbar; ausgeblendete Schriftpakete: ${fremd:-keine}"

# ccache keeps its cache where it always does; nothing else of the caller's
# environment is taken away.
PATH="$frisch/bin" FONTCONFIG_FILE="$frisch/fonts.conf" "$@"
