# The 3-D pictures of the catalogue models that the cards show, drawn at every build (not
# committed) into the program folder's Database/Pictures/.
add_executable(make_card_pictures ${CMAKE_CURRENT_SOURCE_DIR}/make_card_pictures.cpp)
target_link_libraries(make_card_pictures PRIVATE veltrano_cards)

set(card_pictures_dst ${CMAKE_BINARY_DIR}/bin/Database)
set(card_pictures_stamp ${CMAKE_CURRENT_BINARY_DIR}/card_pictures.stamp)
add_custom_command(
  OUTPUT ${card_pictures_stamp}
  COMMAND make_card_pictures ${card_pictures_dst}
  COMMAND ${CMAKE_COMMAND} -E touch ${card_pictures_stamp}
  DEPENDS make_card_pictures
  COMMENT "Drawing the cards' 3-D model pictures into ${card_pictures_dst}/Pictures"
  VERBATIM)
add_custom_target(veltrano_card_picture_files ALL DEPENDS ${card_pictures_stamp})
install(DIRECTORY ${card_pictures_dst}/Pictures/ DESTINATION share/veltrano/Database/Pictures)
