// The transcript that a front end with a person at the keys writes to a file (--transcript), and the
// form of a transcript line, which the scripted mode prints in the same way.
// Implements Transcript whole: every spoken text, played sound and read line, one a line.
#pragma once

#include <fstream>
#include <string>

#include "contract/transcript.h"

// Writes a text on one line: "\\" for a backslash, "\r" and "\n" for the line breaks.
std::string escapeline(const std::string& text);

// One event as a transcript line: "kind: text" ("say: ...", "sound: ..."); "exit" stands alone.
std::string transcriptline(const std::string& kind, const std::string& text);

class TranscriptFile : public Transcript {
public:
    // Opens the file at the UTF-8 path afresh; false when it cannot be written, and then nothing is.
    bool open(const std::string& path);
    void said(const std::string& text) override { write("say", text); }
    void played(const std::string& path) override { write("sound", path); }
    void readaloud(const std::string& text) override { write("read", text); }
    void cued(const std::string& cue) override { write("cue", cue); }

private:
    std::ofstream file;
    // Each line reaches the file at once, so that a run that is killed keeps what it said.
    void write(const std::string& kind, const std::string& text);
};
