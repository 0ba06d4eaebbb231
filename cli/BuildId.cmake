# Writes the header naming the build veltrano-cli --version tells: the commit of the source
# tree (with "-modified" when it has changes not committed) and its date. Run at every build;
# the header changes only when the commit does, so nothing else is compiled again.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                RESULT_VARIABLE failed)
if(failed OR commit STREQUAL "")
  set(commit "unknown")
  set(date "")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" diff --quiet HEAD -- RESULT_VARIABLE dirty
                  ERROR_QUIET)
  if(dirty)
    set(commit "${commit}-modified")
  endif()
  execute_process(COMMAND git -C "${SOURCE_DIR}" log -1 --format=%cs
                  OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
set(text "#pragma once\n// Made by cli/BuildId.cmake at the build.\n#define VELTRANO_BUILD_COMMIT \"${commit}\"\n#define VELTRANO_BUILD_DATE \"${date}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
else()
  set(old "")
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
