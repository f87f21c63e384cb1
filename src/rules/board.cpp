// Board queries: who and what stands on a tile, and who is held in a fight.
#include <algorithm>

#include "rules/crowds.h"
#include "rules/tags.h"
#include "state/game_state.h"

using tags::has;

// Answers questions about one tile by running over the numbered slots of people and items, where a
// record counts as present only while its health is above zero. Each loop stops at tableslots as
// well as at the count. Who is held in a fight is worked out in two ways that must agree:
// engagedcheck scans everyone for one person, while Holders keeps running tallies for the end of
// the turn. Both rest on holds, so a change there reaches both.
double crowds::weight(const std::string& status) {
    if (has(status, "[Dazed]")) return 0;
    const bool netted = has(status, "[Netted]");
    const bool pinned = has(status, "[Pinned]");
    if (netted && pinned) return 0.4;
    if (netted) return 0.5;
    if (pinned) return 0.9;
    return 1;
}

// A side of -1 takes in everybody. With two free people, one netted and one dazed, the reason
// "fight" gives 1 + 1 + 0.5 + 0 = 2.5; with another reason the same four give 4.
double Game::menhere(int shiftz, int tempa, int tempb, int tempaliance, const std::string& tempreason) {
    double result = 0;
    const bool fight = tempreason == "fight";
    for (int s = std::max(shiftz, 0); s <= mobcount && s < tableslots; s++) {
        const MobRecord& m = Mob[s];
        if (m.health > 0 && m.a == tempa && m.b == tempb && (tempaliance == -1 || m.aliance == tempaliance)) {
            result += fight ? crowds::weight(m.status) : 1;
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

// Slots are searched from 1, so that 0 can mean that nothing was found.
int Game::finditem(int tempa, int tempb, const std::string& tempm) {
    int found = 0;
    for (int i = 1; i <= itemcount && i < tableslots; i++) {
        const ItemRecord& it = Item[i];
        if (it.name == tempm && it.health > 0 && it.a == tempa && it.b == tempb) found = i;  // the highest slot wins
    }
    return found;
}

bool crowds::holds(const MobRecord& x) {
    return x.health > 0 && has(x.action, "[Fight]") && x.fight > 0 && x.status.empty();
}

crowds::Holders::Holders(const std::array<MobRecord, tableslots>& mob, int last) {
    for (int z = 1; z <= last && z < tableslots; z++) count(mob[static_cast<size_t>(z)], 1);
}

// Take a person out before changing tile, side, health, action, fight or status, and put them back
// afterwards: a change in between would subtract from the wrong entry or not at all.
void crowds::Holders::count(const MobRecord& x, int sign) {
    if (!holds(x)) return;
    ontile[{x.a, x.b}] += sign;
    ofside[{x.a, x.b, x.aliance}] += sign;
}

int crowds::Holders::engaged(const MobRecord& x) const {
    const auto all = ontile.find({x.a, x.b});
    if (all == ontile.end()) return 0;
    const auto own = ofside.find({x.a, x.b, x.aliance});
    // Three holders on the tile, two of them on x's own side, leave 3 - 2 = 1 opponent, hence 1.
    return all->second - (own == ofside.end() ? 0 : own->second) > 0 ? 1 : 0;
}

void Game::engagedcheck(int temp) {
    if (temp < 1 || temp >= tableslots) return;
    MobRecord& me = Mob[temp];
    me.engaged = 0;
    for (int z = 1; z <= mobcount && z < tableslots; z++) {
        const MobRecord& other = Mob[z];
        if (other.aliance != me.aliance && other.a == me.a && other.b == me.b && crowds::holds(other)) me.engaged = 1;
    }
}
