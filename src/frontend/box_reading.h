// Reading a box line by line: its lines are the text's own (a story's paragraphs, the log's
// entries), never the lines a front end wraps them into, and blank lines are passed over.
#pragma once

#include <string>
#include <vector>

// The lines of a text, split at "\r\n", "\n" or a lone "\r", without those of blanks only.
std::vector<std::string> readinglines(const std::string& text);

// True for the keys that move through a box: Up, Down, Home and End.
bool isreadingkey(int keycode);

// Where the player is in a box that reads itself.
class BoxReading {
public:
    // Before the first line: Down or Up then reads the first one.
    void start() { line = -1; }
    // Moves for a reading key through `count` lines; returns the line to read, -1 for none.
    int move(int keycode, int count);
    // The first line was read when the box opened.
    void readfirst() { line = 0; }
    int current() const { return line; }

private:
    int line = -1;
};
