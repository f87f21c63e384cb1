// The ordered record of everything the in-memory platform is asked to say, play, show or send.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contract/transcript.h"
#include "platform/transcript/transcript_file.h"

class Recorder : public Transcript {
public:
    // Every line in order, as the scripted mode prints it ("say: ...", "sound: ...", "title: ...").
    std::vector<std::string> lines;
    // Called with each line as it is recorded (the scripted mode prints it).
    std::function<void(const std::string&)> echo;
    // Keep no more than this many lines (long random runs); 0 keeps all.
    size_t limit = 0;

    void add(const std::string& kind, const std::string& text);
    void said(const std::string& text) override { add("say", text); }
    void played(const std::string& path) override { add("sound", path); }
    void readaloud(const std::string& text) override { add("read", text); }
    void cued(const std::string& cue) override { add("cue", cue); }
    void clear() { lines.clear(); }
};
