// The window's controls as plain data that tell a watcher of each change, so that a front end with
// native controls (a list box a screen reader also sees) can follow them without polling.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The controls by name.
enum class Control { List1, List2, List3, Summarylabel, storylabel, Command1, Command2, Command3 };

// What changed in a list box.
enum class ListChange { cleared, added, inserted, selected };

struct ListBox;

// Told of every change to a watched control, as it happens (the window implements it).
class ControlWatcher {
public:
    virtual ~ControlWatcher() = default;
    virtual void listchanged(Control, const ListBox&, ListChange) {}
    // A text box's text or a button's caption is now `text`.
    virtual void textchanged(Control, const std::string&) {}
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

// A list box: lines kept in the order they were added or inserted.
struct ListBox {
    std::vector<std::string> lines;  // read them; change them through the operations below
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
        lines.insert(lines.begin(), line);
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
    WatchedText text = "Text1";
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
