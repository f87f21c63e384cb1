# The Windows outside parts of the game: the window and its controls with the title reader's
# keystroke, always, and the SAPI voice, the JAWS link and the DirectSound device when their options
# (cmake/platforms/windows.cmake) are on (their tests are in tests/windows/parts).
set(VANTREL_WIN32_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/com_dispatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keystroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_dialogs.cpp)
if(VANTREL_SAPI)
  list(APPEND VANTREL_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/sapi_voice.cpp)
endif()
if(VANTREL_JAWS)
  list(APPEND VANTREL_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/jaws_link.cpp)
endif()
if(VANTREL_DSOUND)
  list(APPEND VANTREL_WIN32_SOURCES ${CMAKE_CURRENT_LIST_DIR}/dsound_sound.cpp ${CMAKE_CURRENT_LIST_DIR}/wave_file.cpp)
endif()
add_library(vantrel_win32 STATIC ${VANTREL_WIN32_SOURCES})
# COM and the window calls; DirectSound is loaded at run time, so a machine without it still
# starts (and says so).
target_link_libraries(vantrel_win32 PUBLIC vantrel_core PRIVATE ole32 oleaut32 uuid user32 gdi32)
set_property(GLOBAL APPEND PROPERTY VANTREL_PLATFORM_LIBS vantrel_win32)
