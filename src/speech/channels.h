// The values of `speechmode`: the speech channel the player chose, named by what it does.
#pragma once

constexpr int channelvoice = 0;           // the voice speaks
constexpr int channeltitle = 1;           // the window's title, which a screen reader reads
constexpr int channeltitlekeystroke = 2;  // the title, then Control+Shift+T for the reader that asks for it
constexpr int channelreaderlink = 3;      // the screen reader's own link
