# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a text marked in the programs' sources has no finished
# translation, listing every such text with its context. lupdate, run with the
# options of the update_translations target, brings a copy of each catalogue
# up to date with the sources, so a text that was never collected shows up as
# well as one left unfinished or empty; the catalogues themselves stay as
# they are.
#
# cmake -DLUPDATE=... -DOPTIONS=OPTION|OPTION|... -DCATALOGUES=FILE.ts|... -DSOURCE_DIR=... -DWORK_DIR=...
#       -P TranslationsTest.cmake

cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" options "${OPTIONS}")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")

# A text of the catalogue as it reads in the sources.
function(plain_text text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(failures "")
foreach(catalogue ${catalogues})
  cmake_path(GET catalogue FILENAME name)
  set(copy ${WORK_DIR}/${name})
  file(COPY_FILE ${catalogue} ${copy})
  execute_process(COMMAND ${LUPDATE} -silent ${options} -ts ${copy} WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed (${status}):\n${out}${err}")
  endif()

  file(READ ${copy} rest)
  set(context "")
  set(count 0)
  while(TRUE)
    string(FIND "${rest}" "<message" at)
    if(at EQUAL -1)
      break()
    endif()
    # A context's name comes before its first message.
    string(SUBSTRING "${rest}" 0 ${at} before)
    if(before MATCHES "<name>([^<]*)</name>")
      set(context "${CMAKE_MATCH_1}")
    endif()
    string(FIND "${rest}" "</message>" end)
    math(EXPR length "${end} - ${at}")
    string(SUBSTRING "${rest}" ${at} ${length} entry)
    math(EXPR end "${end} + 10")
    string(SUBSTRING "${rest}" ${end} -1 rest)
    math(EXPR count "${count} + 1")

    string(REGEX MATCH "<source>([^<]*)</source>" ignored "${entry}")
    plain_text("${CMAKE_MATCH_1}" source)
    if(entry MATCHES "<translation[^>]* type=\"([a-z]+)\"")
      set(problem "${CMAKE_MATCH_1}")
    elseif(NOT entry MATCHES "<translation"
           OR entry MATCHES "<translation[^>]*/>|<translation[^>]*></translation>"
           OR entry MATCHES "<numerusform[^>]*/>|<numerusform[^>]*></numerusform>")
      set(problem "empty")
    else()
      continue()
    endif()
    string(APPEND failures "\n  ${name}, ${context} (${problem}): \"${source}\"")
  endwhile()
  if(count EQUAL 0)
    message(FATAL_ERROR "${name} holds no texts after lupdate:\n${out}${err}")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "Texts without a finished translation (cmake --build build --target update_translations "
                      "collects them; then translate them in the catalogue):${failures}")
endif()
