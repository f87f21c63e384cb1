// Fight resolution: effective fighting values and the exchange of blows.
#include "state/sides.h"
#include "rules/hero_actions.h"
#include "rules/crowds.h"
#include "rules/tags.h"
#include "state/game_state.h"

using tags::has;

// A group of exactly 2, 3, 4 or 5 and more multiplies the base skill, so it replaces the status
// reductions rather than adding to them; a fractional strength (a netted friend) gives no
// multiplier at all.
double crowds::fightvalue(const MobRecord& x, double c) {
    // The reductions stack in this order: a skill of 4 that is netted and pinned gives 4 x 0.5 - 1
    // = 1. A crowd of 3 would give 4 x 1.5 = 6 instead.
    double v = x.fight;
    if (has(x.status, "[Dazed]")) v = v * 0.2;
    if (has(x.status, "[Netted]")) v = v * 0.5;
    if (has(x.status, "[Pinned]")) v = v - 1;
    if (c == 2)
        v = x.fight * 1.25;
    else if (c == 3)
        v = x.fight * 1.5;
    else if (c == 4)
        v = x.fight * 1.75;
    else if (c >= 5)
        v = x.fight * 2;
    return roundhalfeven(v * 100) / 100;
}

using crowds::fightvalue;

// Gives the effective value of the fighter in temp3 and of its target in temp5, each with the
// crowd on its own tile and side.
void Game::calcfight(int z, double& temp3, double& temp5) {
    const MobRecord& fighter = Mob[z];
    temp3 = fightvalue(fighter, menhere(1, fighter.a, fighter.b, fighter.aliance, "fight"));
    const int t = fighter.target;
    if (t < 0 || t >= tableslots) {
        temp5 = 0;
        return;
    }
    const MobRecord& target = Mob[t];
    temp5 = fightvalue(target, menhere(1, target.a, target.b, target.aliance, ""));
}

// The gain or loss against the base skill: 4 in a crowd of 3 gives 6 - 4 = 2, while a lone dazed
// fighter gets 0.8 - 4 = -3.2.
double Game::calcfight2(int z) {
    const MobRecord& x = Mob[z];
    return fightvalue(x, menhere(1, x.a, x.b, x.aliance, "fight")) - x.fight;
}

std::string Game::fightexchange(int z) {
    const int t = Mob[z].target;
    if (!actions::usable(*this, t)) return "";
    const MobRecord& fighter = Mob[z];
    const MobRecord& target = Mob[t];
    double e1 = 0, e2 = 0;
    calcfight(z, e1, e2);
    const int d = actions::blows(e1, e2);

    const std::string report = e1 == 0 && e2 == 0
                             ? fighter.name + " and " + target.name + " square eachother up, pausing to catch their breath.  "
                             : fighter.name + " fights with " + target.name + ".  ";
    return report + dealblows(z, t, d, e2);
}

std::string Game::dealblows(int z, int t, int d, double e2) {
    MobRecord& fighter = Mob[z];
    MobRecord& target = Mob[t];
    std::string report;
    // A draw still tires the fighter by a point. When e2 is 0 as well, nothing changes here.
    if (d == 0 && e2 != 0) {
        fighter.fight -= 1;
        fighter.struggle = target.struggle = 0;
        report += "  No damage is dealt.  ";
    }
    if (d > 0) {
        target.health -= d;
        // The side that lands the blows pays one point of skill; in the branch for negative d that
        // is the target.
        fighter.fight -= 1;
        fighter.struggle = target.struggle = 0;
        if (target.health > 0) {
            report += "  " + target.name + " loses " + std::to_string(d) + " health.  ";
        } else {
            report += "  " + target.name + " loses " + std::to_string(d) + " health and falls to the floor unconscious.  ";
            if (fighter.aliance == sideheroes) fighter.earned += 1;
            // The winner lets go of the fallen opponent. Only an action that is exactly the fight
            // tag is cleared, so a text holding further tags survives.
            fighter.target = 0;
            if (fighter.action == "[Fight]") fighter.action.clear();
        }
    }
    if (d < 0) {
        // Made positive so that the subtraction and the number in the message are both right.
        d = -d;
        fighter.health -= d;
        target.fight -= 1;
        fighter.struggle = target.struggle = 0;
        if (fighter.health > 0) {
            report += "  " + fighter.name + " loses " + std::to_string(d) + " health.  ";
        } else {
            report += "  " + fighter.name + " loses " + std::to_string(d) + " health and falls to the floor unconscious.  ";
            target.target = 0;
            if (target.action == "[Fight]") target.action.clear();
        }
    }
    // The decrements above can pass zero, so both skills are floored once at the end.
    if (fighter.fight < 0) fighter.fight = 0;
    if (target.fight < 0) target.fight = 0;
    return report;
}
