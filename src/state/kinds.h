// The values of `Mob.type`: what kind of person a slot holds.
#pragma once

constexpr int kindhero = 1;
constexpr int kindbrawler = 2;  // walks to its target and fights it
constexpr int kindgunman = 3;   // reloads, aims and shoots
constexpr int kindplanner = 4;  // walks to its target and plans deeds from its abilities
