# SPDX-License-Identifier: MIT
# Installs KorvalisNet into a fresh prefix and builds the README's example
# twice against the installed copy alone: through its CMake package and
# through its pkg-config file. Both must print what the library in the tree
# computes for the same project.
#
# cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DCXX=... -DLIBDIR=...
#       -DGENERATOR=... -DMAKE_SUM_PROJECT=... [-DFLAGS=...] -P ConsumerTest.cmake

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${status}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

# The example is the first C++ block after the marker in the README.
file(READ ${SOURCE_DIR}/README.md readme)
string(FIND "${readme}" "<!-- KorvalisNet example -->" marker)
if(marker LESS 0)
  message(FATAL_ERROR "README.md has no KorvalisNet example")
endif()
string(SUBSTRING "${readme}" ${marker} -1 readme)
string(REGEX MATCH "```cpp\n([^`]*)```" block "${readme}")
file(WRITE ${WORK_DIR}/example.cpp "${CMAKE_MATCH_1}")

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix --component KorvalisNet)
run(${MAKE_SUM_PROJECT} ${WORK_DIR}/sum.krv)
set(expected "${out}")

run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/embed/tests/consumer -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_CXX_FLAGS=${FLAGS} -DCMAKE_EXE_LINKER_FLAGS=${FLAGS}
    -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DEXAMPLE_SOURCE=${WORK_DIR}/example.cpp)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${WORK_DIR}/build/example ${WORK_DIR}/sum.krv)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the example built through the CMake package printed\n${out}instead of\n${expected}")
endif()

run(${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${WORK_DIR}/prefix/${LIBDIR}/pkgconfig
    pkg-config --cflags --libs KorvalisNet)
separate_arguments(flags UNIX_COMMAND "${out}")
run(${CXX} -std=c++20 ${FLAGS} ${WORK_DIR}/example.cpp ${flags} -o ${WORK_DIR}/example-pc)
run(${WORK_DIR}/example-pc ${WORK_DIR}/sum.krv)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "the example built through pkg-config printed\n${out}instead of\n${expected}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
