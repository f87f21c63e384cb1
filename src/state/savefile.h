// The text formats of progress.ini and game.sav: writing them and reading them back, without files.
#pragma once

#include <array>
#include <string>

#include "state/board_state.h"
#include "state/campaign_state.h"
#include "state/sound_rotation.h"

// Everything game.sav keeps.
struct SaveData {
    int mission = 0;
    std::string stext;
    std::array<MobRecord, 3> roster{};  // slots 1, 2 and 3
};

std::string formatsave(const SaveData& data);
// Reads a whole game file; false (and `out` unusable) when it is short, malformed or out of range.
bool parsesave(const std::string& content, SaveData& out);

struct ProgressData {
    int speechmode = 0;
    int sapirate = 2;
    int progress = 0;
};

std::string formatprogress(const ProgressData& data);
// False unless the text holds three numbers: a channel 0 to 3, a rate 1 to 10 and a whole number.
bool parseprogress(const std::string& content, ProgressData& out);

// sound.ini, our own settings beside progress.ini: the sound level, 0 (quietest) to 10 (full volume).
// A second line 0 says the game-event cues are off; without it (files older than the cues) they are on.
std::string formatsoundsettings(int soundlevel, bool cueson = true);
// False unless the first line holds a whole number 0 to 10.
// The second line, when it holds 0 or 1, sets `cueson`; anything else there leaves the cues on.
bool parsesoundsettings(const std::string& content, int& soundlevel, bool& cueson);

// A number line: " 8 " for a number that is not negative, "-3 " for one that is.
std::string numberline(double value);
