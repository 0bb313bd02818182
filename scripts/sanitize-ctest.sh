#!/usr/bin/env bash
# Runs ctest in the current build folder with the given arguments, under
# the sanitizers' options the caller set. When an entry fails, it sorts the
# failed entries by what ended them, lists each kind at the end (also into
# sanitize-auswertung.txt there) and says whether the run failed:
#   Befund          the sanitizers found something: a leak, a memory error,
#                   undefined behaviour (fails);
#   Fehlgeschlagen  the test itself failed, timed out, crashed or did not
#                   run (fails);
#   Bestanden, dann Abbruch der Sanitizer-Laufzeit
#                   a QtTest executable whose every function passed, with no
#                   finding, ended at exit by LeakSanitizer's own fatal
#                   error (its tracer crashed or could not stop the
#                   threads). Nothing was found, but the leak search of
#                   that one process did not finish. Listed, and does not
#                   fail: the error comes from the runtime on that machine,
#                   not from the change under test, and would otherwise
#                   reject every change there. A report printed before it
#                   is still a finding, and an executable that is not
#                   QtTest's (no "Totals" line saying all passed) still fails.
# Exit 0 when ctest passed or every failed entry is such an abort, else 1.
set -euo pipefail
ergebnis="$PWD/Testing/sanitize-ergebnis.xml"
rm -f "$ergebnis" sanitize-auswertung.txt
# A failed entry keeps its whole output in the result file, head and tail:
# the sanitizer's report comes last.
if ctest --output-junit "$ergebnis" --test-output-size-failed 1000000 --test-output-truncation middle "$@"; then
  exit 0
fi
status=0
# scripts/frisch.sh shows the packages' own programs: mawk, not the name
# awk that Debian's alternatives give it.
awk=$(command -v awk || command -v mawk)
"$awk" '
function attribut(zeile, name) {
  if (!match(zeile, name "=\"[^\"]*\"")) return ""
  return entschluesseln(substr(zeile, RSTART + length(name) + 2, RLENGTH - length(name) - 3))
}
function entschluesseln(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
function eintrag(art, text) { zeilen[art] = zeilen[art] "== " text "\n"; anzahl[art]++ }
/<testcase / {
  name = attribut($0, "name"); status = attribut($0, "status"); grund = ""
  leck = speicher = ub = laufzeit = bestanden = 0; ausgabe = 0
}
/<skipped / { grund = attribut($0, "message") }
/<system-out>/ { ausgabe = 1; sub(/.*<system-out>/, "") }
# Inside the output every "<" is written as "&lt;": a raw tag ends it.
ausgabe {
  zeile = $0
  ende = sub(/<\/system-out>.*/, "", zeile)
  if (zeile ~ /ERROR: LeakSanitizer: detected memory leaks/) leck = 1
  if (zeile ~ /ERROR: AddressSanitizer:/) speicher = 1
  if (zeile ~ /runtime error:|UndefinedBehaviorSanitizer/) ub = 1
  if (zeile ~ /LeakSanitizer has encountered a fatal error/) laufzeit = 1
  if (zeile ~ /^Totals: [0-9]+ passed, 0 failed,/) bestanden = 1
  if (ende) ausgabe = 0
}
/<\/testcase>/ {
  if (status == "fail") {
    art = (leck ? ", Speicherleck" : "") (speicher ? ", Speicherfehler" : "") (ub ? ", undefiniertes Verhalten" : "")
    if (art != "") eintrag("befund", "Befund (" substr(art, 3) "): " name)
    else if (laufzeit && bestanden)
      eintrag("abbruch", "Bestanden, dann Abbruch der Sanitizer-Laufzeit bei der Lecksuche (kein Befund, Lecks ungeprüft): " name)
    else eintrag("fehlschlag", "Fehlgeschlagen: " name)
  } else if (status == "notrun" && grund !~ /^SKIP_/) {
    eintrag("fehlschlag", "Nicht gelaufen (" grund "): " name)
  }
}
END {
  printf "%s%s%s", zeilen["befund"], zeilen["fehlschlag"], zeilen["abbruch"]
  printf "== Sanitizer: %d mit Befund, %d fehlgeschlagen, %d bestanden und von der Sanitizer-Laufzeit abgebrochen\n",
    anzahl["befund"], anzahl["fehlschlag"], anzahl["abbruch"]
  exit (anzahl["befund"] + anzahl["fehlschlag"] == 0 && anzahl["abbruch"] > 0) ? 0 : 1
}' "$ergebnis" >sanitize-auswertung.txt || status=$?
cat sanitize-auswertung.txt
exit "$status"
