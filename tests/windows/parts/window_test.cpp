// The Win32 window on its own under Wine: its native controls follow the game's changes, every key
// goes to the game through the message loop whatever control has the focus (and no control moves
// by itself), keys the program sent itself are dropped, the pass over pending events leaves keys
// for the loop, the pause timer ticks, drawing waits for the window's paint, a clipped text stays
// in its rectangle, the title keeps any letters, the text-input dialog hands its keys and typing to
// the game's dialog reading, each list and box is named by a hidden label before it, and a running
// screen reader gets a focused box's reading keys through the box itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/com_dispatch.h"
#include "platform/win32/win32_outside.h"
#include "platform/win32/win32_window.h"

namespace {

class Events : public WindowEvents {
public:
    std::vector<std::pair<int, int>> keys;
    std::vector<int> clicks;
    int ticks = 0;
    std::vector<std::string> read;
    std::function<void()> onkey;  // the game's answer to a key
    void keypress(int keycode, int shift) override {
        keys.emplace_back(keycode, shift);
        if (onkey) onkey();
    }
    void buttonclick(int button) override { clicks.push_back(button); }
    void timertick() override { ticks++; }
    void repaint() override {}
    void activate() override {}
    void readaloud(const std::string& text) override { read.push_back(text); }
    bool boxreads = false;  // the focused box reads with the arrows, as the game says
    bool boxreadingkey(int keycode) const override { return boxreads && (keycode == VK_DOWN || keycode == VK_UP); }
};

// The system's flag that a screen reader runs, set for this process while it lives.
class ScreenReaderRunning {
public:
    explicit ScreenReaderRunning(bool on) { SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr, 0); }
    ~ScreenReaderRunning() { SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0); }
    ScreenReaderRunning(const ScreenReaderRunning&) = delete;
    ScreenReaderRunning& operator=(const ScreenReaderRunning&) = delete;
};

// The static text just before a control in the window's order, which a screen reader names it by.
std::wstring labelof(HWND control) {
    HWND before = GetWindow(control, GW_HWNDPREV);
    wchar_t kind[64] = {};
    if (!before || !GetClassNameW(before, kind, 64) || lstrcmpiW(kind, L"Static") != 0) return L"(no label)";
    if (IsWindowVisible(before)) return L"(a label that shows)";
    const int length = GetWindowTextLengthW(before);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(before, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

DWORD caretof(HWND box) {
    DWORD from = 0, to = 0;
    SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return to;
}

std::wstring textof(HWND control) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(control, text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

std::vector<std::wstring> linesof(HWND list) {
    std::vector<std::wstring> lines;
    const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; i++) {
        std::wstring line(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
        line.resize(line.size() - 1);
        lines.push_back(line);
    }
    return lines;
}

int selectionof(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); }

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.open(error)) << error;
        window.connect(&events);
        window.show();
        list2 = GetDlgItem(window.handle(), Win32Window::firstlist + 1);
        log = GetDlgItem(window.handle(), Win32Window::firstbox);
        ASSERT_NE(list2, nullptr);
        ASSERT_NE(log, nullptr);
    }
    // Handles messages until the game has `count` keys, for up to ten seconds.
    void stepuntil(size_t count) {
        const ULONGLONG deadline = GetTickCount64() + 10000;
        const UINT_PTR wake = SetTimer(nullptr, 0, 100, nullptr);  // so that a missing key cannot block
        while (events.keys.size() < count && GetTickCount64() < deadline) window.step();
        KillTimer(nullptr, wake);
    }
    Win32Window window;
    Events events;
    HWND list2 = nullptr, log = nullptr;
};

TEST_F(GameWindow, ListsFollowEveryChangeAndKeepTheGamesSelection) {
    ListBox list;
    list.watch(&window, Control::List2);
    list.additem("Move");
    list.additem("Kick Jörg");
    list.select(1);
    EXPECT_EQ(linesof(list2), (std::vector<std::wstring>{L"Move", L"Kick J\u00f6rg"}));
    EXPECT_EQ(selectionof(list2), 1);
    list.inserttop("Юля");
    EXPECT_EQ(linesof(list2), (std::vector<std::wstring>{L"\u042e\u043b\u044f", L"Move", L"Kick J\u00f6rg"}));
    EXPECT_EQ(selectionof(list2), 1);  // the game's line 1, not the line that moved down
    list.clear();
    EXPECT_TRUE(linesof(list2).empty());
    EXPECT_EQ(selectionof(list2), -1);
}

TEST_F(GameWindow, ALinePutOnTopOfTheLogGoesAboveTheRest) {
    BoxText text;
    text.watch(&window, Control::Summarylabel);
    text = "A happened.\r\nThen more.";
    EXPECT_EQ(textof(log), L"A happened.\r\nThen more.");
    text.addtop("Jörg followed.");
    EXPECT_EQ(textof(log), L"J\u00f6rg followed.\r\nA happened.\r\nThen more.");
    window.textchanged(Control::Command3, "Robin");
    EXPECT_EQ(textof(GetDlgItem(window.handle(), Win32Window::firstbutton + 2)), L"Robin");
}

// Each line put on top would move the box's whole text: an action's lines go in with one write,
// however long the log has grown, and the box then holds the whole log.
TEST_F(GameWindow, TheLogBoxHoldsTheWholeLogAfterManyTurnsWrittenOnceAnAction) {
    BoxText text;
    text.watch(&window, Control::Summarylabel);
    text = "The mission began.";
    int turn = 0;
    events.onkey = [&] {
        turn++;
        for (int line = 0; line < 40; line++)
            text.addtop("Turn " + std::to_string(turn) + ": J\u00f6rg moved " + std::to_string(line) + ".");
    };
    for (size_t action = 1; action <= 150; action++) {
        const int before = window.boxwrites(Focus::Summarylabel);
        PostMessageW(window.handle(), WM_KEYDOWN, 'E', 1);
        stepuntil(action);
        ASSERT_EQ(events.keys.size(), action);
        ASSERT_EQ(window.boxwrites(Focus::Summarylabel) - before, 1) << "action " << action;
    }
    EXPECT_EQ(textof(log), widen(text.str()));
    EXPECT_EQ(text.lines().size(), 150u * 40u + 1u);
    // Asked in the middle of an action, the box gives the lines put on top so far too.
    text.addtop("Robin fled.");
    EXPECT_EQ(textof(log).substr(0, 13), L"Robin fled.\r\n");
}

TEST_F(GameWindow, EveryKeyGoesToTheGameAndTheFocusedListDoesNotMoveByItself) {
    ListBox list;
    list.watch(&window, Control::List2);
    list.additem("Move");
    list.additem("Dive");
    window.focuschanged(Focus::List2);
    EXPECT_EQ(GetFocus(), list2);
    PostMessageW(list2, WM_KEYDOWN, VK_DOWN, 1);
    PostMessageW(list2, WM_KEYDOWN, VK_TAB, 1);
    stepuntil(2);
    EXPECT_EQ(events.keys, (std::vector<std::pair<int, int>>{{VK_DOWN, 0}, {VK_TAB, 0}}));
    EXPECT_EQ(selectionof(list2), -1);
    EXPECT_EQ(GetFocus(), list2);
}

TEST_F(GameWindow, ThePassOverPendingEventsLeavesKeysForTheLoop) {
    PostMessageW(window.handle(), WM_KEYDOWN, VK_F5, 1);
    window.doevents();
    EXPECT_TRUE(events.keys.empty());
    stepuntil(1);
    EXPECT_EQ(events.keys, (std::vector<std::pair<int, int>>{{VK_F5, 0}}));
}

TEST_F(GameWindow, KeysTheProgramSentItselfAreDroppedThePlayersArrive) {
    SetForegroundWindow(window.handle());
    SetFocus(window.handle());
    std::string error;
    ASSERT_TRUE(injectkeystroke(VK_F6, false, error)) << error;
    ASSERT_TRUE(injectkeystroke(VK_F6, true, error)) << error;
    keybd_event(VK_F7, 0, 0, 0);
    keybd_event(VK_F7, 0, KEYEVENTF_KEYUP, 0);
    stepuntil(1);
    EXPECT_EQ(events.keys, (std::vector<std::pair<int, int>>{{VK_F7, 0}}));
    EXPECT_FALSE(window.injectkey(VK_F6, false));  // it never comes back to the game
    window.injectkey(VK_F6, true);
}

TEST_F(GameWindow, ThePauseTimerTicksOnceForEachSetting) {
    window.settimer(true, 20);
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (events.ticks == 0 && GetTickCount64() < deadline) window.doevents();
    EXPECT_EQ(events.ticks, 1);
}

TEST_F(GameWindow, DrawingIsShownOnlyOnceTheWindowPaints) {
    const auto shown = [this] {
        HDC screen = GetDC(window.handle());
        const COLORREF pixel = GetPixel(screen, 15, 205);
        ReleaseDC(window.handle(), screen);
        return pixel;
    };
    window.setcolor(0xFF0000);
    window.fillrect(10, 200, 20, 210);
    // The key's answer goes to speech before this: nothing is drawn yet.
    EXPECT_NE(shown(), RGB(255, 0, 0));
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (shown() != RGB(255, 0, 0) && GetTickCount64() < deadline) window.doevents();
    EXPECT_EQ(shown(), RGB(255, 0, 0));
}

// The window's picture as shown, from its top-left corner, as 0xBBGGRR pixels row by row.
std::vector<COLORREF> shownpixels(HWND w, int width, int height) {
    HDC screen = GetDC(w);
    HDC copy = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    std::vector<COLORREF> out;
    if (bitmap && bits) {
        HGDIOBJ before = SelectObject(copy, bitmap);
        BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        for (int i = 0; i < width * height; i++) {
            const DWORD p = pixels[i];  // blue, green, red, unused
            out.push_back(RGB((p >> 16) & 255, (p >> 8) & 255, p & 255));
        }
        SelectObject(copy, before);
        DeleteObject(bitmap);
    }
    DeleteDC(copy);
    ReleaseDC(w, screen);
    return out;
}

// A clipped text is drawn only inside its rectangle: a long name on a tile leaves the next tile's
// pixels as they were.
TEST_F(GameWindow, AClippedTextLeavesEveryPixelOutsideItsRectangleUntouched) {
    constexpr int width = 320, height = 60;
    window.setcolor(0x0000FF);
    window.fillrect(0, 0, width - 1, height - 1);
    window.setfont("MS Sans Serif", 8, false);
    window.setcolor(0xFFFFFF);
    window.cliptext(11, 11, 109, 49);
    window.text(15, 20, "Henchman Bartholomew the Unusually Long (16)");
    window.unclip();
    const ULONGLONG deadline = GetTickCount64() + 10000;
    std::vector<COLORREF> shown = shownpixels(window.handle(), width, height);
    while ((shown.empty() || shown[0] != RGB(0, 0, 255)) && GetTickCount64() < deadline) {
        window.doevents();
        shown = shownpixels(window.handle(), width, height);
    }
    ASSERT_EQ(shown.size(), static_cast<size_t>(width * height));
    ASSERT_EQ(shown[0], RGB(0, 0, 255));
    int inside = 0, outside = 0;
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const bool in = x >= 11 && x <= 109 && y >= 11 && y <= 49;
            (in ? inside : outside) += shown[static_cast<size_t>(y * width + x)] != RGB(0, 0, 255);
        }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
}

TEST_F(GameWindow, TheTitleKeepsAnyLetters) {
    window.settitle("Jörg's turn.  Юля");
    EXPECT_EQ(textof(window.handle()), L"J\u00f6rg's turn.  \u042e\u043b\u044f");
    EXPECT_EQ(window.title(), "Jörg's turn.  Юля");
}

TEST_F(GameWindow, TheTextInputDialogHandsItsTypingToTheGame) {
    SetForegroundWindow(window.handle());
    // Typed before the dialog opens, the keys wait in the queue for it.
    keybd_event('W', 0, 0, 0);
    keybd_event('W', 0, KEYEVENTF_KEYUP, 0);
    keybd_event(VK_RETURN, 0, 0, 0);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
    EXPECT_EQ(window.inputbox("Enter N S E W to choose your direction.", "Choose direction"), "w");
    EXPECT_EQ(events.read, (std::vector<std::string>{"Enter N S E W to choose your direction.", "w"}));
    EXPECT_TRUE(events.keys.empty());
}

}  // namespace

namespace {

TEST_F(GameWindow, EachListAndBoxIsNamedByAHiddenLabelJustBeforeIt) {
    const std::vector<std::pair<int, std::wstring>> names = {{Win32Window::firstlist, L"Message log"},
                                                             {Win32Window::firstlist + 1, L"Options"},
                                                             {Win32Window::firstlist + 2, L"Enemy plans"},
                                                             {Win32Window::firstbox, L"Turn log"},
                                                             {Win32Window::firstbox + 1, L"Story"}};
    for (const auto& [id, name] : names) EXPECT_EQ(labelof(GetDlgItem(window.handle(), id)), name) << id;
    // A box shown on top of the other controls keeps its label just before it.
    TextBox story;
    for (Focus box : {Focus::storylabel, Focus::Summarylabel}) {
        window.boxshown(box, story);
        const int id = box == Focus::storylabel ? Win32Window::firstbox + 1 : Win32Window::firstbox;
        EXPECT_EQ(labelof(GetDlgItem(window.handle(), id)), box == Focus::storylabel ? L"Story" : L"Turn log");
        window.boxhidden(box);
    }
}

// With a screen reader, the focused box's reading keys go to the box itself, whose caret moves, and
// not to the game; without one, the game has them and the box's caret stays.
TEST_F(GameWindow, AScreenReaderGetsTheBoxsReadingKeysThroughTheBoxItself) {
    for (const bool running : {false, true}) {
        ScreenReaderRunning reader(running);
        ASSERT_EQ(window.screenreaderreads(), running);
        events.keys.clear();
        events.boxreads = true;
        TextBox story;
        story.text.watch(&window, Control::storylabel);
        story.text = "Night falls.\r\n\r\nThree punks wait.";
        window.boxshown(Focus::storylabel, story);
        window.focuschanged(Focus::storylabel);
        HWND box = GetDlgItem(window.handle(), Win32Window::firstbox + 1);
        ASSERT_EQ(GetFocus(), box);
        EXPECT_EQ(caretof(box), 0u);
        PostMessageW(box, WM_KEYDOWN, VK_DOWN, 1);
        PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);  // not a reading key: the game's either way
        stepuntil(running ? 1 : 2);
        const std::vector<std::pair<int, int>> gamekeys =
            running ? std::vector<std::pair<int, int>>{{VK_ESCAPE, 0}}
                    : std::vector<std::pair<int, int>>{{VK_DOWN, 0}, {VK_ESCAPE, 0}};
        EXPECT_EQ(events.keys, gamekeys) << running;
        if (running) EXPECT_GT(caretof(box), 0u);
        else EXPECT_EQ(caretof(box), 0u);
        window.boxhidden(Focus::storylabel);
        window.focuschanged(Focus::window);
    }
}

}  // namespace
