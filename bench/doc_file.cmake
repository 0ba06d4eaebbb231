# Its own main: the program also runs as the fresh process that one benchmark starts.
add_executable(doc_file_bench doc_file.cpp)
target_link_libraries(doc_file_bench PRIVATE veltrano_doc benchmark::benchmark)
set_target_properties(doc_file_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
