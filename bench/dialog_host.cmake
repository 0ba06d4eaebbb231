# The wx host's cost of a dialog page switch; runs under a display (xvfb-run), without one it
# says so and ends.
add_executable(dialog_host_bench dialog_host.cpp)
target_link_libraries(dialog_host_bench PRIVATE wxhost platform_ui benchmark::benchmark)
set_target_properties(dialog_host_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)

# Price lists of a given size for costing_dialog_open.py.
add_executable(make_price_lists make_price_lists.cpp)
target_link_libraries(make_price_lists PRIVATE veltrano_costing)
set_target_properties(make_price_lists PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
