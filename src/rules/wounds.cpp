// The cues of those a deed hurt or knocked out, told through the narrator.
#include "rules/wounds.h"

// Healths takes a snapshot before a deed, and cuewounds compares it with the board afterwards, so
// the snapshot must come first.
std::array<double, tableslots> healths(const BoardState& board) {
    std::array<double, tableslots> all{};
    for (int z = 1; z < tableslots; z++) all[static_cast<size_t>(z)] = board.Mob[static_cast<size_t>(z)].health;
    return all;
}

void cuewound(const BoardState& board, Narrator& narrator, int slot, double was) {
    if (slot < 1 || slot > board.mobcount || slot >= tableslots) return;
    const MobRecord& m = board.Mob[static_cast<size_t>(slot)];
    // Someone already at 0 gets no cue. A fall from 8 to 3 is a hit, from 8 to 0 a knockout,
    // played at the person's column after the deed.
    if (m.health >= was || was <= 0) return;
    narrator.cue(m.health > 0 ? "hit" : "knockout", m.a);
}

void cuewounds(const BoardState& board, Narrator& narrator, const std::array<double, tableslots>& before) {
    for (int z = 1; z <= board.mobcount && z < tableslots; z++) cuewound(board, narrator, z, before[static_cast<size_t>(z)]);
}
