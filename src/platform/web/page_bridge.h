// What the page's parts share: the speech channel the player has chosen, followed through the
// progress file the page keeps, and whether the browser's voice works. The window, the voice and the
// screen-reader link read it to decide where a text goes.
#pragma once

#include <string>

struct PageState {
    int channel = 0;          // speechmode as progress.ini last said it
    bool voiceworks = false;  // the browser has speech synthesis
    // Follows the first line of a progress file's text (the channel, rounded down as the game does).
    void readprogress(const std::string& content);
};
