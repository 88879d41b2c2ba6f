# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the whole build into a fresh prefix and checks that the prefix
# holds the programs, their data where the programs look for it (beside bin,
# by the same relative path the programs use), the desktop launcher, the
# icons and the project file type. PROBE, a program that prints where the
# programs' lookup finds a file (--print-program-file NAME), is copied into the
# installed bin folder and run from another working folder, as a desktop
# launcher runs the wizard.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DDATA_FROM_BIN=... -DPROBE=... -P InstallTest.cmake

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}${err}")
endif()

cmake_path(APPEND PREFIX bin ${DATA_FROM_BIN} OUTPUT_VARIABLE data)
cmake_path(NORMAL_PATH data)
set(expected bin/wizard bin/korvalis bin/DemoKRV
  share/applications/korvalis.desktop share/mime/packages/korvalis.xml
  share/icons/hicolor/16x16/apps/korvalis.png share/icons/hicolor/256x256/apps/korvalis.png
  share/icons/hicolor/48x48/mimetypes/application-x-korvalis-project.png)
set(data_files 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp 6.bmp 7.bmp Splash.bmp Splash_en.bmp Icons.png Icons32.png About.png
               help/index.html help/61.html help/62.html help/63.html help/64.html help/65.html help/66.html
               help/67.html help/204.html help/help.css help/en/61.html translations/korvalis_en.qm sum.krv)
foreach(name ${data_files})
  file(RELATIVE_PATH relative ${PREFIX} ${data}/${name})
  list(APPEND expected ${relative})
endforeach()
set(missing)
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "the installation in ${PREFIX} lacks: ${missing}")
endif()

# The launcher starts the wizard on the project a file manager hands it, and
# a task bar knows the wizard's window (its class is the application's title)
# as the launcher's.
file(READ ${PREFIX}/share/applications/korvalis.desktop launcher)
foreach(line "Exec=wizard %f" "Icon=korvalis" "MimeType=application/x-korvalis-project;"
             "StartupWMClass=Korvalis Emulator")
  string(FIND "${launcher}" "\n${line}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "korvalis.desktop lacks the line ${line}")
  endif()
endforeach()

# The lookup that the installed programs use finds every file in the data
# folder, from a working folder that holds none of them.
get_filename_component(probe_name ${PROBE} NAME)
file(COPY ${PROBE} DESTINATION ${PREFIX}/bin)
file(MAKE_DIRECTORY ${PREFIX}/home)
foreach(name ${data_files})
  execute_process(COMMAND ${PREFIX}/bin/${probe_name} --print-program-file ${name}
                  WORKING_DIRECTORY ${PREFIX}/home OUTPUT_VARIABLE found RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT found STREQUAL "${data}/${name}")
    message(FATAL_ERROR "the installed programs look for ${name} in '${found}', not in ${data}")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
