# make_sheet_set writes resources/runtime/Database/SheetSetDefault.db (committed); run it after
# a change to the built-in sheet table.
add_executable(make_sheet_set ${CMAKE_CURRENT_SOURCE_DIR}/make_sheet_set.cpp)
target_link_libraries(make_sheet_set PRIVATE veltrano_layout)
target_compile_definitions(make_sheet_set PRIVATE VELTRANO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
