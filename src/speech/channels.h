// The values of `speechmode`: the speech channel the player chose.
#pragma once

constexpr int channelsapi = 0;       // the voice
constexpr int channelnvda = 1;       // a screen reader that reads the window's title
constexpr int channelwindoweyes = 2; // the title, then Control+Shift+T
constexpr int channeljaws = 3;       // the screen reader's own link
