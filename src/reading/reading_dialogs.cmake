# The reading window's dialogs: question prompt, centering message, hexagram
# picker with its target question, and the seventh-line window.

# What the dialogs decide without a window: the standard library only.
add_library(reading_dialogs_logic STATIC
  ${CMAKE_CURRENT_LIST_DIR}/pick_logic.h
  ${CMAKE_CURRENT_LIST_DIR}/pick_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/seventh_line.h
  ${CMAKE_CURRENT_LIST_DIR}/seventh_line.cpp)
target_include_directories(reading_dialogs_logic PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(reading_dialogs_logic PUBLIC hexagram platform_core)

if(QUILLON_WITH_QT)
  add_library(reading_dialogs STATIC
    ${CMAKE_CURRENT_LIST_DIR}/dialog_place.h
    ${CMAKE_CURRENT_LIST_DIR}/dialog_place.cpp
    ${CMAKE_CURRENT_LIST_DIR}/nusubj.h
    ${CMAKE_CURRENT_LIST_DIR}/nusubj.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hexpick.h
    ${CMAKE_CURRENT_LIST_DIR}/hexpick.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pickmesg.h
    ${CMAKE_CURRENT_LIST_DIR}/pickmesg.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lateral.h
    ${CMAKE_CURRENT_LIST_DIR}/lateral.cpp)
  set_target_properties(reading_dialogs PROPERTIES AUTOMOC ON)
  target_link_libraries(reading_dialogs PUBLIC
    reading_dialogs_logic platform_qt reading_core hexagram shell_core quillon_strings bmp widgets_image)

  # The picker's 64 icons and the target question's picture, under :/picker/.
  set(picker_pictures ${PROJECT_SOURCE_DIR}/resources/pictures/icons/PickedMsg.bmp)
  foreach(n RANGE 1 64)
    list(APPEND picker_pictures ${PROJECT_SOURCE_DIR}/resources/pictures/icons/CH${n}.bmp)
  endforeach()
  qt_add_resources(reading_dialogs "picker_icons"
    PREFIX "/picker"
    BASE ${PROJECT_SOURCE_DIR}/resources/pictures/icons
    FILES ${picker_pictures})
endif()
