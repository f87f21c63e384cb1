# The Windows platform: its back ends and the program's own sources on Windows.
# The window with its controls and the title reader's keystroke is what every Windows program has;
# the voice, the screen-reader link and the sound device each have an option, on by default, and a
# build without one has its stand-in from src/platform/absent (never there, or silent). They need
# nothing beyond the system's own DLLs, so none is looked for.
set(VANTREL_WIN32 ON)
option(VANTREL_SAPI "The voice on SAPI 5" ON)
option(VANTREL_JAWS "The screen-reader link to JAWS" ON)
option(VANTREL_DSOUND "The sound device on DirectSound" ON)
# Their tests are programs of their own under Wine (tests/windows/parts), not a list of the core's suite.
set(VANTREL_BACKENDS)

# The front ends of this system. The manifest makes the ANSI code page UTF-8, so that the command
# line arrives as UTF-8.
enable_language(RC)
set(VANTREL_PLATFORM_APP_SOURCES src/app/play_windows.cpp src/app/vantrel.rc)
