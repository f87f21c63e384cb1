// The window's controls as plain data that tell a watcher of each change, so that a front end with
// native controls (a list box a screen reader also sees) can follow them without polling.
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The controls by name.
enum class Control { List1, List2, List3, Summarylabel, storylabel, Command1, Command2, Command3 };

// What changed in a list box.
enum class ListChange { cleared, added, inserted, selected };

struct ListBox;
class BoxText;

// What changed in a text box: the whole text set or added to at its end, or one line put on top.
enum class TextChange { set, toptext };

// Told of every change to a watched control, as it happens (the window implements it).
class ControlWatcher {
public:
    virtual ~ControlWatcher() = default;
    virtual void listchanged(Control, const ListBox&, ListChange) {}
    // A text box's text or a button's caption is now `text`.
    virtual void textchanged(Control, const std::string&) {}
    // A text box's text changed; on `TextChange::toptext` its first line is the one just put on top.
    virtual void boxtextchanged(Control, const BoxText&, TextChange) {}
};

// Who is told of a control's changes. A copy of a control is watched by nobody, and assigning to a
// control keeps its own watcher.
struct WatchedBy {
    ControlWatcher* watcher = nullptr;
    Control id = Control::List1;
    WatchedBy() = default;
    WatchedBy(const WatchedBy&) {}
    WatchedBy& operator=(const WatchedBy&) { return *this; }
};

// A text that tells its watcher when it is set, added to or cleared; it reads as a std::string.
class WatchedText {
public:
    WatchedText() = default;
    WatchedText(std::string text) : value(std::move(text)) {}
    WatchedText(const char* text) : value(text) {}
    WatchedText(const WatchedText& other) : value(other.value) {}
    WatchedText& operator=(const WatchedText& other) { return *this = other.value; }
    WatchedText& operator=(std::string text) {
        value = std::move(text);
        changed();
        return *this;
    }
    WatchedText& operator=(const char* text) { return *this = std::string(text); }
    WatchedText& operator+=(std::string_view more) {
        value += more;
        changed();
        return *this;
    }
    void clear() { *this = std::string(); }

    operator const std::string&() const { return value; }
    const std::string& str() const { return value; }
    bool empty() const { return value.empty(); }
    size_t size() const { return value.size(); }
    size_t find(std::string_view part, size_t from = 0) const { return value.find(part, from); }
    size_t rfind(std::string_view part, size_t from = std::string::npos) const { return value.rfind(part, from); }
    std::string substr(size_t from, size_t count = std::string::npos) const { return value.substr(from, count); }
    friend bool operator==(const WatchedText& a, std::string_view b) { return a.value == b; }
    friend std::string operator+(const std::string& a, const WatchedText& b) { return a + b.value; }
    friend std::string operator+(const WatchedText& a, const std::string& b) { return a.value + b; }
    friend std::ostream& operator<<(std::ostream& out, const WatchedText& text) { return out << text.value; }

    void watch(ControlWatcher* watcher, Control id) {
        by.watcher = watcher;
        by.id = id;
    }

private:
    std::string value;
    WatchedBy by;
    void changed() const {
        if (by.watcher) by.watcher->textchanged(by.id, value);
    }
};

// The text of a multi-line box, kept as its lines (split at "\r\n"), so that a line put on top of the
// turn's log costs the same however long the log has grown. It reads as a std::string, joined when
// first asked for after a change.
class BoxText {
public:
    BoxText() = default;
    BoxText(const std::string& text) { split(text); }
    BoxText(const char* text) { split(text); }
    BoxText(const BoxText& other) : parts(other.parts) {}
    BoxText& operator=(const BoxText& other) { return *this = other.str(); }
    BoxText& operator=(const std::string& text) {
        parts.clear();
        split(text);
        changed(TextChange::set);
        return *this;
    }
    BoxText& operator=(const char* text) { return *this = std::string(text); }
    BoxText& operator+=(std::string_view more) {
        std::string last = std::move(parts.back());
        parts.pop_back();
        split(last.append(more));
        changed(TextChange::set);
        return *this;
    }
    void clear() { *this = std::string(); }
    // The text becomes `line` + "\r\n" + the text.
    void addtop(const std::string& line) {
        parts.push_front(line);
        joined.reset();
        changed(TextChange::toptext);
    }

    // The text's own lines, first to last; an empty text is one empty line.
    const std::deque<std::string>& lines() const { return parts; }

    const std::string& str() const {
        if (!joined) {
            std::string all;
            for (size_t i = 0; i < parts.size(); i++) {
                if (i > 0) all += "\r\n";
                all += parts[i];
            }
            joined = std::move(all);
        }
        return *joined;
    }
    operator const std::string&() const { return str(); }
    bool empty() const { return parts.size() == 1 && parts.front().empty(); }
    size_t size() const { return str().size(); }
    size_t find(std::string_view part, size_t from = 0) const { return str().find(part, from); }
    size_t rfind(std::string_view part, size_t from = std::string::npos) const { return str().rfind(part, from); }
    std::string substr(size_t from, size_t count = std::string::npos) const { return str().substr(from, count); }
    friend bool operator==(const BoxText& a, std::string_view b) { return a.str() == b; }
    friend std::string operator+(const std::string& a, const BoxText& b) { return a + b.str(); }
    friend std::string operator+(const BoxText& a, const std::string& b) { return a.str() + b; }
    friend std::ostream& operator<<(std::ostream& out, const BoxText& text) { return out << text.str(); }

    void watch(ControlWatcher* watcher, Control id) {
        by.watcher = watcher;
        by.id = id;
    }

private:
    std::deque<std::string> parts{""};
    mutable std::optional<std::string> joined;
    WatchedBy by;
    // Appends the lines of `text`; the first one starts a new line.
    void split(const std::string& text) {
        size_t start = 0;
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
            parts.push_back(text.substr(start, at - start));
            start = at + 2;
        }
        parts.push_back(text.substr(start));
        joined.reset();
    }
    void changed(TextChange change) const;
};

// A list box: lines kept in the order they were added or inserted.
struct ListBox {
    std::deque<std::string> lines;  // read them; change them through the operations below
    int listindex = -1;              // selected line, -1 for none

    void clear() {
        lines.clear();
        listindex = -1;
        changed(ListChange::cleared);
    }
    void additem(const std::string& line) {
        lines.push_back(line);
        changed(ListChange::added);
    }
    void inserttop(const std::string& line) {
        lines.push_front(line);  // the message log grows at the top: the same cost at any length
        changed(ListChange::inserted);
    }
    void select(int index) {
        listindex = index >= 0 && index < count() ? index : -1;
        changed(ListChange::selected);
    }
    int count() const { return static_cast<int>(lines.size()); }
    // The line at a 0-based index; an index outside the list reads as an empty text.
    std::string item(int index) const {
        return index >= 0 && index < count() ? lines[static_cast<size_t>(index)] : std::string();
    }
    std::string selecteditem() const { return item(listindex); }
    // All the lines, first to last.
    std::vector<std::string> items() const { return {lines.begin(), lines.end()}; }

    void watch(ControlWatcher* watcher, Control id) {
        by.watcher = watcher;
        by.id = id;
    }

private:
    WatchedBy by;
    void changed(ListChange change) const {
        if (by.watcher) by.watcher->listchanged(by.id, *this, change);
    }
};

// A multi-line text box (the story box and the turn's log). Showing and hiding goes through the
// game (Window::boxshown and boxhidden tell the front end).
struct TextBox {
    BoxText text = "Text1";
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
};

struct Button {
    WatchedText caption;
};

// Which control has the keyboard focus.
enum class Focus { window, List1, List2, List3, Summarylabel, storylabel };

// The pause timer `holder`.
struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds
};

inline void BoxText::changed(TextChange change) const {
    if (by.watcher) by.watcher->boxtextchanged(by.id, *this, change);
}
