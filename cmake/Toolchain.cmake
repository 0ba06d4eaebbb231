# Compiler settings shared by every target.

# ccache keyed independently of the checkout's folder: paths under the source root are hashed
# relative to it and the build folder itself is not hashed, so a fresh clone elsewhere on the
# same machine (CI clones into a new folder every run) finds what an earlier build compiled. The
# file and debug paths the objects hold are written relative to the source root for the same
# reason (gdb and the sanitizers' reports then name "doc/Merge.cpp").
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(veltrano_ccache_env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1)
  # The sanitized build's cache in depend mode: a miss runs the compiler alone and takes the
  # headers from its dependency file, instead of running the preprocessor first as well (a
  # second or so of every cold compile); the sloppiness lets it cache the users of the
  # precompiled headers below. (The ordinary build keeps the keys the cache already holds.)
  if(VELTRANO_SANITIZE)
    list(APPEND veltrano_ccache_env CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros)
  endif()
  set(VELTRANO_CCACHE ${CMAKE_COMMAND} -E env ${veltrano_ccache_env} ${CCACHE_PROGRAM})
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
# lld links the sanitized build's 93 programs in half the processor time of ld.bfd
# (the main program 4 s against 8.7 s); the ordinary build keeps the system linker (and its
# stricter order of libraries).
if((VELTRANO_SANITIZE OR VELTRANO_FUZZ) AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  string(REGEX MATCH "^[0-9]+" veltrano_clang_major "${CMAKE_CXX_COMPILER_VERSION}")
  find_program(VELTRANO_LLD NAMES ld.lld-${veltrano_clang_major} ld.lld)
  if(VELTRANO_LLD)
    add_link_options(--ld-path=${VELTRANO_LLD})
  endif()
endif()

# Precompiled headers (the sanitized clang build, where a cold compile costs most): the standard
# headers for every library and program, those and GoogleTest's for every test program, built
# once a flavour of flags (veltrano_precompiled_headers() at the end of the top CMakeLists.txt
# gives them to every target whose flags are the flavour's). Parsing them was about half of
# the processor time of a cold compile there.
option(VELTRANO_PCH "Precompiled standard headers in the sanitized clang build" ON)
set(VELTRANO_USE_PCH OFF)
if(VELTRANO_PCH AND VELTRANO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(VELTRANO_USE_PCH ON)
  # Every compile with the threads' flag, so that the flavours need not differ in it.
  add_compile_options(-pthread)
endif()

# veltrano_plain_code(): the folder's own code (and its subfolders') without the sanitized
# build's optimisation and coverage; the sanitizers themselves stay.
macro(veltrano_plain_code)
  get_directory_property(veltrano_options COMPILE_OPTIONS)
  list(REMOVE_ITEM veltrano_options -O1 -fsanitize=fuzzer-no-link)
  set_directory_properties(PROPERTIES COMPILE_OPTIONS "${veltrano_options}")
endmacro()

# The flavours of precompiled headers: a name, the headers, the compile options of the targets
# that take it (as the folders give them: the top folder's, or those of veltrano_plain_code())
# and the definitions they all carry. The compiler refuses a precompiled header whose flags
# differ from its user's (optimisation, threads, definitions of it), so a target takes one only
# where its options are the flavour's exactly: one with options of its own (the wx host) keeps
# to its own headers.
if(VELTRANO_USE_PCH)
  get_directory_property(veltrano_pch_library_options COMPILE_OPTIONS)
  set(veltrano_pch_plain_options ${veltrano_pch_library_options})
  list(REMOVE_ITEM veltrano_pch_plain_options -O1 -fsanitize=fuzzer-no-link)
  set(veltrano_pch_flavours library plain test)
  set(veltrano_pch_library_headers ${CMAKE_SOURCE_DIR}/cmake/pch/Standard.h)
  set(veltrano_pch_plain_headers ${CMAKE_SOURCE_DIR}/cmake/pch/Standard.h)
  set(veltrano_pch_test_headers ${CMAKE_SOURCE_DIR}/cmake/pch/Standard.h
      ${CMAKE_SOURCE_DIR}/cmake/pch/Test.h)
  set(veltrano_pch_test_options ${veltrano_pch_plain_options})
  # GoogleTest's own definition, which its targets give every test program.
  set(veltrano_pch_test_definitions -DGTEST_HAS_PTHREAD=1)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" veltrano_config)
  separate_arguments(veltrano_pch_flags UNIX_COMMAND
    "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${veltrano_config}} ${CMAKE_CXX20_STANDARD_COMPILE_OPTION}")
  foreach(flavour IN LISTS veltrano_pch_flavours)
    set(out ${CMAKE_BINARY_DIR}/pch/${flavour}.pch)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/pch
      COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/precompile.sh ${out} ${veltrano_pch_${flavour}_headers}
              -- ${CMAKE_CXX_COMPILER} ${veltrano_pch_flags} ${veltrano_pch_${flavour}_options}
              ${veltrano_pch_${flavour}_definitions}
      DEPENDS ${veltrano_pch_${flavour}_headers} ${CMAKE_SOURCE_DIR}/cmake/precompile.sh
              ${CMAKE_CXX_COMPILER}
      DEPFILE ${out}.d
      COMMENT "Precompiling the ${flavour} headers"
      VERBATIM)
    add_custom_target(veltrano_pch_${flavour} DEPENDS ${out})
  endforeach()
endif()

# veltrano_precompiled_headers([folder]): every target of the folder and its subfolders whose
# compile options are those of a flavour above takes its precompiled headers (a test program:
# the test flavour). Called once, at the end of the top CMakeLists.txt.
function(veltrano_precompiled_headers)
  if(NOT VELTRANO_USE_PCH)
    return()
  endif()
  set(dir ${CMAKE_SOURCE_DIR})
  if(ARGC GREATER 0)
    set(dir ${ARGV0})
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(options ${target} COMPILE_OPTIONS)
    get_target_property(links ${target} LINK_LIBRARIES)
    set(flavour "")
    if(options STREQUAL veltrano_pch_library_options)
      set(flavour library)
    elseif(options STREQUAL veltrano_pch_plain_options)
      set(flavour plain)
      if(links MATCHES "(^|;)GTest::(gtest|gmock)(;|$)")
        set(flavour test)
      endif()
    endif()
    if(flavour STREQUAL "")
      continue()
    endif()
    set(pch ${CMAKE_BINARY_DIR}/pch/${flavour}.pch)
    target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${pch}>")
    add_dependencies(${target} veltrano_pch_${flavour})
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
      set_property(SOURCE ${source} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${pch})
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    veltrano_precompiled_headers(${subdir})
  endforeach()
endfunction()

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
#
# ctest starts the program once per test, except in the sanitized build: there a sanitized
# process costs some 0.45 s of processor time before its first test (the sanitizers' start, the
# sixty-odd shared libraries the libraries bring) and most tests take less, so that more than
# two thousand processes were most of the unit tier. There the program runs in shards instead,
# one ctest test each (GoogleTest's GTEST_TOTAL_SHARDS and GTEST_SHARD_INDEX; the test main
# keeps them from the processes the tests start), a shard for every two source files: the same
# tests, each process a temporary folder of its own as before. One test alone runs as
# build-asan/bin/NAME --gtest_filter=Suite.Test.
set(VELTRANO_TEST_SHARDS_DEFAULT OFF)
if(VELTRANO_SANITIZE)
  set(VELTRANO_TEST_SHARDS_DEFAULT ON)
endif()
option(VELTRANO_TEST_SHARDS "ctest runs each test program in shards, not a process per test"
       ${VELTRANO_TEST_SHARDS_DEFAULT})
function(veltrano_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock veltrano_test_main)
  # ctest starts a test program once per test (or shard): a position-dependent one needs none of
  # the hundreds of thousands of start-up relocations that the sanitizers' metadata brings.
  target_link_options(${name} PRIVATE -no-pie)
  if(NOT VELTRANO_TEST_SHARDS)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "VELTRANO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
    return()
  endif()
  list(LENGTH ARG_SOURCES files)
  math(EXPR shards "(${files} + 1) / 2")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(test ${name}.shard-${number}-of-${shards})
    add_test(NAME ${test} COMMAND ${name})
    # A shard holds the time of several tests that each keep within ctest's deadline.
    set_tests_properties(${test} PROPERTIES TIMEOUT 1800
      ENVIRONMENT "VELTRANO_SOURCE_DIR=${CMAKE_SOURCE_DIR};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# veltrano_path_definitions(target FILES ... DEFINITIONS ...): definitions that hold a path of
# this checkout (its source or build folder) on only the sources that read them, so that every
# other source of the target compiles the same in any clone and is found in the compiler cache.
function(veltrano_path_definitions target)
  cmake_parse_arguments(ARG "" "" "FILES;DEFINITIONS" ${ARGN})
  set_source_files_properties(${ARG_FILES} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_DEFINITIONS "${ARG_DEFINITIONS}")
endfunction()
