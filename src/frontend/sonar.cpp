// S, the sonar: every person on the board sounds once within a second, panned by its column from the
// selected hero and pitched by its row, then a click at each of the board's four edges.
#include <algorithm>
#include <string>
#include <vector>

#include "rules/tags.h"
#include "state/game_state.h"
#include "state/sides.h"

namespace {

constexpr int sweepms = 1000;      // the whole sweep, its last sound included
constexpr int tonems = 70;         // a person's tone, as sounds/effects.cpp makes it
constexpr int longeststep = 110;   // from one sound to the next while few stand on the board
constexpr int edgeclicks = 4;
constexpr int sonarboardrows = 15;  // the rows that have tones of their own

struct SweepSound {
    std::string name;
    double column;  // where it sounds across the board: an edge lies half a tile beyond its column
};

}  // namespace

void Game::sonar() {
    if (!onboard()) {
        sayit("No mission is under way.");
        return;
    }
    if (selected < 1 || selected >= tableslots || maxa < 1 || maxb < 1) return;
    const int rows = std::min(maxb, sonarboardrows);

    // Those standing on the board, swept from the west column to the east and each column from the
    // north; two on one tile sound in slot order.
    std::vector<int> people;
    for (int s = 1; s <= std::min(mobcount, tableslots - 1); s++) {
        const MobRecord& m = Mob[static_cast<size_t>(s)];
        const bool side = m.aliance == sideheroes || m.aliance == sideenemies;
        if (m.health > 0 && side && m.a >= 1 && m.a <= maxa && m.b >= 1 && m.b <= rows) people.push_back(s);
    }
    std::stable_sort(people.begin(), people.end(), [&](int x, int y) {
        const MobRecord &p = Mob[static_cast<size_t>(x)], &q = Mob[static_cast<size_t>(y)];
        return p.a != q.a ? p.a < q.a : p.b < q.b;
    });
    // The device's slots bound one sweep; the edges always sound.
    if (people.size() > static_cast<size_t>(sonarslots - edgeclicks)) people.resize(sonarslots - edgeclicks);

    std::vector<SweepSound> sweep;
    for (const int s : people) {
        const MobRecord& m = Mob[static_cast<size_t>(s)];
        const bool soft = tags::has(m.status, "[Dazed]") || tags::has(m.status, "[Netted]");
        sweep.push_back({std::string("sonar-") + (m.aliance == sideheroes ? "hero-" : "enemy-") +
                             std::to_string(m.b) + (soft ? "-soft" : ""),
                         static_cast<double>(m.a)});
    }
    // The edges: west and east on the hero's row, north and south in the hero's column, each pitched
    // by the row it lies on (0 above the board, rows + 1 below it).
    const MobRecord& hero = Mob[static_cast<size_t>(selected)];
    const int herocolumn = std::clamp(hero.a, 1, maxa);
    const std::string heroedge = "sonar-edge-" + std::to_string(std::clamp(hero.b, 1, rows));
    sweep.push_back({heroedge, 0.5});
    sweep.push_back({heroedge, maxa + 0.5});
    sweep.push_back({"sonar-edge-0", static_cast<double>(herocolumn)});
    sweep.push_back({"sonar-edge-" + std::to_string(rows + 1), static_cast<double>(herocolumn)});

    // An even beat, quicker only when the board is crowded, so that the last tone ends within the
    // second.
    const int count = static_cast<int>(sweep.size());
    const int step = std::min(longeststep, (sweepms - tonems) / std::max(1, count - 1));
    stopsweep();
    for (int k = 0; k < count; k++) {
        // A column's pan is its distance from the hero's in board widths: the hero's own is centred.
        const double pan = (sweep[static_cast<size_t>(k)].column - herocolumn) / maxa;
        sweepsound(sweep[static_cast<size_t>(k)].name, pan, k * step, k);
    }
}
