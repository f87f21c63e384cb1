// The window's controls as plain data: every front end shows the same lists, boxes and buttons.
#pragma once

#include <string>
#include <vector>

// A list box: lines kept in the order they were added or inserted.
struct ListBox {
    std::vector<std::string> lines;
    int listindex = -1;  // selected line, -1 for none

    void clear() { lines.clear(); listindex = -1; }
    void additem(const std::string& line) { lines.push_back(line); }
    void inserttop(const std::string& line) { lines.insert(lines.begin(), line); }
    int count() const { return static_cast<int>(lines.size()); }
    // The line at a 0-based index; an index outside the list reads as an empty text.
    std::string item(int index) const {
        return index >= 0 && index < count() ? lines[static_cast<size_t>(index)] : std::string();
    }
    std::string selecteditem() const { return item(listindex); }
};

// A multi-line text box (the story box and the turn's log).
struct TextBox {
    std::string text = "Text1";
    bool visible = false;
    int left = 0, top = 0, width = 0, height = 0;
};

struct Button {
    std::string caption;
};

// Which control has the keyboard focus.
enum class Focus { window, List1, List2, List3, Summarylabel, storylabel };

// The pause timer `holder`.
struct Timer {
    bool enabled = false;
    int interval = 0;  // milliseconds
};
