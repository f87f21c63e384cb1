// What the yardsticks watch of the sound device on SDL's audio: each buffer as it is mixed, and
// whether anything still plays.
#pragma once

#include <cstdint>

// Called on the mixing thread with each buffer once it is mixed (nullptr: none); for measuring.
using MixWatch = void (*)(const std::int16_t* samples, int count);
void watchmixing(MixWatch watch);

// True while a slot of the open device plays.
bool mixerplaying();
