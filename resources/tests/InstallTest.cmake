# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the whole build into a fresh prefix and checks that the prefix
# holds the programs, their data where the programs look for it (beside bin,
# by the same relative path the programs use), the desktop launcher, the
# icons and the project file type.
#
# cmake -DBUILD_DIR=... -DPREFIX=... -DDATA_FROM_BIN=... -P InstallTest.cmake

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
foreach(name 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp 6.bmp 7.bmp Splash.bmp Icons.png Icons32.png About.png
             help/index.html help/61.html help/62.html help/63.html help/64.html help/65.html help/66.html
             help/67.html help/204.html help/help.css)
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
file(REMOVE_RECURSE ${PREFIX})
