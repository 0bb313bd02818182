# cmake -DPROGRAMM=exe -DNAME=test -DLISTE=file -DLABEL=l -DUMGEBUNG=a=b;... -DZEIT=s -DKOSTEN=c
#       -DJE=zeile|funktion -P zeilenliste.cmake
# Asks a QtTest executable for its functions and rows (-datatags) and writes
# one ctest entry per row (JE=zeile; per function without rows) or per
# function (JE=funktion) into LISTE, so a long file runs on as many cores as
# it has entries. Each entry runs "exe funktion:zeile" or "exe funktion" in
# a process of its own; initTestCase and cleanupTestCase run in each.
# When the listing fails, LISTE is removed: ctest then runs the whole file
# as one entry, where the fault shows with its output.
cmake_minimum_required(VERSION 3.25)
file(REMOVE "${LISTE}")
# -datatags ends the process from inside QtTest, before the test object's
# destructor: a temporary folder the object made stays behind. So the
# listing makes its temporaries in a folder of its own, removed after it.
set(zwischen "${LISTE}.tmp")
file(REMOVE_RECURSE "${zwischen}")
file(MAKE_DIRECTORY "${zwischen}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "TMPDIR=${zwischen}" "${PROGRAMM}" -datatags
  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE ausgabe ERROR_VARIABLE fehler TIMEOUT 120)
file(REMOVE_RECURSE "${zwischen}")
if(NOT ergebnis EQUAL 0)
  message(WARNING "${NAME}: rows not listed (${ergebnis}), runs as one entry\n${fehler}")
  return()
endif()

# A tag is taken as it stands. A function with a tag that a ctest command
# line cannot carry whole (";", "[", "]" or "\" are list syntax there) or
# with global data runs whole, as one entry. The lines are cut by hand: a
# CMake list would be cut wrongly at such characters too.
set(aufrufe "")
set(ganz "\n")
string(APPEND ausgabe "\n")
string(FIND "${ausgabe}" "\n" ende)
while(ende GREATER_EQUAL 0)
  string(SUBSTRING "${ausgabe}" 0 ${ende} zeile)
  math(EXPR ende "${ende} + 1")
  string(SUBSTRING "${ausgabe}" ${ende} -1 ausgabe)
  string(FIND "${ausgabe}" "\n" ende)
  if(NOT zeile MATCHES "^[^ ]+ ([^ ]+)( (.*))?$")
    continue()
  endif()
  set(funktion "${CMAKE_MATCH_1}")
  set(zeilenname "${CMAKE_MATCH_3}")
  if(zeilenname MATCHES "[];[\\]| __global__ ")
    string(APPEND ganz "${funktion}\n")
    list(APPEND aufrufe "${funktion}")
  elseif(zeilenname STREQUAL "" OR JE STREQUAL "funktion")
    list(APPEND aufrufe "${funktion}")
  else()
    list(APPEND aufrufe "${funktion}:${zeilenname}")
  endif()
endwhile()
set(text "")
set(gesehen "")
foreach(aufruf IN LISTS aufrufe)
  string(REGEX REPLACE ":.*" "" funktion "${aufruf}")
  string(FIND "${ganz}" "\n${funktion}\n" ganze_funktion)
  if(ganze_funktion GREATER_EQUAL 0)
    set(aufruf "${funktion}")
  endif()
  # Rows that share a tag run together under it, once.
  if(aufruf IN_LIST gesehen)
    continue()
  endif()
  list(APPEND gesehen "${aufruf}")
  string(APPEND text
    "add_test([==[${NAME}:${aufruf}]==] [==[${PROGRAMM}]==] [==[${aufruf}]==])\n"
    "set_tests_properties([==[${NAME}:${aufruf}]==] PROPERTIES LABELS ${LABEL}"
    " ENVIRONMENT [==[${UMGEBUNG}]==] TIMEOUT ${ZEIT} COST ${KOSTEN})\n")
endforeach()
if(text STREQUAL "")
  message(WARNING "${NAME}: no rows listed, runs as one entry")
  return()
endif()
file(WRITE "${LISTE}" "${text}")
