# The Linux platform: its back ends' options and the program's own sources on Linux.
# Each back end has an option, on by default where its Debian packages are found. A build with all
# of them off still has the game, the scripted mode and their tests.
find_package(PkgConfig QUIET)
macro(vantrel_backend name doc)
  set(VANTREL_FOUND_${name} OFF)
  if(PKG_CONFIG_FOUND)
    pkg_check_modules(VANTREL_PROBE_${name} QUIET ${ARGN})
    if(VANTREL_PROBE_${name}_FOUND)
      set(VANTREL_FOUND_${name} ON)
    endif()
  endif()
  option(VANTREL_${name} "${doc}" ${VANTREL_FOUND_${name}})
endmacro()
vantrel_backend(WINDOW "The window front end (SDL2, SDL2_ttf, fontconfig, X11, XTest)" sdl2 SDL2_ttf fontconfig x11 xtst)
vantrel_backend(SPEECHD "The voice on speech-dispatcher" speech-dispatcher)
vantrel_backend(ORCA "The screen-reader link to Orca on D-Bus" dbus-1)
vantrel_backend(MIXER "The sound device on SDL's own audio" sdl2)
option(VANTREL_TERMINAL "The terminal front end (POSIX)" ON)
# The back ends whose tests are built with them (tests/CMakeLists.txt's VANTREL_TESTS_OF_<name>).
set(VANTREL_BACKENDS WINDOW SPEECHD ORCA MIXER TERMINAL)

# The front ends of this system, and where the program finds its devices.
set(VANTREL_PLATFORM_APP_SOURCES src/app/play_linux.cpp src/app/devices.cpp)
# The window and the mixer are modules the program loads when it chooses them (src/platform's
# vantrel_module): the program reaches them through these.
if(VANTREL_WINDOW)
  list(APPEND VANTREL_PLATFORM_APP_SOURCES src/app/window_loaded.cpp)
endif()
if(VANTREL_MIXER)
  list(APPEND VANTREL_PLATFORM_APP_SOURCES src/app/sound_loaded.cpp src/app/prepared_sound.cpp)
endif()
