// The sound effects as notes: what the synthesizer in makesounds.cpp plays into each wave file.
#pragma once

#include <string>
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
    std::string file;  // below the sounds folder
    double peak;       // loudest sample as a share of full scale, well under speech
    std::vector<Note> notes;
};

const std::vector<Effect>& effects();

// The sonar's pitch for a row of the board (0 is the edge above row 1, 16 the one below row 15):
// a pentatonic scale falling from the north, so that higher is north.
double sonarpitch(int row);
constexpr int sonarrows = 17;  // rows 0 to 16: the board's 15 and an edge either side
