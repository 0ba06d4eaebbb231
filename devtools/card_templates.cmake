# The project card templates of the default database, written with the document writer from
# their text sources (cards/templates/*.txt) at every build into the program folder's
# Database/ProjCards/.
add_executable(make_card_templates ${CMAKE_CURRENT_SOURCE_DIR}/make_card_templates.cpp)
target_link_libraries(make_card_templates PRIVATE veltrano_cards)

file(GLOB card_template_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/cards/templates/*.txt)
set(card_templates_dst ${CMAKE_BINARY_DIR}/bin/Database/ProjCards)
set(card_templates_stamp ${CMAKE_CURRENT_BINARY_DIR}/card_templates.stamp)
add_custom_command(
  OUTPUT ${card_templates_stamp}
  COMMAND make_card_templates ${card_templates_dst} ${card_template_sources}
  COMMAND ${CMAKE_COMMAND} -E touch ${card_templates_stamp}
  DEPENDS make_card_templates ${card_template_sources}
  COMMENT "Writing the project card templates into ${card_templates_dst}"
  VERBATIM)
add_custom_target(veltrano_card_template_files ALL DEPENDS ${card_templates_stamp})
install(DIRECTORY ${card_templates_dst}/ DESTINATION share/veltrano/Database/ProjCards)
