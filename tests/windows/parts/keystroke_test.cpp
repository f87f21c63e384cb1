// The title reader's keystroke under Wine: Control, Shift and T sent with SendInput reach our own
// focused window marked as ours, and a key of the player's is not taken for one of them.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/win32_outside.h"

namespace {

// Sends keystrokes to a focused window of the test's own and checks what the thread's message loop
// receives. Keys go out through injectkeystroke or, unmarked, through keybd_event, and wait in the
// queue until keys() takes them out. Each becomes a Key holding message, code and whose it is, so
// that a whole sequence compares with one equality. Two further tests need no window: they try the
// marker check and the refusal of codes directly.
struct Key {
    UINT message;
    WPARAM code;
    bool ours;
    bool operator==(const Key&) const = default;
};

// Lets a failed comparison print readable keys: whatever is not a key-up message is printed as
// "down".
std::ostream& operator<<(std::ostream& out, const Key& k) {
    return out << (k.message == WM_KEYUP || k.message == WM_SYSKEYUP ? "up " : "down ") << k.code
               << (k.ours ? " ours" : " the player's");
}

LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcW(window, message, w, l);
}

class OwnWindow : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSW c{};
        c.lpfnWndProc = procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.lpszClassName = L"VantrelKeystrokeTest";
        RegisterClassW(&c);
        window = CreateWindowExW(0, c.lpszClassName, L"Vantrel", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200,
                                 nullptr, nullptr, c.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        // Sent input goes to whichever window has the keyboard focus, so without these two calls
        // the keys could end up elsewhere.
        SetForegroundWindow(window);
        SetFocus(window);
    }
    void TearDown() override {
        if (window) DestroyWindow(window);
    }

    // The key messages that reach the message loop, as the window's key preview sees them, until
    // `count` have come or ten seconds have passed.
    std::vector<Key> keys(size_t count) {
        std::vector<Key> got;
        // GetMessageW blocks while the queue is empty; this timer's message wakes it, so a lost
        // key ends in a short list and not in a hang.
        const UINT_PTR timer = SetTimer(nullptr, 0, 10000, nullptr);
        MSG message;
        while (got.size() < count && GetMessageW(&message, nullptr, 0, 0) > 0) {
            if (message.message == WM_TIMER && message.wParam == timer) break;
            // Character messages lie inside the key range but are no key going down or up, and
            // would upset the count.
            if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST &&
                message.message != WM_CHAR && message.message != WM_SYSCHAR)
                got.push_back({message.message == WM_SYSKEYDOWN ? WM_KEYDOWN
                               : message.message == WM_SYSKEYUP ? WM_KEYUP
                                                                 : message.message,
                               message.wParam, currentkeyinjectedbyus()});
            DispatchMessageW(&message);
        }
        KillTimer(nullptr, timer);
        return got;
    }
    HWND window = nullptr;
};

TEST_F(OwnWindow, ControlShiftTArriveMarkedAsOurs) {
    std::string error;
    // All three go down before the first comes up, so T (84) arrives while Control (17) and Shift
    // (16) are held.
    for (int code : {17, 16, 84}) ASSERT_TRUE(injectkeystroke(code, false, error)) << error;
    for (int code : {17, 16, 84}) ASSERT_TRUE(injectkeystroke(code, true, error)) << error;
    // A key of the player's: sent without our marker.
    keybd_event(VK_F5, 0, 0, 0);
    keybd_event(VK_F5, 0, KEYEVENTF_KEYUP, 0);
    // Eight messages: three keys down, the same three up, then F5 down and up.
    EXPECT_EQ(keys(8), (std::vector<Key>{{WM_KEYDOWN, 17, true},
                                         {WM_KEYDOWN, 16, true},
                                         {WM_KEYDOWN, 84, true},
                                         {WM_KEYUP, 17, true},
                                         {WM_KEYUP, 16, true},
                                         {WM_KEYUP, 84, true},
                                         {WM_KEYDOWN, VK_F5, false},
                                         {WM_KEYUP, VK_F5, false}}));
}

TEST(Keystroke, MarkerIsRecognisedAndNothingElse) {
    EXPECT_TRUE(injectedbyus(static_cast<LPARAM>(injectedkeymarker)));
    // The marker's neighbour and -1, which has every bit set, show that the whole value is
    // compared and not just some bits of it.
    for (LPARAM other : {LPARAM(0), LPARAM(1), LPARAM(injectedkeymarker + 1), LPARAM(-1)})
        EXPECT_FALSE(injectedbyus(other)) << other;
}

TEST(Keystroke, CodesThatAreNoKeyAreRefused) {
    // Values on both sides of the range of virtual key codes, which runs from 1 to 254.
    for (int code : {0, -1, 255, 1000}) {
        std::string error;
        EXPECT_FALSE(injectkeystroke(code, false, error));
        EXPECT_EQ(error, "no key for code " + std::to_string(code));
    }
}

}  // namespace
