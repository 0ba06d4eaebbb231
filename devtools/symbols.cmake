# The default symbol library, drawn with the document writer at every build into the program
# folder's Database/ (bin/Database): the drawings in Symbols/ and the built-in library files of
# both languages.
veltrano_library(veltrano_default_symbols SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DefaultSymbols.cpp
                 DEPS veltrano_doc veltrano_view)
add_executable(make_symbols ${CMAKE_CURRENT_SOURCE_DIR}/make_symbols.cpp)
target_link_libraries(make_symbols PRIVATE veltrano_default_symbols)

set(default_symbols_dst ${CMAKE_BINARY_DIR}/bin/Database)
set(default_symbols_stamp ${CMAKE_CURRENT_BINARY_DIR}/default_symbols.stamp)
add_custom_command(
  OUTPUT ${default_symbols_stamp}
  COMMAND make_symbols ${default_symbols_dst}
  COMMAND ${CMAKE_COMMAND} -E touch ${default_symbols_stamp}
  DEPENDS make_symbols
  COMMENT "Writing the default symbol library into ${default_symbols_dst}"
  VERBATIM)
add_custom_target(veltrano_default_symbol_files ALL DEPENDS ${default_symbols_stamp})
install(DIRECTORY ${default_symbols_dst}/ DESTINATION share/veltrano/Database)
