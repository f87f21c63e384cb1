// The title reader's keystroke on Windows: sending a key event marked as ours, and knowing it when it
// comes back.
#pragma once

#include <windows.h>

#include <string>

// The extra information that marks the key events this program sends itself.
constexpr ULONG_PTR injectedkeymarker = 0x56414E54;  // "VANT"

// Sends one key event (virtual key code, down or up) to the focused window, marked as ours;
// false with the system's description when the system refused it.
bool injectkeystroke(int keycode, bool up, std::string& error);

// Whether a key event carries our marker: pass GetMessageExtraInfo() while handling its message.
constexpr bool injectedbyus(LPARAM extrainfo) { return static_cast<ULONG_PTR>(extrainfo) == injectedkeymarker; }
// The same for the key message being handled now.
bool currentkeyinjectedbyus();
