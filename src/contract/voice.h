// The two outside speech paths: a voice (channel 0) and a screen reader's own interface (channel 3).
#pragma once

#include <string>
#include <vector>

class Voice {
public:
    virtual ~Voice() = default;
    // Connects to the speech engine; false when there is none. A second call keeps the connection.
    virtual bool open() = 0;
    // Drops what is still being said, then starts saying the text without waiting for the engine.
    // Returns the failures to log, none when all is well: this text's when it cannot be handed
    // over, and those of earlier texts found since the last call on their way to the engine.
    virtual std::vector<std::string> speak(const std::string& text) = 0;
    // Speaking rate on the voice's own scale: 0 the normal speed, 1 to 10 faster and faster.
    virtual bool setrate(int rate, std::string& error) = 0;
};

class ScreenReader {
public:
    virtual ~ScreenReader() = default;
    // True when the screen reader answers.
    virtual bool open() = 0;
    // Hands a text to the screen reader; an empty text silences it. False and a description on failure.
    virtual bool say(const std::string& text, std::string& error) = 0;
};
