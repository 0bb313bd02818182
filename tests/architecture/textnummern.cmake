cmake_minimum_required(VERSION 3.21)

# Fails when code names a text by its number rather than by its name in
# src/core/model/texte.h (test_texte holds each name to the string table, so
# a text the code names is one the table has):
# - a number as the text of a function that takes one (LadeText, the runs'
#   joins, the windows' helpers below), or as the text of a field's row;
# - a run written as numbers (Textlauf{1220, 1224});
# - a name of a file's own for a number that it then shows as a text
#   (constexpr int kTitel = 1300; ... LadeText(kTitel)), or for a named
#   text (constexpr int kTitel = text::ZeitenTitel);
# - a number computed from a name (text::Fertig + 1);
# and an entry of a run or of an array of names picked beyond its end
# (text::KeineGueltigenDaten[5]). WURZEL: the clone; its src/, tools/,
# tests/, bench/ and fuzz/ are read. The string table's own test names
# entries by number on purpose (it tests the table, not the code's texts):
# only its picks are checked. Comments and string literals do not count.
# FAELLE=ON: WURZEL is a small tree of the rule's own cases
# (textfaelle.cmake), too small for the checks that the clone was read.

# The functions that take a text: every argument of theirs that is a
# number of 10 or more is one (levels and counts stay below), or, where a
# place follows the name, the argument at that place alone (the last one
# of a call with fewer).
set(textfunktionen LadeText TexteVerbinden TexteZeilenweise fensterTitel grundText Sendeanzeige
    leitungsFehlerBox meldungKorrigiert codeZeilen EditorFenster:2 textKnopf:2 rahmen:2 LeerHinweis:2
    leitungsfehler:2)
# Members of a table's rows that hold a text.
set(textglieder "text|bezeichnung|fehlt|werte")

set(ALLE "${WURZEL}/src" "${WURZEL}/tools" "${WURZEL}/tests" "${WURZEL}/bench" "${WURZEL}/fuzz")
set(NAMEN "${WURZEL}/src/core/model/texte.h")
set(fehler "")
set(bezeichner "[A-Za-z_][A-Za-z0-9_]*")

# How many entries each run and array of names holds.
set(gelesen OFF)
file(STRINGS "${NAMEN}" zeilen REGEX "^inline constexpr (Textlauf|int) ")
foreach(zeile IN LISTS zeilen)
    if(zeile MATCHES "^inline constexpr Textlauf (${bezeichner}){([0-9]+), ([0-9]+)};$")
        math(EXPR n "${CMAKE_MATCH_3} - ${CMAKE_MATCH_2} + 1")
        set(umfang_${CMAKE_MATCH_1} ${n})
        set(gelesen ON)
    elseif(zeile MATCHES "^inline constexpr int (${bezeichner})\\[\\] = {([0-9, ]+)};$")
        set(name ${CMAKE_MATCH_1})
        string(REGEX MATCHALL "[0-9]+" nummern "${CMAKE_MATCH_2}")
        list(LENGTH nummern n)
        set(umfang_${name} ${n})
        set(gelesen ON)
    endif()
endforeach()
if(NOT gelesen)
    message(FATAL_ERROR "no runs of texts read from ${NAMEN}")
endif()

# A file's code without its comments, string and character literals (each
# becomes a blank, so what stands around them stays apart).
function(code_lesen datei ergebnis)
    file(READ "${datei}" inhalt)
    string(REGEX REPLACE
        "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)+'|/\\*([^*]|\\*+[^*/])*\\*+/|//[^\n]*"
        " " inhalt "${inhalt}")
    set(${ergebnis} "${inhalt}" PARENT_SCOPE)
endfunction()

function(melden datei was)
    file(RELATIVE_PATH rel "${WURZEL}" "${datei}")
    string(REGEX REPLACE "[ \t\n]+" " " was "${was}")
    set(fehler "${fehler}${rel}: ${was}\n" PARENT_SCOPE)
endfunction()

# The numbers of 10 or more in an expression, beside the picks ([...]) and
# the names (which may hold digits).
function(zahlen ausdruck ergebnis)
    string(REGEX REPLACE "\\[[^]]*\\]" "[]" ausdruck "${ausdruck}")
    string(REGEX REPLACE "${bezeichner}" "x" ausdruck "${ausdruck}")
    string(REGEX MATCHALL "[0-9]+" alle "${ausdruck}")
    set(gross "")
    foreach(z IN LISTS alle)
        if(z GREATER_EQUAL 10)
            list(APPEND gross ${z})
        endif()
    endforeach()
    set(${ergebnis} "${gross}" PARENT_SCOPE)
endfunction()

# An argument list with up to three levels of parentheses inside.
set(a "[^()]")
set(klammern "\\((${a}|\\((${a}|\\(${a}*\\))*\\))*\\)")
set(namen "")
foreach(f IN LISTS textfunktionen)
    string(REPLACE ":" ";" f "${f}")
    list(GET f 0 name)
    list(APPEND namen ${name})
    list(LENGTH f n)
    if(n EQUAL 2)
        list(GET f 1 textstelle_${name})
    endif()
endforeach()
list(JOIN namen "|" funktionen)

set(alleDateien "")
foreach(ordner IN LISTS ALLE)
    file(GLOB_RECURSE d "${ordner}/*.h" "${ordner}/*.cpp")
    list(APPEND alleDateien ${d})
endforeach()
set(dateien "")
foreach(datei IN LISTS alleDateien)
    file(RELATIVE_PATH rel "${WURZEL}" "${datei}")
    if(NOT rel STREQUAL "src/core/model/texte.h" AND NOT rel STREQUAL "tests/core/model/test_stringtabelle.cpp")
        list(APPEND dateien "${datei}")
    endif()
endforeach()
list(LENGTH dateien anzahl)
if(anzahl LESS 300 AND NOT FAELLE)
    message(FATAL_ERROR "only ${anzahl} files of code found in ${WURZEL}")
endif()

set(aufrufe 0)
foreach(datei IN LISTS dateien)
    code_lesen("${datei}" code)

    # Names this file gives to numbers of 10 or more (a constant, a
    # variable, a member set in a row, an array of numbers).
    set(eigene "")
    string(REGEX MATCHALL "(${bezeichner})[ \t\n]*=[ \t\n]*[0-9]+" zuweisungen "${code}")
    foreach(z IN LISTS zuweisungen)
        if(z MATCHES "^(${bezeichner})[ \t\n]*=[ \t\n]*([0-9]+)$" AND CMAKE_MATCH_2 GREATER_EQUAL 10)
            list(APPEND eigene ${CMAKE_MATCH_1})
        endif()
    endforeach()
    string(REGEX MATCHALL "(${bezeichner})[ \t\n]*\\[[^]]*\\][ \t\n]*=?[ \t\n]*{[ \t\n]*[0-9]+" felder "${code}")
    foreach(z IN LISTS felder)
        string(REGEX MATCH "^${bezeichner}" name "${z}")
        list(APPEND eigene ${name})
    endforeach()

    # The calls of the functions that take a text.
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(${funktionen})[ \t\n]*\\(" kopf "${code}")
    string(REGEX MATCHALL "(^|[^A-Za-z0-9_])(${funktionen})[ \t\n]*${klammern}" rufe "${code}")
    list(LENGTH kopf k)
    list(LENGTH rufe r)
    math(EXPR aufrufe "${aufrufe} + ${r}")
    if(NOT k EQUAL r)
        melden("${datei}" "a call of a text function with parentheses nested deeper than this check reads")
    endif()
    foreach(ruf IN LISTS rufe)
        string(REGEX REPLACE "^[^A-Za-z_]" "" ruf "${ruf}")
        string(REGEX MATCH "^${bezeichner}" funktion "${ruf}")
        string(REGEX REPLACE "^${bezeichner}[ \t\n]*\\((.*)\\)$" "\\1" argumente "${ruf}")
        if(DEFINED textstelle_${funktion})
            # Only the argument at that place: the nested ones folded.
            set(flach "${argumente}")
            set(vorher "")
            while(NOT flach STREQUAL vorher)
                set(vorher "${flach}")
                string(REGEX REPLACE "\\([^()]*\\)|{[^{}]*}" "_" flach "${flach}")
            endwhile()
            string(REPLACE "," ";" teile "${flach}")
            math(EXPR i "${textstelle_${funktion}} - 1")
            list(LENGTH teile n)
            if(n EQUAL 0)
                set(argumente "")
            else()
                if(i GREATER_EQUAL n)
                    # A call with fewer arguments (a member of the same
                    # name that takes the text alone): its last one.
                    math(EXPR i "${n} - 1")
                endif()
                list(GET teile ${i} argumente)
            endif()
        endif()
        zahlen("${argumente}" nummern)
        if(nummern)
            melden("${datei}" "text ${nummern} by number: ${ruf}")
        elseif(argumente MATCHES "^[ \t\n]*[0-9]+[ \t\n]*$")
            melden("${datei}" "a text by number: ${ruf}")
        endif()
        string(REGEX REPLACE "\\[[^]]*\\]" "[]" ohnePick "${argumente}")
        foreach(name IN LISTS eigene)
            if(ohnePick MATCHES "(^|[^A-Za-z0-9_.>])${name}([^A-Za-z0-9_]|$)")
                melden("${datei}" "${name} is this file's own name for a number it shows as a text: ${ruf}")
            endif()
        endforeach()
    endforeach()

    # A row's text as a number.
    string(REGEX MATCHALL "\\.(${textglieder})[ \t\n]*=[ \t\n]*{?[ \t\n]*[0-9]+" glieder "${code}")
    foreach(g IN LISTS glieder)
        zahlen("${g}" nummern)
        if(nummern)
            melden("${datei}" "a row's text by number: ${g}")
        endif()
    endforeach()

    # A run written as numbers.
    string(REGEX MATCHALL "Textlauf[ \t\n]*(${bezeichner})?[ \t\n]*=?[ \t\n]*[{(][ \t\n]*[0-9][^;]*" laeufe "${code}")
    foreach(l IN LISTS laeufe)
        melden("${datei}" "a run of texts by numbers: ${l}")
    endforeach()

    # A file's own name for a named text.
    string(REGEX MATCHALL "(constexpr|const)[^;=(){}]*[ \t\n*&](${bezeichner})[ \t\n]*(=|{)[ \t\n]*(tad::)?text::${bezeichner}[ \t\n]*[;,}]"
        aliase "${code}")
    foreach(al IN LISTS aliase)
        melden("${datei}" "a name of this file's own for a named text: ${al}")
    endforeach()

    # A number computed from a name.
    string(REGEX MATCHALL "text::${bezeichner}(\\[[^]]*\\])?(\\.von|\\.bis)?[ \t\n]*[-+][^-+=>]" rechnung "${code}")
    foreach(r IN LISTS rechnung)
        melden("${datei}" "a text's number computed from another's: ${r}")
    endforeach()
endforeach()
if(aufrufe LESS 500 AND NOT FAELLE)
    message(FATAL_ERROR "only ${aufrufe} calls of the text functions found in ${WURZEL}")
endif()

# Picks beyond the end of a run or an array.
set(picks 0)
foreach(datei IN LISTS alleDateien)
    file(STRINGS "${datei}" zeilen REGEX "text::${bezeichner}\\[")
    if(NOT zeilen)
        continue()
    endif()
    code_lesen("${datei}" code)
    string(REGEX MATCHALL "text::${bezeichner}\\[[ \t\n]*[0-9]+[ \t\n]*\\]" treffer "${code}")
    foreach(t IN LISTS treffer)
        string(REGEX MATCH "text::(${bezeichner})\\[[ \t\n]*([0-9]+)" _ "${t}")
        set(name ${CMAKE_MATCH_1})
        set(stelle ${CMAKE_MATCH_2})
        math(EXPR picks "${picks} + 1")
        if(NOT DEFINED umfang_${name})
            melden("${datei}" "text::${name} is no run and no array: ${t}")
        elseif(NOT stelle LESS umfang_${name})
            melden("${datei}" "text::${name} holds ${umfang_${name}} entries: ${t}")
        endif()
    endforeach()
endforeach()

if(fehler)
    message(FATAL_ERROR "Texts named by number, not by their name in src/core/model/texte.h:\n${fehler}")
endif()
message(STATUS "${anzahl} files, ${aufrufe} calls of the text functions, ${picks} picks of runs: every text by its name")
