# The pallet calculator's card templates and sample logo, written with the document writer at
# every build into the program folder's Database/ (bin/Database).
veltrano_library(corvesta_default_cards SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PalletCards.cpp
                 DEPS veltrano_doc platform_gfx platform_io)
add_executable(make_pallet_cards ${CMAKE_CURRENT_SOURCE_DIR}/make_pallet_cards.cpp)
target_link_libraries(make_pallet_cards PRIVATE corvesta_default_cards)

set(pallet_cards_dst ${CMAKE_BINARY_DIR}/bin/Database)
set(pallet_cards_stamp ${CMAKE_CURRENT_BINARY_DIR}/pallet_cards.stamp)
add_custom_command(
  OUTPUT ${pallet_cards_stamp}
  COMMAND make_pallet_cards ${pallet_cards_dst}
  COMMAND ${CMAKE_COMMAND} -E touch ${pallet_cards_stamp}
  DEPENDS make_pallet_cards
  COMMENT "Writing the pallet card templates into ${pallet_cards_dst}"
  VERBATIM)
add_custom_target(corvesta_pallet_card_files ALL DEPENDS ${pallet_cards_stamp})
