// The values of `Mob.aliance`: whose side a person is on.
#pragma once

constexpr int sidenone = 0;  // a roster slot not yet recruited
constexpr int sideheroes = 1, sideenemies = 2;
