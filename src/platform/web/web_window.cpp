// The page's window: every operation is one call to the page's script (page/page.js), and the
// waits (the next key, a dialog, a message box, the pause) are awaited with Asyncify, so the page
// never freezes.
//
// Implements of the contract (window.h, controls.h): the title, the drawing surface (a canvas), the
// list boxes, text boxes and buttons as HTML controls watched for every change, the focus, the
// text-input dialog and the message box, the event pass, the pause timer and the clock; key
// injection is not offered (a page cannot send keys).
#include "platform/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "contract/keycodes.h"

namespace {

const char* focusname(Focus focus) {
    switch (focus) {
        case Focus::List1: return "List1";
        case Focus::List2: return "List2";
        case Focus::List3: return "List3";
        case Focus::Summarylabel: return "Summarylabel";
        case Focus::storylabel: return "storylabel";
        default: return "game";
    }
}

const char* controlname(Control control) {
    switch (control) {
        case Control::List1: return "List1";
        case Control::List2: return "List2";
        case Control::List3: return "List3";
        case Control::Summarylabel: return "Summarylabel";
        case Control::storylabel: return "storylabel";
        case Control::Command1: return "Command1";
        case Control::Command2: return "Command2";
        default: return "Command3";
    }
}

// A text of the game cut to `limit` bytes at a character's start.
std::string cut(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
    text.resize(end);
    return text;
}

}  // namespace

// The page's script, called by name; every text crosses as UTF-8.
EM_JS(void, pagetitle, (const char* text, int announce), { Vantrel.settitle(UTF8ToString(text), announce); });
EM_JS(void, pagefont, (const char* name, int points, int bold), { Vantrel.font(UTF8ToString(name), points, bold); });
EM_JS(void, pagecolor, (int rgb), { Vantrel.color(rgb); });
EM_JS(void, pagefill, (int x1, int y1, int x2, int y2), { Vantrel.fill(x1, y1, x2, y2); });
EM_JS(void, pageline, (int x1, int y1, int x2, int y2), { Vantrel.line(x1, y1, x2, y2); });
EM_JS(void, pagetext, (int x, int y, const char* text), { Vantrel.text(x, y, UTF8ToString(text)); });
EM_JS(void, pageclip, (int x1, int y1, int x2, int y2), { Vantrel.clip(x1, y1, x2, y2); });
EM_JS(void, pageunclip, (), { Vantrel.unclip(); });
EM_JS(void, pageboxshown, (const char* box, const char* text), { Vantrel.boxshown(UTF8ToString(box), UTF8ToString(text)); });
EM_JS(void, pageboxhidden, (const char* box), { Vantrel.boxhidden(UTF8ToString(box)); });
EM_JS(void, pagefocus, (const char* control), { Vantrel.focus(UTF8ToString(control)); });
EM_JS(void, pagelist, (const char* list, int change, int index, const char* line),
      { Vantrel.listchanged(UTF8ToString(list), change, index, UTF8ToString(line)); });
EM_JS(void, pagecaption, (const char* control, const char* text), { Vantrel.caption(UTF8ToString(control), UTF8ToString(text)); });
EM_JS(void, pageboxtext, (const char* box, const char* text, int ontop),
      { Vantrel.boxtext(UTF8ToString(box), UTF8ToString(text), ontop); });
EM_JS(void, pagereadingkeys, (int mask), { Vantrel.readingkeys(mask); });
EM_JS(void, pagemarkline, (const char* box, int line), { Vantrel.markline(UTF8ToString(box), line); });
EM_JS(void, pageshow, (), { Vantrel.show(); });
EM_JS(void, pageended, (), { Vantrel.ended(); });
EM_JS(void, pageopeninput, (const char* prompt, const char* title),
      { Vantrel.openinput(UTF8ToString(prompt), UTF8ToString(title)); });
EM_JS(char*, pageinputvalue, (), {
    const text = Vantrel.inputvalue();
    const size = lengthBytesUTF8(text) + 1;
    const where = _malloc(size);
    stringToUTF8(text, where, size);
    return where;
});
EM_JS(void, pagecloseinput, (), { Vantrel.closeinput(); });
EM_JS(void, pageopenmessage, (const char* text, const char* title),
      { Vantrel.openmessage(UTF8ToString(text), UTF8ToString(title)); });
EM_JS(void, pageclosemessage, (), { Vantrel.closemessage(); });
// The waits: each resolves as soon as the page has what is awaited.
EM_ASYNC_JS(int, pagenextevent, (int timeout), { return await Vantrel.nextevent(timeout); });
EM_ASYNC_JS(int, pageinputevent, (), { return await Vantrel.inputevent(); });
EM_JS(char*, pagetyped, (), {
    const text = Vantrel.typed();
    const size = lengthBytesUTF8(text) + 1;
    const where = _malloc(size);
    stringToUTF8(text, where, size);
    return where;
});
EM_ASYNC_JS(void, pagemessageclosed, (), { await Vantrel.messageclosed(); });

namespace {

std::string takestring(char* text) {
    std::string copy = text ? text : "";
    std::free(text);
    return copy;
}

// The page's events as one number: the kind in the top byte, a key's code, shift state and flags.
constexpr int eventkey = 1, eventclick = 2;
constexpr int inputaccept = 1, inputcancel = 2, inputarrow = 3, inputtyped = 4, inputbackspace = 5;

}  // namespace

void WebWindow::settitle(const std::string& text) {
    caption = text;
    // Channels 1 and 2 are read from the title; the live region carries it to every screen reader,
    // and on the voice's channel without a voice the title is all there is.
    const bool announce = state.channel == 1 || state.channel == 2 || (state.channel == 0 && !state.voiceworks);
    pagetitle(text.c_str(), announce ? 1 : 0);
}

void WebWindow::setfont(const std::string& name, int points, bool bold) { pagefont(name.c_str(), points, bold ? 1 : 0); }
void WebWindow::setcolor(int rgb) { pagecolor(rgb & 0xFFFFFF); }
void WebWindow::fillrect(int x1, int y1, int x2, int y2) { pagefill(x1, y1, x2, y2); }
void WebWindow::line(int x1, int y1, int x2, int y2) { pageline(x1, y1, x2, y2); }
void WebWindow::text(int x, int y, const std::string& str) { pagetext(x, y, str.c_str()); }
void WebWindow::cliptext(int x1, int y1, int x2, int y2) { pageclip(x1, y1, x2, y2); }
void WebWindow::unclip() { pageunclip(); }

void WebWindow::boxshown(Focus box, const TextBox& content) { pageboxshown(focusname(box), content.text.str().c_str()); }
void WebWindow::boxhidden(Focus box) { pageboxhidden(focusname(box)); }

void WebWindow::focuschanged(Focus control) {
    focus = control;
    pagefocus(focusname(control));
}

void WebWindow::listchanged(Control control, const ListBox& list, ListChange change) {
    switch (change) {
        case ListChange::cleared: pagelist(controlname(control), 0, -1, ""); break;
        case ListChange::added: pagelist(controlname(control), 1, list.count() - 1, list.lines.back().c_str()); break;
        case ListChange::inserted: pagelist(controlname(control), 2, 0, list.lines.front().c_str()); break;
        case ListChange::selected: pagelist(controlname(control), 3, list.listindex, ""); break;
    }
}

void WebWindow::textchanged(Control control, const std::string& text) { pagecaption(controlname(control), text.c_str()); }

void WebWindow::boxtextchanged(Control control, const BoxText& text, TextChange change) {
    if (change == TextChange::toptext)
        pageboxtext(controlname(control), text.lines().front().c_str(), 1);
    else
        pageboxtext(controlname(control), text.str().c_str(), 0);
}

std::string WebWindow::inputbox(const std::string& prompt, const std::string& title) {
    if (events) events->dialogopened(prompt);
    pageopeninput(prompt.c_str(), title.c_str());
    std::string answer;
    for (;;) {
        const int event = pageinputevent();
        const int kind = event >> 16, keycode = event & 0xFFFF;
        if (kind == inputaccept) {
            answer = cut(takestring(pageinputvalue()), WindowEvents::typedlimit);
            break;
        }
        if (kind == inputcancel) break;
        if (kind == inputarrow) {
            answer = WindowEvents::arrowanswer(prompt, keycode);
            if (!answer.empty()) break;
        }
        if (kind == inputtyped && events) events->dialogtext(takestring(pagetyped()));
        if (kind == inputbackspace && events) events->dialogkey(keybackspace);
    }
    pagecloseinput();
    focuschanged(focus);
    return answer;
}

void WebWindow::msgbox(const std::string& text, const std::string& title) {
    if (events) events->messageopened(text, title);
    pageopenmessage(text.c_str(), title.c_str());
    pagemessageclosed();
    pageclosemessage();
    focuschanged(focus);
}

long long WebWindow::milliseconds() const { return static_cast<long long>(emscripten_get_now()); }

void WebWindow::doevents() {
    const double now = emscripten_get_now();
    if (timerenabled && timerinterval > 0) {
        const double left = timerstart + timerinterval - now;
        if (left <= 0) {
            if (events) events->timertick();
            return;
        }
        // The pause waits on the browser, which goes on drawing and speaking meanwhile.
        emscripten_sleep(static_cast<unsigned>(std::min(left, 50.0)));
        lastyield = emscripten_get_now();
        return;
    }
    // A long action lets the page draw and speak now and then, never at every sentence.
    if (now - lastyield > 100) {
        emscripten_sleep(0);
        lastyield = emscripten_get_now();
    }
}

void WebWindow::settimer(bool enabled, int interval) {
    timerenabled = enabled;
    timerinterval = interval;
    timerstart = emscripten_get_now();
}

void WebWindow::show() { pageshow(); }

void WebWindow::afterevent() {
    if (!events) return;
    // Where the screen reader reads the focused box itself, its reading keys stay the box's.
    static constexpr int readingkeys[] = {keyup, keydown, keyhome, keyend, keypageup, keypagedown, keyleft, keyright};
    int mask = 0;
    if (reading() == Reading::natively)
        for (size_t i = 0; i < std::size(readingkeys); i++)
            if (events->boxreadingkey(readingkeys[i])) mask |= 1 << i;
    pagereadingkeys(mask);
    // Where the voice reads it, the line read is marked for onlookers.
    if (focus == Focus::storylabel || focus == Focus::Summarylabel) pagemarkline(focusname(focus), events->readingline(focus));
}

bool WebWindow::step() {
    if (ended) return false;
    afterevent();
    lastyield = emscripten_get_now();
    const int event = pagenextevent(-1);
    if (!events) return !ended;
    const int kind = event >> 24;
    if (kind == eventkey) {
        KeyEvent key;
        key.keycode = event & 0xFFFF;
        key.shift = (event >> 16) & 7;
        key.repeat = ((event >> 19) & 1) != 0;
        key.up = ((event >> 20) & 1) != 0;
        key.at = milliseconds();
        events->keyevent(key);
    } else if (kind == eventclick) {
        events->buttonclick(event & 0xFF);
    }
    if (ended) pageended();
    return !ended;
}
