// The Win32 main window: its native controls following the game's changes (each list and box named
// by a hidden label), the drawing surface kept in a bitmap, the key preview in the message loop
// (which leaves a focused box's reading keys to the box while a screen reader runs), the pause
// timer and the window's own events.
#include "platform/win32/win32_window.h"

#include <algorithm>

#include "contract/keycodes.h"
#include "frontend/driver.h"
#include "platform/win32/com_dispatch.h"
#include "platform/win32/win32_outside.h"

namespace {

constexpr wchar_t windowclass[] = L"VantrelForm1";
constexpr UINT_PTR holdertimer = 1;

// The controls' places in twips (left, top, width, height), as the window opens.
constexpr int listplaces[3][4] = {{8640, 240, 10455, 3765}, {8640, 4080, 2775, 4935}, {11640, 4200, 1455, 1815}};
constexpr int buttonplaces[3][4] = {{17160, 8160, 855, 615}, {9840, 9240, 1575, 495}, {8640, 9240, 1215, 495}};
// The inner drawing area in twips: room for every control.
constexpr int clienttwips[2] = {19350, 10200};

int listnumber(Control control) {
    switch (control) {
        case Control::List1: return 0;
        case Control::List2: return 1;
        case Control::List3: return 2;
        default: return -1;
    }
}

int buttonnumber(Control control) {
    switch (control) {
        case Control::Command1: return 0;
        case Control::Command2: return 1;
        case Control::Command3: return 2;
        default: return -1;
    }
}

int boxnumber(Control control) {
    if (control == Control::Summarylabel) return 0;
    if (control == Control::storylabel) return 1;
    return -1;
}

int boxnumber(Focus box) { return box == Focus::storylabel ? 1 : 0; }

COLORREF colorref(int rgb) { return RGB((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255); }

LRESULT CALLBACK procedure(HWND window, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(l);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->handle() == window) return self->message(msg, w, l);
    return DefWindowProcW(window, msg, w, l);
}

LRESULT CALLBACK boxprocedure(HWND box, UINT msg, WPARAM w, LPARAM l) {
    auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    const int id = GetDlgCtrlID(box) - Win32Window::firstbox;
    return self ? self->boxmessage(id, box, msg, w, l) : DefWindowProcW(box, msg, w, l);
}

}  // namespace

Win32Window::~Win32Window() {
    ontop[0].clear(), ontop[1].clear();  // nothing is written into a box going away
    if (main) DestroyWindow(main);
    if (canvas) {
        SelectObject(canvas, oldbitmap);
        DeleteDC(canvas);
    }
    if (bitmap) DeleteObject(bitmap);
    for (auto& [key, made] : fonts) DeleteObject(made);
    if (boxfont) DeleteObject(boxfont);
}

bool Win32Window::open(std::string& error) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = procedure;
    c.hInstance = instance;
    c.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    c.hbrBackground = nullptr;  // the picture covers the whole area
    c.lpszClassName = windowclass;
    if (!RegisterClassExW(&c) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        error = "no window class: " + describefailure(HRESULT_FROM_WIN32(GetLastError()));
        return false;
    }
    HDC screen = GetDC(nullptr);
    if (screen) {
        dpi = std::max(GetDeviceCaps(screen, LOGPIXELSX), 48);
        ReleaseDC(nullptr, screen);
    }
    const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    RECT outer{0, 0, pixels(clienttwips[0]), pixels(clienttwips[1])};
    AdjustWindowRectEx(&outer, style, FALSE, 0);
    main = CreateWindowExW(0, windowclass, widen(caption).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                           outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, this);
    if (!main) {
        error = "no window: " + describefailure(HRESULT_FROM_WIN32(GetLastError()));
        return false;
    }
    RECT inner{};
    GetClientRect(main, &inner);
    resizecanvas(inner.right, inner.bottom);

    // The controls: the lists and buttons in the system's own small font, the boxes in Arial 24 bold.
    controlfont = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    boxfont = CreateFontW(-MulDiv(24, dpi, 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    const auto child = [&](const wchar_t* kind, const wchar_t* text, DWORD more, const int place[4], int id) {
        const bool plain = kind == std::wstring(L"BUTTON") || kind == std::wstring(L"STATIC");
        return CreateWindowExW(plain ? 0 : WS_EX_CLIENTEDGE, kind, text, WS_CHILD | more, pixels(place[0]),
                               pixels(place[1]), pixels(place[2]), pixels(place[3]), main,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    };
    // A list or text box has no name of its own: a screen reader takes it from the static text just
    // before it in the window's order. The labels stay hidden, so the board shows through.
    HWND listlabels[3] = {nullptr, nullptr, nullptr};
    for (int i = 0; i < 3; i++) {
        listlabels[i] = child(L"STATIC", listnames[i], SS_LEFT, listplaces[i], -1);
        lists[i] = child(L"LISTBOX", L"", WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOTIFY, listplaces[i],
                         firstlist + i);
        buttons[i] = child(L"BUTTON", L"", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, buttonplaces[i], firstbutton + i);
    }
    // Both boxes start hidden where the window's activation puts them: over the whole area.
    const int whole[4] = {0, 0, clienttwips[0], clienttwips[1]};
    for (int i = 0; i < 2; i++) {
        boxlabels[i] = child(L"STATIC", boxnames[i], SS_LEFT, whole, -1);
        boxes[i] = child(L"EDIT", L"Text1", WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, whole, firstbox + i);
    }
    for (HWND control : {listlabels[0], lists[0], listlabels[1], lists[1], listlabels[2], lists[2], buttons[0],
                         buttons[1], buttons[2], boxlabels[0], boxes[0], boxlabels[1], boxes[1]}) {
        if (!control) {
            error = "no control: " + describefailure(HRESULT_FROM_WIN32(GetLastError()));
            return false;
        }
    }
    for (HWND control : {lists[0], lists[1], lists[2], buttons[0], buttons[1], buttons[2]})
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(controlfont), FALSE);
    for (HWND box : boxes) {
        SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(boxfont ? boxfont : controlfont), FALSE);
        SendMessageW(box, EM_SETLIMITTEXT, 0, 0);  // the turn's log may grow past the default limit
    }
    for (int i = 0; i < 2; i++) {
        SetWindowLongPtrW(boxes[i], GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        boxprocedures[i] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(boxes[i], GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxprocedure)));
    }
    setfont("Arial", 8, false);
    return true;
}

void Win32Window::show() {
    if (!main || !hidden) return;
    hidden = false;
    ShowWindow(main, SW_SHOW);
    SetForegroundWindow(main);
    givefocus();
    InvalidateRect(main, nullptr, FALSE);
}

void Win32Window::settitle(const std::string& text) {
    caption = text;
    if (main) SetWindowTextW(main, widen(text).c_str());
}

// --- the drawing surface ---

void Win32Window::resizecanvas(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (canvas && w == canvaswidth && h == canvasheight) return;
    draw();
    HDC screen = GetDC(main);
    HDC fresh = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, w, h);
    ReleaseDC(main, screen);
    if (!fresh || !picture) {
        if (fresh) DeleteDC(fresh);
        if (picture) DeleteObject(picture);
        return;
    }
    HGDIOBJ previous = SelectObject(fresh, picture);
    RECT all{0, 0, w, h};
    FillRect(fresh, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // What was drawn stays where it still fits.
    if (canvas) {
        BitBlt(fresh, 0, 0, std::min(w, canvaswidth), std::min(h, canvasheight), canvas, 0, 0, SRCCOPY);
        SelectObject(canvas, oldbitmap);
        DeleteDC(canvas);
        DeleteObject(bitmap);
    }
    canvas = fresh;
    bitmap = picture;
    oldbitmap = static_cast<HBITMAP>(previous);
    SetBkMode(canvas, TRANSPARENT);
    canvaswidth = w;
    canvasheight = h;
}

void Win32Window::setfont(const std::string& name, int points, bool bold) {
    const auto key = std::make_tuple(name, points, bold);
    auto found = fonts.find(key);
    if (found == fonts.end()) {
        HFONT made = CreateFontW(-MulDiv(points, dpi, 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                 DEFAULT_PITCH, widen(name).c_str());
        if (!made) return;  // the font in use stays
        found = fonts.emplace(key, made).first;
    }
    font = found->second;
}

void Win32Window::note(Step step) {
    if (!canvas) return;
    // Drawing that waits a long time for a picture (a box covers it) is done as it goes.
    if (steps.size() >= 20000) draw();
    steps.push_back(std::move(step));
    changed();
}

void Win32Window::fillrect(int x1, int y1, int x2, int y2) {
    note({Step::fill, color, x1, y1, x2, y2, nullptr, {}, false, {}});
}
void Win32Window::line(int x1, int y1, int x2, int y2) {
    note({Step::line, color, x1, y1, x2, y2, nullptr, {}, false, {}});
}
void Win32Window::text(int x, int y, const std::string& str) {
    if (!str.empty() && font) note({Step::text, color, x, y, 0, 0, font, widen(str), clipping, clip});
}
void Win32Window::cliptext(int x1, int y1, int x2, int y2) {
    // Corners included: the system's rectangle ends one past them.
    clipping = true;
    clip = RECT{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

void Win32Window::draw() {
    if (!canvas || steps.empty()) return;
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::fill: {
                // Corners included, in either order.
                RECT area{std::min(step.x1, step.x2), std::min(step.y1, step.y2), std::max(step.x1, step.x2) + 1,
                          std::max(step.y1, step.y2) + 1};
                HBRUSH brush = CreateSolidBrush(colorref(step.color));
                FillRect(canvas, &area, brush);
                DeleteObject(brush);
                break;
            }
            case Step::line: {
                HPEN pen = CreatePen(PS_SOLID, 1, colorref(step.color));
                HGDIOBJ before = SelectObject(canvas, pen);
                MoveToEx(canvas, step.x1, step.y1, nullptr);
                LineTo(canvas, step.x2, step.y2);
                SetPixel(canvas, step.x2, step.y2, colorref(step.color));  // the line's last point too
                SelectObject(canvas, before);
                DeleteObject(pen);
                break;
            }
            case Step::text: {
                HGDIOBJ before = SelectObject(canvas, step.font);
                SetTextColor(canvas, colorref(step.color));
                ExtTextOutW(canvas, step.x1, step.y1, step.clipped ? ETO_CLIPPED : 0, step.clipped ? &step.clip : nullptr,
                            step.str.c_str(), static_cast<UINT>(step.str.size()), nullptr);
                SelectObject(canvas, before);
                break;
            }
        }
    }
    steps.clear();
}

void Win32Window::changed() {
    // Only marked as out of date: the system paints once the queue holds nothing else, which is after
    // the event being handled, its speech and sounds.
    if (main && !hidden) InvalidateRect(main, nullptr, FALSE);
}

// --- the controls ---

HWND Win32Window::controlof(Focus control) const {
    switch (control) {
        case Focus::List1: return lists[0];
        case Focus::List2: return lists[1];
        case Focus::List3: return lists[2];
        case Focus::Summarylabel: return boxes[0];
        case Focus::storylabel: return boxes[1];
        default: return main;
    }
}

void Win32Window::givefocus() {
    if (!main || hidden) return;
    HWND target = controlof(focus);
    if (!IsWindowVisible(target)) target = main;
    if (GetFocus() != target) SetFocus(target);
}

void Win32Window::listchanged(Control control, const ListBox& list, ListChange change) {
    const int i = listnumber(control);
    if (i < 0 || !lists[i]) return;
    HWND box = lists[i];
    switch (change) {
        case ListChange::cleared: SendMessageW(box, LB_RESETCONTENT, 0, 0); break;
        case ListChange::added:
            SendMessageW(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(list.lines.back()).c_str()));
            break;
        case ListChange::inserted:
            SendMessageW(box, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(widen(list.lines.front()).c_str()));
            break;
        case ListChange::selected: break;
    }
    selectedline[i] = list.listindex;
    // A line put on top moves the list box's own selection down a line; the game's stays where it is.
    if (SendMessageW(box, LB_GETCURSEL, 0, 0) != list.listindex)
        SendMessageW(box, LB_SETCURSEL, static_cast<WPARAM>(list.listindex), 0);
}

void Win32Window::textchanged(Control control, const std::string& text) {
    const int i = buttonnumber(control);
    if (i >= 0 && buttons[i]) SetWindowTextW(buttons[i], widen(text).c_str());
}

void Win32Window::boxtextchanged(Control control, const BoxText& text, TextChange change) {
    const int i = boxnumber(control);
    if (i < 0 || !boxes[i]) return;
    if (change == TextChange::toptext) {
        // Kept until the action is over or the box is asked for anything, then written with the
        // action's other new lines in one insert.
        ontop[i].push_back(widen(text.lines().front()));
        return;
    }
    ontop[i].clear();  // the whole text holds them
    writing = true;
    SetWindowTextW(boxes[i], widen(text.str()).c_str());
    writing = false;
    writes[i]++;
}

void Win32Window::writetop(int i) {
    if (ontop[i].empty() || !boxes[i]) return;
    std::wstring top;
    for (auto line = ontop[i].rbegin(); line != ontop[i].rend(); ++line) top.append(*line).append(L"\r\n");
    ontop[i].clear();
    writing = true;
    SendMessageW(boxes[i], EM_SETSEL, 0, 0);
    SendMessageW(boxes[i], EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(top.c_str()));
    SendMessageW(boxes[i], EM_SETSEL, 0, 0);
    writing = false;
    writes[i]++;
}

LRESULT Win32Window::boxmessage(int i, HWND control, UINT msg, WPARAM w, LPARAM l) {
    if (i < 0 || i > 1 || !boxprocedures[i]) return DefWindowProcW(control, msg, w, l);
    // A screen reader, the paint or the game's own marking reads the whole text, the new lines included.
    if (!writing && !ontop[i].empty() && msg != WM_DESTROY && msg != WM_NCDESTROY) writetop(i);
    return CallWindowProcW(boxprocedures[i], control, msg, w, l);
}

void Win32Window::placeboxes() {
    RECT inner{};
    GetClientRect(main, &inner);
    for (HWND box : boxes)
        if (box && IsWindowVisible(box)) MoveWindow(box, 0, 0, inner.right, inner.bottom, TRUE);
}

void Win32Window::boxshown(Focus which, const TextBox& content) {
    HWND box = boxes[boxnumber(which)];
    if (!box) return;
    shown[boxnumber(which)] = &content;
    const int w = content.width > 0 ? content.width : canvaswidth, h = content.height > 0 ? content.height : canvasheight;
    MoveWindow(box, content.left, content.top, w, h, FALSE);
    // On top of the other controls, its label still just before it, which names it.
    SetWindowPos(box, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(boxlabels[boxnumber(which)], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // It opens at its top, where a screen reader starts reading.
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
    ShowWindow(box, SW_SHOW);
    givefocus();
}

void Win32Window::boxhidden(Focus which) {
    HWND box = boxes[boxnumber(which)];
    if (!box) return;
    ShowWindow(box, SW_HIDE);
    givefocus();
    changed();
}

void Win32Window::focuschanged(Focus control) {
    focus = control;
    givefocus();
}

// The line of a focused box that the player reads is selected, so that the box's caret and a screen
// reader's review follow it.
void Win32Window::markreadingline() {
    if (!events || (focus != Focus::storylabel && focus != Focus::Summarylabel)) return;
    if (screenreaderreads()) return;  // the box's caret is its own, moved by the reading keys
    const int wanted = events->readingline(focus);
    HWND box = boxes[boxnumber(focus)];
    if (wanted < 0 || !box) return;
    const auto mark = [box](size_t from, size_t to) {
        SendMessageW(box, EM_SETSEL, from, to);
        SendMessageW(box, EM_SCROLLCARET, 0, 0);
    };
    const auto blank = [](const std::wstring& text, size_t from, size_t to) {
        return text.find_first_not_of(L' ', from) >= to;
    };
    if (focus == Focus::Summarylabel && shown[0]) {
        // The log's entries are its lines: only those above the one read are counted, so a long
        // log costs no more than a short one.
        size_t at = 0;
        int seen = -1;
        for (const std::string& entry : shown[0]->text.lines()) {
            const std::wstring line = widen(entry);
            if (!blank(line, 0, line.size()) && ++seen == wanted) return mark(at, at + line.size());
            at += line.size() + 2;
        }
        return;
    }
    // The story box's paragraphs, split at every line break as the game splits them.
    const int length = GetWindowTextLengthW(box);
    std::wstring all(static_cast<size_t>(length) + 1, L'\0');
    GetWindowTextW(box, all.data(), length + 1);
    all.resize(static_cast<size_t>(length));
    int seen = -1;
    size_t from = 0;
    while (from <= all.size()) {
        size_t to = all.find_first_of(L"\r\n", from);
        if (to == std::wstring::npos) to = all.size();
        if (!blank(all, from, to) && ++seen == wanted) return mark(from, to);
        if (to < all.size() && all[to] == L'\r' && to + 1 < all.size() && all[to + 1] == L'\n') to++;
        from = to + 1;
    }
}

// --- events ---

bool Win32Window::handlekey(const MSG& msg) {
    const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
    const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
    if (!down && !up) return false;
    if (msg.hwnd != main && !IsChild(main, msg.hwnd)) return false;
    // The title reader's keystroke comes back marked: it is ours, never the player's.
    if (currentkeyinjectedbyus()) return true;
    // Key preview: every key goes to the game's handlers, whichever control has the focus; the
    // controls' own key handling would move their selection behind the game's back.
    if (!events) return true;
    // A screen reader reads a focused box itself: its reading keys move the box's own caret, which
    // the screen reader follows, and the game reads nothing.
    if (msg.message == WM_KEYDOWN && msg.hwnd == controlof(focus) &&
        (focus == Focus::storylabel || focus == Focus::Summarylabel) &&
        events->boxreadingkey(static_cast<int>(msg.wParam)) && screenreaderreads()) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        return true;
    }
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= shiftmask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ctrlmask;
    if (GetKeyState(VK_MENU) < 0) shift |= altmask;
    const bool repeat = down && (msg.lParam & (1L << 30)) != 0;
    events->keyevent(KeyEvent{static_cast<int>(msg.wParam), shift, up, repeat, static_cast<long long>(msg.time)});
    writetops();
    if (ended || closed) return true;
    // Alt+F4 still closes the window, as it closes every window.
    if (msg.message == WM_SYSKEYDOWN && msg.wParam == VK_F4 && (shift & altmask)) DispatchMessageW(&msg);
    markreadingline();
    givefocus();
    return true;
}

LRESULT Win32Window::message(UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC target = BeginPaint(main, &paint);
            draw();
            if (target && canvas) BitBlt(target, 0, 0, canvaswidth, canvasheight, canvas, 0, 0, SRCCOPY);
            EndPaint(main, &paint);
            return 0;
        }
        case WM_ERASEBKGND: return 1;
        case WM_SIZE:
            if (w != SIZE_MINIMIZED) {
                resizecanvas(LOWORD(l), HIWORD(l));
                placeboxes();
                if (events && !hidden) events->repaint();
                changed();
            }
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(w) != WA_INACTIVE && events && !hidden) {
                events->activate();
                givefocus();
            }
            return 0;
        case WM_SETFOCUS:
            givefocus();
            return 0;
        case WM_TIMER:
            if (w == holdertimer) {
                KillTimer(main, holdertimer);
                // One tick for each setting, as the game's timer sets itself back.
                const bool due = timerenabled && timerinterval > 0;
                timerinterval = 0;
                if (due && events) events->timertick();
                writetops();
            }
            return 0;
        case WM_COMMAND: {
            const int id = LOWORD(w);
            // A click in a list shows the game's selection again: the game's line is what Do carries out.
            if (HIWORD(w) == LBN_SELCHANGE && id >= firstlist && id < firstlist + 3)
                SendMessageW(lists[id - firstlist], LB_SETCURSEL, static_cast<WPARAM>(selectedline[id - firstlist]), 0);
            if (HIWORD(w) == BN_CLICKED && id >= firstbutton && id < firstbutton + 3) {
                if (events) events->buttonclick(id - firstbutton + 1);
                writetops();
                givefocus();  // a click moved the focus to the button; the game's control keeps it
            }
            return 0;
        }
        case WM_SYSCOMMAND:
            // A lone Alt or F10 would open the window menu and take the next key.
            if ((w & 0xFFF0) == SC_KEYMENU) return 0;
            break;
        case WM_CLOSE:
            closed = true;
            return 0;
        default: break;
    }
    return DefWindowProcW(main, msg, w, l);
}

void Win32Window::settimer(bool enabled, int interval) {
    timerenabled = enabled;
    timerinterval = std::max(interval, 0);
    if (!main) return;
    if (enabled && timerinterval > 0) SetTimer(main, holdertimer, static_cast<UINT>(timerinterval), nullptr);
    else KillTimer(main, holdertimer);
}

bool Win32Window::step() {
    if (ended || closed || !main) return false;
    MSG msg;
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
        closed = true;
        return false;
    }
    if (!handlekey(msg)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return !ended && !closed;
}

void Win32Window::doevents() {
    if (!main) return;
    // Only the window's own messages run here; keys wait in the queue for the outer loop and its preview.
    MSG msg;
    bool handled = false;
    for (const auto& [first, last] : {std::pair<UINT, UINT>{0, WM_KEYFIRST - 1}, {WM_KEYLAST + 1, 0xFFFFFFFF}}) {
        while (PeekMessageW(&msg, nullptr, first, last, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                closed = true;
                return;
            }
            DispatchMessageW(&msg);
            handled = true;
        }
    }
    // A pause waits here in small steps rather than spinning.
    if (!handled && timerenabled && timerinterval > 0) Sleep(1);
}

bool Win32Window::screenreaderreads() const {
    BOOL running = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

bool Win32Window::injectkey(int keycode, bool up) {
    std::string error;
    if (!injectkeystroke(keycode, up, error)) {
        if (!injectfailed && events) events->windowlog("error in sayit: " + error);
        injectfailed = true;
    }
    // The key comes back marked, and the window itself drops it: the game has nothing to wait for.
    return false;
}

int playinwindow(Win32Window& window, Driver& driver) {
    driver.start();  // the load event runs before the window shows
    while (!driver.ended() && window.step()) {
    }
    return 0;
}
