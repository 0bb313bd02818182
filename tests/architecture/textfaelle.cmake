cmake_minimum_required(VERSION 3.21)

# The cases of the two rules of the texts (textnummern.cmake, texte.cmake):
# each puts one piece of code or one line of the names, the table or the
# ranges into a small tree of its own below ORDNER and runs the rule on it,
# which must fail naming what it found, or pass.

set(fehler "")
set(faelle 0)

# The names of a small tree: a text, a run, an array.
set(namen [=[#pragma once
namespace tad {
namespace text {
// 10-40 common buttons
inline constexpr int Fertig = 10;
inline constexpr int Abbruch = 20;
// 8000-8190 communication messages
inline constexpr Textlauf KeineGueltigenDaten{8001, 8005};
// 2500-2950 text report
inline constexpr int Modi[] = {2810, 2815};
} // namespace text
} // namespace tad
]=])
set(tabelle "10\t\"Fertig\"\n20\t\"Abbruch\"\n8001\t\"a\"\n8002\t\"b\"\n8003\t\"c\"\n8004\t\"d\"\n8005\t\"e\"\n2810\t\"x\"\n2815\t\"y\"\n")
set(bereiche "| Numbers | Texts of |\n|---|---|\n| 10-40 | common buttons |\n| 2500-2950 | text report |\n| 8000-8190 | communication messages |\n")

function(baum)
    file(REMOVE_RECURSE "${ORDNER}/baum")
    file(WRITE "${ORDNER}/baum/src/core/model/texte.h" "${namen}")
    file(WRITE "${ORDNER}/baum/resources/strings/de.txt" "${tabelle}")
    file(WRITE "${ORDNER}/baum/CONTRIBUTING.md" "${bereiche}")
endfunction()

# One case: its name, FAIL or PASS, the words the failure must contain,
# and the rule's run (a command line of cmake).
function(pruefen name erwartet muster)
    execute_process(COMMAND ${CMAKE_COMMAND} -DFAELLE=ON ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE aus)
    math(EXPR n "${faelle} + 1")
    set(faelle ${n} PARENT_SCOPE)
    string(REGEX REPLACE "[ \t\n]+" " " aus "${aus}")
    if(erwartet STREQUAL "FAIL")
        string(FIND "${aus}" "${muster}" stelle)
        if(rc EQUAL 0 OR stelle EQUAL -1)
            set(fehler "${fehler}${name}: should fail with \"${muster}\", gave ${rc}: ${aus}\n" PARENT_SCOPE)
        endif()
    elseif(NOT rc EQUAL 0)
        set(fehler "${fehler}${name}: should pass, gave ${rc}: ${aus}\n" PARENT_SCOPE)
    endif()
endfunction()

# A piece of code in the file datei of the tree, and textnummern.cmake on it.
function(code name erwartet muster datei inhalt)
    baum()
    file(WRITE "${ORDNER}/baum/${datei}" "${inhalt}\n")
    pruefen("${name}" ${erwartet} "${muster}" -DWURZEL=${ORDNER}/baum -P ${REGELN}/textnummern.cmake)
    set(fehler "${fehler}" PARENT_SCOPE)
    set(faelle ${faelle} PARENT_SCOPE)
endfunction()

set(c src/gui/fenster.cpp)
code("a name" PASS "" ${c} [=[QString a() { return LadeText(text::Fertig) + LadeText(text::Modi[1]); }]=])
code("a number" FAIL "text 2695 by number: LadeText(2695)" ${c} [=[QString a() { return LadeText(2695); }]=])
code("a number on the next line" FAIL "text 2695 by number" ${c} [=[QString a() { return LadeText(
    2695); }]=])
code("a number among names" FAIL "text 20 by number" ${c} [=[QString a(bool b) { return LadeText(b ? text::Fertig : 20); }]=])
code("a run by numbers" FAIL "text 1220;1224 by number" ${c} [=[QString a() { return TexteVerbinden(1220, 1224); }]=])
code("a Textlauf of numbers" FAIL "a run of texts by numbers" ${c} [=[constexpr Textlauf kHinweis{1220, 1224};]=])
code("a file's own name" FAIL "kTitel is this file's own name for a number" ${c} [=[constexpr int kTitel = 1300;
QString a() { return LadeText(kTitel); }]=])
code("a file's own name in a list" FAIL "kTitel is this file's own name" ${c} [=[constexpr int kA = 5, kTitel = 1300;
QString a() { return LadeText(kTitel); }]=])
code("an array of numbers" FAIL "kKopf is this file's own name" ${c} [=[const int kKopf[] = {4640, 4641};
QString a(int i) { return LadeText(kKopf[i]); }]=])
code("a file's own name for a name" FAIL "a name of this file's own for a named text" ${c} [=[constexpr int kTitel = text::Fertig;]=])
code("computed from a name" FAIL "a text's number computed from another's" ${c} [=[QString a() { return LadeText(text::Fertig + 1); }]=])
code("a pick beyond a run" FAIL "text::KeineGueltigenDaten holds 5 entries" ${c} [=[QString a() { return LadeText(text::KeineGueltigenDaten[5]); }]=])
code("the last pick of a run" PASS "" ${c} [=[QString a() { return LadeText(text::KeineGueltigenDaten[4]); }]=])
code("a pick beyond an array" FAIL "text::Modi holds 2 entries" ${c} [=[QString a() { return LadeText(text::Modi[2]); }]=])
code("a pick of a single text" FAIL "text::Fertig is no run and no array" ${c} [=[QString a() { return LadeText(text::Fertig[0]); }]=])
code("a row's text by number" FAIL "a row's text by number: .text = 1300" ${c} [=[const Feld f{.text = 1300};]=])
code("a row's help topic" PASS "" ${c} [=[const Feld f{.text = text::Fertig, .hilfe = 1100};]=])
code("a dialog's title by number" FAIL "text 1300 by number" ${c} [=[X::X() : EditorFenster(QStringLiteral("x"), 1300, kHilfe) {}]=])
code("a dialog's help topic" PASS "" ${c} [=[X::X() : EditorFenster(QStringLiteral("x"), text::Fertig, 240) {}]=])
code("a window helper" FAIL "text 10 by number" ${c} [=[QPushButton *k() { return textKnopf(QStringLiteral("x"), 10, nullptr); }]=])
code("a member that takes the text alone" FAIL "text 8151 by number" ${c} [=[bool f(Bedienung &b) { return b.leitungsfehler(8151); }]=])
code("a number beside the text" PASS "" ${c} [=[QString a() { return LadeText(text::Fertig).arg(1234); }]=])
code("a small count in a choice" PASS "" ${c} [=[QString a(int n) { return LadeText(n == 1 ? text::Fertig : text::Abbruch); }]=])
code("in a comment" PASS "" ${c} [=[// LadeText(2695) was the old way
/* and TexteVerbinden(1220, 1224) */]=])
code("in a string" PASS "" ${c} [=[const char *s = "LadeText(2695)";]=])
code("nested too deep to read" FAIL "nested deeper than this check reads" ${c} [=[QString a() { return LadeText(f(g(h(i(1))))); }]=])
code("a number in a test" FAIL "tests/core/link/test_x.cpp: text 1941 by number" tests/core/link/test_x.cpp
    [=[void f() { QVERIFY(!LadeText(1941).isEmpty()); }]=])
code("a number in the string table's own test" PASS "" tests/core/model/test_stringtabelle.cpp
    [=[void f() { QVERIFY(!LadeText(1941).isEmpty()); }]=])
code("a pick in the string table's own test" FAIL "holds 5 entries" tests/core/model/test_stringtabelle.cpp
    [=[void f() { LadeText(text::KeineGueltigenDaten[7]); }]=])

# A change of the names, the table or the ranges, and texte.cmake on it.
function(namen name erwartet muster)
    pruefen("${name}" ${erwartet} "${muster}" -DNAMEN=${ORDNER}/baum/src/core/model/texte.h
        -DTABELLE=${ORDNER}/baum/resources/strings/de.txt -DRANGES=${ORDNER}/baum/CONTRIBUTING.md -P ${REGELN}/texte.cmake)
    set(fehler "${fehler}" PARENT_SCOPE)
    set(faelle ${faelle} PARENT_SCOPE)
endfunction()

baum()
namen("names, table and ranges agree" PASS "")
set(urnamen "${namen}")
string(REPLACE "= 20;" "= 20;\ninline constexpr int Neu = 30;" namen "${urnamen}")
baum()
namen("a name the table lacks" FAIL "text::Neu: the string table has no entry 30")
string(REPLACE "= 20;" "= 20;\ninline constexpr int Nochmal = 10;" namen "${urnamen}")
baum()
namen("a number named twice" FAIL "text::Nochmal: entry 10 is named text::Fertig already")
string(REPLACE "= 20;" "= 20;\ninline constexpr int Modi = 8001;" namen "${urnamen}")
baum()
namen("a name given twice" FAIL "text::Modi is named twice")
string(REPLACE "= 20;" "= 20;\ninline constexpr int Verirrt = 2810;" namen "${urnamen}")
baum()
namen("a name outside its group" FAIL "text::Verirrt: 2810 is outside the range of its group (10-40)")
string(REPLACE "{8001, 8005}" "{8001, 8006}" namen "${urnamen}")
baum()
namen("a run beyond the table" FAIL "text::KeineGueltigenDaten: the string table has no entry 8006")
string(REPLACE "// 10-40 " "// 10-50 " namen "${urnamen}")
baum()
namen("a group that is no range" FAIL "the group 10-50 is no range of")
set(namen "${urnamen}")
set(urtabelle "${tabelle}")
string(APPEND tabelle "9995\t\"z\"\n")
baum()
namen("an entry in no range" FAIL "entry 9995 of the string table is in no range of")
set(tabelle "${urtabelle}")
string(APPEND bereiche "| 8100-8200 | more messages |\n")
baum()
namen("overlapping ranges" FAIL "the ranges 8000-8190 and 8100-8200 overlap")

file(REMOVE_RECURSE "${ORDNER}/baum")
if(fehler)
    message(FATAL_ERROR "The rules of the texts missed cases:\n${fehler}")
endif()
message(STATUS "${faelle} cases of the rules of the texts")
