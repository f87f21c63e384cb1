// The cues of those a deed hurt or knocked out, told through the narrator.
#include "rules/wounds.h"

std::array<double, tableslots> healths(const BoardState& board) {
    std::array<double, tableslots> all{};
    for (int z = 1; z < tableslots; z++) all[static_cast<size_t>(z)] = board.Mob[static_cast<size_t>(z)].health;
    return all;
}

void cuewounds(const BoardState& board, Narrator& narrator, const std::array<double, tableslots>& before) {
    for (int z = 1; z <= board.mobcount && z < tableslots; z++) {
        const MobRecord& m = board.Mob[static_cast<size_t>(z)];
        const double was = before[static_cast<size_t>(z)];
        if (m.health >= was || was <= 0) continue;
        narrator.cue(m.health > 0 ? "hit" : "knockout", m.a);
    }
}
