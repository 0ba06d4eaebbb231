# Compiler settings shared by every target.

# ccache keyed independently of the checkout's folder: paths under the source root are hashed
# relative to it and the build folder itself is not hashed, so a fresh clone elsewhere on the
# same machine (CI clones into a new folder every run) finds what an earlier build compiled. The
# file and debug paths the objects hold are written relative to the source root for the same
# reason (gdb and the sanitizers' reports then name "doc/Merge.cpp").
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(VELTRANO_CCACHE ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
      ${CCACHE_PROGRAM})
  set(CMAKE_C_COMPILER_LAUNCHER ${VELTRANO_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VELTRANO_CCACHE})
endif()
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

add_compile_options(-Wall -Wextra)
if(VELTRANO_WERROR)
  add_compile_options(-Werror)
endif()

# The sanitized build keeps line tables only (all its reports need) and optimises the libraries
# a little (-O1 keeps the reports' stacks readable and runs the sweeps several times faster than
# -O0). With VELTRANO_FUZZ as well (clang), it is also the fuzz build: every library is
# instrumented for coverage too, the tests and programs link as usual (the sanitizer runtime
# answers the coverage hooks with nothing) and only the fuzz targets link the fuzzer's own main,
# so one build serves the test tiers and the fuzz targets. The tests' and benchmarks' own code
# is compiled without either (veltrano_plain_code): their large tables and test bodies cost
# four times as long to compile at -O1 with coverage, and the time they run is the libraries'.
if(VELTRANO_SANITIZE OR VELTRANO_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined -gline-tables-only)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELTRANO_SANITIZE)
  add_compile_options(-O1)
endif()
if(VELTRANO_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# veltrano_plain_code(): the folder's own code (and its subfolders') without the sanitized
# build's optimisation and coverage; the sanitizers themselves stay.
macro(veltrano_plain_code)
  get_directory_property(veltrano_options COMPILE_OPTIONS)
  list(REMOVE_ITEM veltrano_options -O1 -fsanitize=fuzzer-no-link)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${veltrano_options}")
endmacro()

# veltrano_library(name [SOURCES ...] DEPS ...): the static library of one folder. Without
# SOURCES it takes every .cpp file of the folder.
function(veltrano_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# veltrano_test(name [SOURCES ...] DEPS ...): one GoogleTest program, registered with ctest,
# with the main of tests/testmain (a temporary folder per process). Without SOURCES it takes
# every .cpp file of the folder.
function(veltrano_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock veltrano_test_main)
  # ctest starts a test program once per test: a position-dependent one needs none of the
  # hundreds of thousands of start-up relocations that the sanitizers' metadata brings.
  target_link_options(${name} PRIVATE -no-pie)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "VELTRANO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# veltrano_path_definitions(target FILES ... DEFINITIONS ...): definitions that hold a path of
# this checkout (its source or build folder) on only the sources that read them, so that every
# other source of the target compiles the same in any clone and is found in the compiler cache.
function(veltrano_path_definitions target)
  cmake_parse_arguments(ARG "" "" "FILES;DEFINITIONS" ${ARGN})
  set_source_files_properties(${ARG_FILES} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS "${ARG_DEFINITIONS}")
endfunction()
