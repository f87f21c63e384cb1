# The Windows outside parts of the game: the window and its controls, the SAPI voice, the JAWS
# link, the title reader's keystroke and the DirectSound device, with their tests under Wine.
add_library(vantrel_win32 STATIC
  ${CMAKE_CURRENT_LIST_DIR}/com_dispatch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sapi_voice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/jaws_link.cpp
  ${CMAKE_CURRENT_LIST_DIR}/keystroke.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dsound_sound.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wave_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_dialogs.cpp)
# COM and the window calls; DirectSound is loaded at run time, so a machine without it still
# starts (and says so).
target_link_libraries(vantrel_win32 PUBLIC vantrel_core PRIVATE ole32 oleaut32 uuid user32 gdi32)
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
  # Wine's sound goes to ALSA, which the sound tests configure: a PulseAudio server is never found.
  set(wine WINEPREFIX=${prefix} PULSE_SERVER=unix:${CMAKE_BINARY_DIR}/no-pulse-server)

  # The stand-in voice and screen reader, registered in that prefix before their tests run.
  add_library(vantrel_standins SHARED ${tests}/standins.cpp ${tests}/standins.def)
  set_target_properties(vantrel_standins PROPERTIES PREFIX "")
  target_link_libraries(vantrel_standins PRIVATE ole32 oleaut32 uuid)
  add_test(NAME win32_standins_registered
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-standins ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:vantrel_standins>)
  set_tests_properties(win32_standins_registered PROPERTIES ENVIRONMENT "${wine}" FIXTURES_SETUP win32_standins)

  add_executable(vantrel_win32_speech_tests ${tests}/speech_test.cpp ${tests}/game_speech_test.cpp)
  target_link_libraries(vantrel_win32_speech_tests PRIVATE vantrel_win32 vantrel_memory gtest gtest_main)
  add_dependencies(vantrel_win32_speech_tests vantrel_standins)
  gtest_discover_tests(vantrel_win32_speech_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX win32.)

  # Sound: Wine's ALSA output written to a file (through `plug`, as 48000 Hz 16-bit stereo), and an
  # ALSA with no device at all. The capture tests share that one file, so they run one at a time.
  set(audio ${CMAKE_BINARY_DIR}/win32-audio)
  file(MAKE_DIRECTORY ${audio})
  # The system's own definitions first: the file plugin reads its defaults from them.
  file(WRITE ${audio}/capture.conf
    "</usr/share/alsa/alsa.conf>\n"
    "pcm.!default { type plug slave { pcm \"vantrelcapture\" format S16_LE rate 48000 channels 2 } }\n"
    "pcm.vantrelcapture { type file slave.pcm \"vantrelnull\" file \"${audio}/capture.raw\" format \"raw\" }\n"
    "pcm.vantrelnull { type null }\n")
  file(WRITE ${audio}/none.conf "pcm.!default { type hw card 97 }\n")
  add_executable(vantrel_win32_sound_tests ${tests}/sound_test.cpp)
  target_link_libraries(vantrel_win32_sound_tests PRIVATE vantrel_win32 gtest gtest_main)
  gtest_discover_tests(vantrel_win32_sound_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX win32.)
  add_executable(vantrel_win32_nosound_tests ${tests}/nosound_test.cpp)
  target_link_libraries(vantrel_win32_nosound_tests PRIVATE vantrel_win32 gtest gtest_main)
  gtest_discover_tests(vantrel_win32_nosound_tests DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES TEST_PREFIX win32.)

  add_executable(vantrel_win32_keystroke_tests ${tests}/keystroke_test.cpp)
  target_link_libraries(vantrel_win32_keystroke_tests PRIVATE vantrel_win32 gtest gtest_main user32)
  # A window needs a display: the program runs as one test on an Xvfb of its own, in a prefix of
  # its own whose Wine ends with it.
  add_test(NAME win32_keystroke
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-xvfb ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:vantrel_win32_keystroke_tests>)
  set_tests_properties(win32_keystroke PROPERTIES ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-window
    RESOURCE_LOCK win32_window TIMEOUT 300)

  # The window's own parts, on an Xvfb of its own like the keystroke.
  add_executable(vantrel_win32_window_tests ${tests}/window_test.cpp)
  target_link_libraries(vantrel_win32_window_tests PRIVATE vantrel_win32 gtest gtest_main user32)
  add_test(NAME win32_window_parts
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-xvfb ${CMAKE_CROSSCOMPILING_EMULATOR}
      $<TARGET_FILE:vantrel_win32_window_tests>)
  set_tests_properties(win32_window_parts PROPERTIES ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-window
    RESOURCE_LOCK win32_window TIMEOUT 300)

  # The program itself in its window, played with real keys and read back through its controls by a
  # probe of ours, in a prefix of its own with the stand-ins registered in it.
  add_executable(vantrel_win32_probe ${tests}/window_probe.cpp)
  target_link_libraries(vantrel_win32_probe PRIVATE user32 ole32 oleaut32 uuid)
  add_test(NAME win32_window_plays
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-xvfb --run ${CMAKE_CROSSCOMPILING_EMULATOR}
      ${tests}/window_play.sh ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:vantrel>
      $<TARGET_FILE:vantrel_win32_probe> $<TARGET_FILE:vantrel_standins> ${CMAKE_BINARY_DIR}/sounds)
  set_tests_properties(win32_window_plays PROPERTIES ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-play
    RESOURCE_LOCK win32_window TIMEOUT 600)
  # The same play with the program and sounds of the player's zip, unpacked.
  add_test(NAME win32_package_window_plays
    COMMAND ${PROJECT_SOURCE_DIR}/tools/win32-xvfb --run ${CMAKE_CROSSCOMPILING_EMULATOR}
      ${PROJECT_SOURCE_DIR}/tests/windows/package_window_plays.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR}
      ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:vantrel_win32_probe> $<TARGET_FILE:vantrel_standins>)
  set_tests_properties(win32_package_window_plays PROPERTIES ENVIRONMENT WINEPREFIX=${CMAKE_BINARY_DIR}/wine-play
    RESOURCE_LOCK win32_window TIMEOUT 600)

  # gtest_discover_tests keeps only the first item of a list-valued property, so the discovered
  # tests get theirs from a file that CTest reads after the lists of discovered tests.
  set(properties ${CMAKE_BINARY_DIR}/win32_test_properties.cmake)
  file(WRITE ${properties} "")
  foreach(target speech sound nosound)
    set(environment "${wine}")
    set(more "")
    if(target STREQUAL "sound")
      list(APPEND environment ALSA_CONFIG_PATH=${audio}/capture.conf VANTREL_CAPTURE=${audio}/capture.raw)
      set(more "RESOURCE_LOCK win32_capture")
    elseif(target STREQUAL "nosound")
      list(APPEND environment ALSA_CONFIG_PATH=${audio}/none.conf)
    endif()
    file(APPEND ${properties}
      "if(vantrel_win32_${target}_tests_TESTS)\n"
      "  set_tests_properties(\${vantrel_win32_${target}_tests_TESTS} PROPERTIES\n"
      "    ENVIRONMENT \"${environment}\" FIXTURES_REQUIRED win32_standins ${more})\n"
      "endif()\n")
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vantrel_win32_backend_tests)
