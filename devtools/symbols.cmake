# make_symbols writes resources/runtime/Database/Symbols/ (committed); run it after a change
# to the drawings or the file writer.
add_executable(make_symbols ${CMAKE_CURRENT_SOURCE_DIR}/make_symbols.cpp)
target_link_libraries(make_symbols PRIVATE veltrano_doc)
target_compile_definitions(make_symbols PRIVATE VELTRANO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
