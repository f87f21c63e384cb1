// Reads back the game's window from outside, as a screen reader would: its title, the control
// that has the focus, every list box's lines and selected line, the text boxes with their caret,
// the buttons, and the name of each list and box through the accessibility interface and through
// the label before it in the window's order. Prints one "name=value" line each (UTF-8; a box's
// line breaks as "|"), or exits 1 when there is no game window. With "message", reads the text of
// an open message box titled "Vantrel" instead; with "screenreader 1" or "screenreader 0", sets the
// system's flag that a screen reader is running, as a screen reader sets it when it starts.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::wstring textof(HWND window) {
    const int length = static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(length + 1), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::string oneline(const std::wstring& text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') continue;
        out += text[i] == L'\n' || text[i] == L'\r' ? L'|' : text[i];
    }
    return utf8(out);
}

void print(const std::string& name, const std::string& value) { std::printf("%s=%s\n", name.c_str(), value.c_str()); }

// The text of the static control just before a control in its window's order, which labels it
// (empty when the window before it is no static control).
std::string labelof(HWND control) {
    HWND before = GetWindow(control, GW_HWNDPREV);
    wchar_t kind[64] = {};
    if (!before || !GetClassNameW(before, kind, 64) || lstrcmpiW(kind, L"Static") != 0) return {};
    return utf8(textof(before));
}

// The control's name as the system's accessibility interface gives it to a screen reader (oleacc,
// loaded when first needed); empty where it gives none.
std::string accessiblename(HWND control) {
    using Finder = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
    static Finder find = [] {
        HMODULE library = LoadLibraryW(L"oleacc.dll");
        return library ? reinterpret_cast<Finder>(reinterpret_cast<void*>(GetProcAddress(library, "AccessibleObjectFromWindow")))
                       : nullptr;
    }();
    IAccessible* object = nullptr;
    if (!find || FAILED(find(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&object))) ||
        !object)
        return {};
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string result;
    if (object->get_accName(self, &name) == S_OK && name) result = utf8(name);
    SysFreeString(name);
    object->Release();
    return result;
}

void printnames(const std::string& control, HWND window) {
    print(control + ".label", labelof(window));
    print(control + ".name", accessiblename(window));
}

BOOL CALLBACK messagebox(HWND window, LPARAM found) {
    wchar_t kind[64] = {};
    GetClassNameW(window, kind, 64);
    if (std::wstring(kind) == L"#32770" && textof(window) == L"Vantrel" && IsWindowVisible(window)) {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "screenreader") {
        const BOOL on = std::atoi(argv[2]) != 0;
        return SystemParametersInfoW(SPI_SETSCREENREADER, on, nullptr, SPIF_UPDATEINIFILE | SPIF_SENDCHANGE) ? 0 : 1;
    }
    CoInitialize(nullptr);
    if (argc > 1 && std::string(argv[1]) == "message") {
        HWND box = nullptr;
        EnumWindows(messagebox, reinterpret_cast<LPARAM>(&box));
        if (!box) return 1;
        // The message's text is the box's static control with the identifier 0xFFFF.
        HWND text = GetDlgItem(box, 0xFFFF);
        print("message", text ? oneline(textof(text)) : std::string());
        return 0;
    }
    HWND game = FindWindowW(L"VantrelForm1", nullptr);
    if (!game) return 1;
    print("title", utf8(textof(game)));
    print("visible", IsWindowVisible(game) ? "1" : "0");
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    int focus = 0;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(game, nullptr), &thread) && thread.hwndFocus)
        focus = thread.hwndFocus == game ? 0 : GetDlgCtrlID(thread.hwndFocus);
    print("focus", std::to_string(focus));
    for (int id = 101; id <= 103; id++) {
        HWND list = GetDlgItem(game, id);
        if (!list) continue;
        const std::string name = "list" + std::to_string(id - 100);
        const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
        print(name + ".count", std::to_string(count));
        RECT place{};
        GetWindowRect(list, &place);
        MapWindowPoints(nullptr, game, reinterpret_cast<POINT*>(&place), 2);
        print(name + ".place", std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                                   std::to_string(place.right - place.left) + "," + std::to_string(place.bottom - place.top));
        print(name + ".selected", std::to_string(static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0))));
        printnames(name, list);
        for (int i = 0; i < count; i++) {
            const int length = static_cast<int>(SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0));
            std::wstring line(static_cast<size_t>(length < 0 ? 0 : length) + 1, L'\0');
            SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(line.data()));
            line.resize(static_cast<size_t>(length < 0 ? 0 : length));
            print(name + "." + std::to_string(i), utf8(line));
        }
    }
    const char* boxes[2] = {"Summarylabel", "storylabel"};
    for (int i = 0; i < 2; i++) {
        HWND box = GetDlgItem(game, 104 + i);
        if (!box) continue;
        print(std::string(boxes[i]) + ".visible", IsWindowVisible(box) ? "1" : "0");
        print(std::string(boxes[i]) + ".text", oneline(textof(box)));
        // The part of the text selected: the line the player reads.
        DWORD from = 0, to = 0;
        SendMessageW(box, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        const std::wstring all = textof(box);
        print(std::string(boxes[i]) + ".marked", from < to && to <= all.size() ? oneline(all.substr(from, to - from)) : "");
        // Where the box's caret is: the character it stands before.
        print(std::string(boxes[i]) + ".caret", std::to_string(to));
        printnames(boxes[i], box);
    }
    // The text-input dialog, while it is open: its title and the typed line.
    HWND dialog = FindWindowW(L"VantrelInput", nullptr);
    print("dialog", dialog && IsWindowVisible(dialog) ? utf8(textof(dialog)) : std::string());
    if (dialog) {
        print("dialog.typed", utf8(textof(GetDlgItem(dialog, 100))));
        print("dialog.name", accessiblename(GetDlgItem(dialog, 100)));
    }
    for (int id = 201; id <= 203; id++) {
        HWND button = GetDlgItem(game, id);
        if (button) print("Command" + std::to_string(id - 200), utf8(textof(button)));
    }
    return 0;
}
