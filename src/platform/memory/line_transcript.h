// The scripted mode's transcript: every event the in-memory platform is asked to say, play, show or
// send, as one line.
#pragma once

#include <functional>
#include <string>

#include "contract/transcript.h"
#include "platform/transcript/transcript_file.h"

class LineTranscript : public Transcript {
public:
    // Called with each line as it happens ("say: ...", "sound: ...", "title: ..."): the scripted
    // mode prints it.
    std::function<void(const std::string&)> echo;

    void add(const std::string& kind, const std::string& text) { write(transcriptline(kind, text)); }
    void said(const std::string& text) override { add("say", text); }
    void played(const std::string& path) override { add("sound", path); }
    void readaloud(const std::string& text) override { add("read", text); }
    void cued(const std::string& cue) override { add("cue", cue); }

protected:
    virtual void write(std::string line) {
        if (echo) echo(line);
    }
};
