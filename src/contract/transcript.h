// A listener told of every spoken text and every played sound as the call begins (the scripted mode).
#pragma once

#include <string>

class Transcript {
public:
    virtual ~Transcript() = default;
    virtual void said(const std::string& text) = 0;
    virtual void played(const std::string& path) = 0;  // the path after the program folder, as written
    // A text read aloud by a control of the window itself (a focused box, a dialog), not by sayit.
    virtual void readaloud(const std::string&) {}
    // A game-event cue played beside the game's sounds: its name, then " pan P" when it has one.
    virtual void cued(const std::string&) {}
};
