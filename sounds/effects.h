// The sound effects as notes: what the synthesizer in makesounds.cpp plays into each wave file.
#pragma once

#include <vector>

// One tone: its place in the sound, pitch (gliding from `hz` to `tohz`), strength and colour.
struct Note {
    double startms, lengthms;
    double hz, tohz;
    double level;    // relative to the other notes of the sound
    double decayms;  // time for the tone to fall to about a third
    std::vector<double> overtones;  // strengths of harmonics 2, 3, ... relative to the fundamental
};

struct Effect {
    const char* file;  // below the sounds folder
    double peak;       // loudest sample as a share of full scale, well under speech
    std::vector<Note> notes;
};

const std::vector<Effect>& effects();
