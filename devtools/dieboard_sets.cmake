# The built-in dieboard presets, written at every change of their text sources into the program
# folder's Database/ (bin/Database).
add_executable(make_dieboard_sets ${CMAKE_CURRENT_SOURCE_DIR}/make_dieboard_sets.cpp)
target_link_libraries(make_dieboard_sets PRIVATE veltrano_die)

set(dieboard_sets_src ${CMAKE_SOURCE_DIR}/die/presets)
set(dieboard_sets_dst ${CMAKE_BINARY_DIR}/bin/Database)
add_custom_command(
  OUTPUT ${dieboard_sets_dst}/DieboardsetDefault.db ${dieboard_sets_dst}/DieboardRotarysetDefault.db
  COMMAND make_dieboard_sets ${dieboard_sets_src} ${dieboard_sets_dst}
  DEPENDS make_dieboard_sets ${dieboard_sets_src}/DieboardsetDefault.txt
          ${dieboard_sets_src}/DieboardRotarysetDefault.txt
  COMMENT "Writing the built-in dieboard presets into ${dieboard_sets_dst}"
  VERBATIM)
add_custom_target(veltrano_dieboard_sets ALL
  DEPENDS ${dieboard_sets_dst}/DieboardsetDefault.db ${dieboard_sets_dst}/DieboardRotarysetDefault.db)
