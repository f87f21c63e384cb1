// The sound slots' rotation as a value, with the player's sound level and the cues' switch.
#pragma once

constexpr int soundlevels = 10;  // the sound level runs from 0 to 10, full volume
// The sonar's sweep has slots 60 to 89 of the sound device, one a sound of the sweep.
constexpr int firstsonarslot = 60, sonarslots = 30;

struct SoundRotation {
    int soundcount = 49;
    int nextbuffer = 0;
    int loadtype = 8;
    // The player's level for every sound, 0 to 10 (full volume), apart from the voice's volume.
    int soundlevel = 10;
    // The game-event cues beside the spoken reports (F9), on unless the player turned them off.
    bool cueson = true;
};
