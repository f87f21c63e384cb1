// The title reader's keystroke on Windows: key events sent with SendInput, marked as ours.
// Of Window::injectkey it implements: one key event, down or up, for a virtual key code,
// reaching the focused window as if typed, carrying `injectedkeymarker` in its extra information
// so that our own window can recognise the event and drop it. Not implemented: the window's side
// (dropping the marked keys), which belongs to the window's key preview through
// currentkeyinjectedbyus().
#include "platform/win32/com_dispatch.h"
#include "platform/win32/win32_outside.h"

bool injectkeystroke(int keycode, bool up, std::string& error) {
    if (keycode <= 0 || keycode > 254) {
        error = "no key for code " + std::to_string(keycode);
        return false;
    }
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = static_cast<WORD>(keycode);
    input.ki.wScan = 0;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.ki.time = 0;
    input.ki.dwExtraInfo = injectedkeymarker;
    if (SendInput(1, &input, sizeof input) != 1) {
        // Blocked by another program's input (the secure desktop, a higher-integrity window).
        error = "the system did not take the key: " + describefailure(HRESULT_FROM_WIN32(GetLastError()));
        return false;
    }
    return true;
}

bool currentkeyinjectedbyus() { return injectedbyus(GetMessageExtraInfo()); }
