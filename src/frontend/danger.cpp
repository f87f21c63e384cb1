// D: the guns whose aim is known, each with its tile and who stands on it.
#include <algorithm>
#include <vector>

#include "rules/gunfire.h"
#include "state/game_state.h"

void Game::dangerreport() {
    if (!onboard()) {
        sayit("No mission is under way.");
        return;
    }
    // Slots count from 1; the cap keeps a larger mobcount from reading past the table.
    const int last = std::min(mobcount, tableslots - 1);
    std::string text;
    for (int z = 1; z <= last; z++) {
        int column = 0, row = 0;
        // Column and row hold a tile only once readshoottag has accepted the action.
        if (Mob[z].health <= 0 || !readshoottag(Mob[z].action, column, row)) continue;
        std::vector<std::string> names;
        // Sides are not compared, so heroes and enemies on the tile are both named, in slot order.
        for (int s = 1; s <= last; s++)
            if (Mob[s].health > 0 && Mob[s].a == column && Mob[s].b == row) names.push_back(Mob[s].name);
        if (!text.empty()) text += "  ";
        text += Mob[z].name + " aims at " + saycoords(column) + " " + std::to_string(row);
        if (names.empty()) {
            text += ", where nobody stands.";
            continue;
        }
        text += ": ";
        // Three names read "A, B and C.", two "A and B.", one "A."
        for (size_t k = 0; k < names.size(); k++)
            text += names[k] + (k + 1 == names.size() ? "." : k + 2 == names.size() ? " and " : ", ");
    }
    sayit(text.empty() ? "No gun is aimed." : text);
}
