// The two modal dialogs of the Win32 window: the text input, a small window of its own whose keys
// and typing go to the game (which reads them aloud and keeps the typed line), and the system's
// message box.
#include <string>

#include "platform/win32/com_dispatch.h"
#include "platform/win32/win32_outside.h"
#include "platform/win32/win32_window.h"

namespace {

// Runs both dialogs as blocking calls that return once the player has answered. The text input has
// its own message loop, which takes keys and characters before any control sees them and hands
// them to the game's events; the edit field only mirrors the line the game keeps. Mouse clicks and
// closing take the other way, through the window procedure, which sets flags that the loop reads
// after each dispatch. Both calls end by giving the focus back to the game's control.
constexpr wchar_t dialogclass[] = L"VantrelInput";
constexpr int okid = 1, cancelid = 2, fieldid = 100;

// What the dialog's own window was told: a button pressed or the window closed.
struct DialogState {
    bool accepted = false, cancelled = false;
};

// Only records what happened and never destroys the window: inputbox still uses the dialog and its
// field, and destroys them itself after its loop. The state pointer arrives with WM_NCCREATE;
// messages before that find null and get the default handling.
LRESULT CALLBACK dialogprocedure(HWND window, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* state = reinterpret_cast<DialogState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (state && msg == WM_COMMAND && HIWORD(w) == BN_CLICKED) {
        if (LOWORD(w) == okid) state->accepted = true;
        if (LOWORD(w) == cancelid) state->cancelled = true;
        return 0;
    }
    if (state && msg == WM_CLOSE) {
        state->cancelled = true;
        return 0;
    }
    if (msg == WM_SYSCOMMAND && (w & 0xFFF0) == SC_KEYMENU) return 0;
    return DefWindowProcW(window, msg, w, l);
}

// A UTF-16 character (or half of a pair) typed into the dialog, as UTF-8 once it is whole.
std::string typedtext(wchar_t unit, wchar_t& pending) {
    // The first half of a pair is only remembered. U+1F600 comes as D83D, which returns nothing,
    // then DE00, which returns the whole character.
    if (unit >= 0xD800 && unit < 0xDC00) {
        pending = unit;
        return {};
    }
    std::wstring whole;
    if (unit >= 0xDC00 && unit < 0xE000) {
        // A second half with no first half before it is dropped.
        if (!pending) return {};
        whole = {pending, unit};
    } else {
        whole = {unit};
    }
    // This also forgets a first half that was followed by an ordinary character.
    pending = 0;
    return narrow(whole);
}

}  // namespace

// Returns the typed line, or an empty string when the player cancels, the program is closing or
// the window cannot be made. An accepted empty line looks the same to the caller.
std::string Win32Window::inputbox(const std::string& prompt, const std::string& title) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = dialogprocedure;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = dialogclass;
    // On later calls the class already exists and this fails harmlessly; a class that is really
    // missing shows up as a failed window below.
    RegisterClassExW(&c);
    DialogState state;
    const int w = pixels(6000), h = pixels(2600);
    RECT place{};
    GetWindowRect(main, &place);
    HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, dialogclass, widen(title).c_str(),
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU, place.left + (place.right - place.left - w) / 2,
                                  place.top + (place.bottom - place.top - h) / 2, w, h, main, nullptr, instance, &state);
    if (!dialog) {
        if (events) events->windowlog("error in inputbox: " + describefailure(HRESULT_FROM_WIN32(GetLastError())));
        return {};
    }
    RECT inner{};
    GetClientRect(dialog, &inner);
    const int margin = pixels(150), row = pixels(330), button = pixels(1200);
    const auto child = [&](const wchar_t* kind, const std::wstring& text, DWORD style, int x, int y, int cw, int ch,
                           int id) {
        HWND made = CreateWindowExW(kind == std::wstring(L"EDIT") ? WS_EX_CLIENTEDGE : 0, kind, text.c_str(),
                                    WS_CHILD | WS_VISIBLE | style, x, y, cw, ch, dialog,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        if (made) SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(controlfont), FALSE);
        return made;
    };
    const int textwidth = inner.right - 3 * margin - button;
    child(L"STATIC", widen(prompt), SS_LEFT, margin, margin, textwidth, inner.bottom - 3 * margin - row, -1);
    HWND field = child(L"EDIT", L"", ES_AUTOHSCROLL, margin, inner.bottom - margin - row, inner.right - 2 * margin, row,
                       fieldid);
    child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON, inner.right - margin - button, margin, button, row, okid);
    child(L"BUTTON", L"Cancel", BS_PUSHBUTTON, inner.right - margin - button, 2 * margin + row, button, row, cancelid);

    // EnableWindow tells whether the window was disabled before, so a main window that was already
    // disabled is left so at the end.
    const bool mainenabled = !EnableWindow(main, FALSE);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(dialog);
    SetFocus(field ? field : dialog);
    if (events) events->dialogopened(prompt);

    std::string answer;
    wchar_t pending = 0;
    // Rewrites the whole field from the game's line and puts the caret at its end, as setting the
    // text moves it to the start.
    const auto showtyped = [&] {
        if (!field || !events) return;
        SetWindowTextW(field, widen(events->dialogtyped()).c_str());
        const LPARAM end = GetWindowTextLengthW(field);
        SendMessageW(field, EM_SETSEL, end, end);
    };
    bool done = false;
    while (!done && !closed && events) {
        MSG msg;
        // No window filter: the main window's messages are dispatched here too, so it keeps
        // painting. WM_QUIT or an error sets closed, which ends the outer loop as well.
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            closed = true;
            break;
        }
        const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
        const bool key = down || msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
        if (key) {
            // The title reader's keystroke is ours; a key of the player's goes to the game's dialog.
            if (!currentkeyinjectedbyus() && down) {
                switch (events->dialogkey(static_cast<int>(msg.wParam))) {
                    case DialogKey::accept:
                        answer = events->dialogtyped();
                        done = true;
                        break;
                    case DialogKey::cancel: done = true; break;
                    case DialogKey::none: break;
                }
                showtyped();
                TranslateMessage(&msg);  // the typed character follows as its own message
            }
            // No key is dispatched, so the field and buttons cannot act on it a second time.
            continue;
        }
        if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            const wchar_t unit = static_cast<wchar_t>(msg.wParam);
            // Control characters such as Backspace (8) and Enter (13) are left out, since their
            // key presses have already gone to dialogkey.
            if (msg.message == WM_CHAR && unit >= 32 && unit != 127) {
                const std::string more = typedtext(unit, pending);
                if (!more.empty()) events->dialogtext(more);
                showtyped();
            }
            continue;
        }
        DispatchMessageW(&msg);
        if (state.accepted) {
            answer = events->dialogtyped();
            done = true;
        }
        if (state.cancelled) done = true;
    }
    // Enabled before the dialog is destroyed: Windows cannot activate a disabled owner and would
    // bring another window forward.
    if (mainenabled) EnableWindow(main, TRUE);
    DestroyWindow(dialog);
    if (!hidden) SetForegroundWindow(main);
    givefocus();
    return answer;
}

// The game is told first, because MessageBoxW returns only when the box is closed. While the main
// window is hidden the box has no owner, and MB_TASKMODAL disables the thread's windows in its
// place.
void Win32Window::msgbox(const std::string& text, const std::string& title) {
    if (events) events->messageopened(text, title);
    MessageBoxW(hidden ? nullptr : main, widen(text).c_str(), widen(title).c_str(), MB_OK | (hidden ? MB_TASKMODAL : 0));
    givefocus();
}
