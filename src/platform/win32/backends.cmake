# The Windows outside parts of the game: the SAPI voice, the JAWS link, the title reader's
# keystroke and the DirectSound device, with their tests under Wine.
add_library(vantrel_win32 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/com_dispatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sapi_voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jaws_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keystroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsound_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave_file.cpp)
# DirectSound is loaded at run time: a machine without it still starts (and says so).
target_link_libraries(vantrel_win32 PUBLIC vantrel_core PRIVATE ole32 oleaut32 uuid user32)
set_property(GLOBAL APPEND PROPERTY VANTREL_PLATFORM_LIBS vantrel_win32)

# The tests need GoogleTest, which the tests' own folder builds: they are made once the whole
# project is configured.
function(vantrel_win32_backend_tests)
  if(NOT BUILD_TESTING OR NOT TARGET gtest OR NOT CMAKE_CROSSCOMPILING_EMULATOR)
    return()
  endif()
  include(GoogleTest)
  set(tests ${PROJECT_SOURCE_DIR}/tests/win32)
  # A Wine prefix of the tests' own, so that the stand-ins registered over the voice's ProgID
  # reach no other program.
  set(prefix ${CMAKE_BINARY_DIR}/wine-backends)
  set(wine WINEPREFIX=${prefix} "WINEDLLOVERRIDES=mscoree,mshtml=;winedbg.exe=d;winepulse.drv=d")

  # The stand-in voice and screen reader, registered in that prefix before their tests run.
  add_library(vantrel_standins SHARED ${tests}/standins.cpp ${tests}/standins.def)
  set_target_properties(vantrel_standins PROPERTIES PREFIX "")
  target_link_libraries(vantrel_standins PRIVATE ole32 oleaut32 uuid)
  add_test(NAME win32_standins_registered
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-standins ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:vantrel_standins>)
  set_tests_properties(win32_standins_registered PROPERTIES ENVIRONMENT "${wine}" FIXTURES_SETUP win32_standins)

  add_executable(vantrel_win32_speech_tests ${tests}/speech_test.cpp)
  target_link_libraries(vantrel_win32_speech_tests PRIVATE vantrel_win32 gtest gtest_main)
  add_dependencies(vantrel_win32_speech_tests vantrel_standins)
  gtest_discover_tests(vantrel_win32_speech_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX win32.
    PROPERTIES ENVIRONMENT "${wine}" FIXTURES_REQUIRED win32_standins)
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vantrel_win32_backend_tests)
