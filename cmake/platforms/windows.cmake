# The Windows platform: its back ends and the program's own sources on Windows.
# The Win32 parts (the window and its controls, the SAPI voice, the JAWS link, the title reader's
# keystroke and the DirectSound device) are one library that the Windows program always has: its
# window hands the others their window, so none of them is left out alone.
set(VANTREL_WIN32 ON)
# Their tests are programs of their own under Wine (tests/win32), not a list of the core's suite.
set(VANTREL_BACKENDS)

# The front ends of this system. The manifest makes the ANSI code page UTF-8, so that the command
# line arrives as UTF-8.
enable_language(RC)
set(VANTREL_PLATFORM_APP_SOURCES src/app/play_windows.cpp src/app/vantrel.rc)
