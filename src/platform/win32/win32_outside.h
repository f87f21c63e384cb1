// Creating the Windows outside parts that the front end hands to the game: voice, screen-reader
// link, sound device, and the title reader's keystroke.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "contract/sound_device.h"
#include "contract/voice.h"

// Speech channel 0: the SAPI 5 voice, late bound from its ProgID. Nothing is created before open().
std::unique_ptr<Voice> makesapivoice(const std::wstring& progid = L"SAPI.spVOICE");

// Speech channel 3: the JAWS screen reader's automation object, late bound from its ProgID.
std::unique_ptr<ScreenReader> makejawslink(const std::wstring& progid = L"FreedomSci.JawsApi");

// The sound device on the system's DirectSound 8: 50 slots, one static buffer each. `owner` gives
// the main window at open(), for the cooperative level; without one the desktop stands in.
std::unique_ptr<SoundDevice> makedirectsound(std::function<HWND()> owner = {});

// The extra information that marks the key events this program sends itself.
constexpr ULONG_PTR injectedkeymarker = 0x56414E54;  // "VANT"

// Sends one key event (virtual key code, down or up) to the focused window, marked as ours;
// false with the system's description when the system refused it.
bool injectkeystroke(int keycode, bool up, std::string& error);

// Whether a key event carries our marker: pass GetMessageExtraInfo() while handling its message.
constexpr bool injectedbyus(LPARAM extrainfo) { return static_cast<ULONG_PTR>(extrainfo) == injectedkeymarker; }
// The same for the key message being handled now.
bool currentkeyinjectedbyus();
