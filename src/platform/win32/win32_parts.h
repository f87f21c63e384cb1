// The Windows outside parts as the program makes them: voice, screen-reader link and sound device.
#pragma once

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
// the main window's handle (an HWND) at open(), for the cooperative level; without one the desktop
// stands in.
std::unique_ptr<SoundDevice> makedirectsound(std::function<void*()> owner = {});
