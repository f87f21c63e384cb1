// Board queries: who and what stands on a tile, and who is held in a fight.
#include <algorithm>

#include "rules/tags.h"
#include "state/game_state.h"

using tags::has;

namespace {

// How much a person adds to its group's fighting strength.
double fightweight(const std::string& status) {
    if (has(status, "[Dazed]")) return 0;
    const bool netted = has(status, "[Netted]");
    const bool pinned = has(status, "[Pinned]");
    if (netted && pinned) return 0.4;
    if (netted) return 0.5;
    if (pinned) return 0.9;
    return 1;
}

}  // namespace

double Game::menhere(int shiftz, int tempa, int tempb, int tempaliance, const std::string& tempreason) {
    double result = 0;
    for (int s = std::max(shiftz, 0); s <= mobcount && s < tableslots; s++) {
        const MobRecord& m = Mob[s];
        if (m.health > 0 && m.a == tempa && m.b == tempb && (tempaliance == -1 || m.aliance == tempaliance)) {
            result += tempreason == "fight" ? fightweight(m.status) : 1;
        }
    }
    return result;
}

int Game::itemshere(int shiftz, int tempa, int tempb) {
    int result = 0;
    for (int i = std::max(shiftz, 0); i <= itemcount && i < tableslots; i++) {
        if (Item[i].health > 0 && Item[i].a == tempa && Item[i].b == tempb) result++;
    }
    return result;
}

int Game::finditem(int tempa, int tempb, const std::string& tempm) {
    int found = 0;
    for (int i = 1; i <= itemcount && i < tableslots; i++) {
        const ItemRecord& it = Item[i];
        if (it.name == tempm && it.health > 0 && it.a == tempa && it.b == tempb) found = i;  // the highest slot wins
    }
    return found;
}

void Game::engagedcheck(int temp) {
    if (temp < 1 || temp >= tableslots) return;
    MobRecord& me = Mob[temp];
    me.engaged = 0;
    for (int z = 1; z <= mobcount && z < tableslots; z++) {
        const MobRecord& other = Mob[z];
        if (other.health > 0 && other.aliance != me.aliance && other.a == me.a && other.b == me.b &&
            has(other.action, "[Fight]") && other.fight > 0 && other.status.empty()) {
            me.engaged = 1;
        }
    }
}
