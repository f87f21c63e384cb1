// Fight resolution: effective fighting values and the exchange of blows.
#include "state/sides.h"
#include "rules/hero_actions.h"
#include "rules/crowds.h"
#include "rules/tags.h"
#include "rules/board_queries.h"
#include "rules/fight.h"
#include "state/rounding.h"

using tags::has;

// A group of exactly 2, 3, 4 or 5 and more multiplies the base skill, so it replaces the status
// reductions rather than adding to them; a fractional strength (a netted friend) gives no
// multiplier at all.
double crowds::fightvalue(const MobRecord& x, double c) {
    // The reductions stack in this order, and the pin comes off after the scaling: skill 6, netted
    // and pinned, gives 6 x 0.5 - 1 = 2. The group branches start again from x.fight, so a dazed
    // fighter of skill 4 in a group of two still counts 5.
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
    constexpr double hundredths = 100;  // fighting values are kept to two decimals
    // actions::blows compares the two values in hundredths, so they must reach it already rounded
    // to that step.
    return roundhalfeven(v * hundredths) / hundredths;
}

// Both values come from the board as it stands, and nothing is changed. The fighter's group is
// counted for the reason "fight", the target's with no reason, so the two counts may follow
// different rules. A target index outside the table gives 0 instead of a read past the array.
void calcfight(const BoardState& board, int fighter, double& fightervalue, double& targetvalue, const crowds::Tiles* tiles) {
    auto group = [&](const MobRecord& x, const std::string& reason) {
        return tiles != nullptr ? menhere(board, *tiles, x.a, x.b, x.aliance, reason) : menhere(board, 1, x.a, x.b, x.aliance, reason);
    };
    const MobRecord& me = board.Mob[fighter];
    fightervalue = crowds::fightvalue(me, group(me, "fight"));
    const int t = me.target;
    if (t < 0 || t >= tableslots) {
        targetvalue = 0;
        return;
    }
    const MobRecord& target = board.Mob[t];
    targetvalue = crowds::fightvalue(target, group(target, ""));
}

// The difference from the base skill is negative when a status lowers the value and no group
// replaces it: skill 5, dazed and alone, gives 1 - 5 = -4. Callers that show it as a bonus must
// test the sign.
double calcfight2(const BoardState& board, int fighter) {
    const MobRecord& x = board.Mob[fighter];
    return crowds::fightvalue(x, menhere(board, 1, x.a, x.b, x.aliance, "fight")) - x.fight;
}

// Both values are worked out before dealblows changes any health or skill, so the exchange rests
// on the state at its start. Without a usable target it returns an empty report and touches
// nothing.
std::string fightexchange(BoardState& board, int z, const crowds::Tiles* tiles) {
    const int t = board.Mob[z].target;
    if (!actions::usable(board, t)) return "";
    const MobRecord& fighter = board.Mob[z];
    const MobRecord& target = board.Mob[t];
    double e1 = 0, e2 = 0;
    calcfight(board, z, e1, e2, tiles);
    // Positive blows hurt the target, negative ones the fighter. Values 5 and 4.25 give 3 blows;
    // 3.2 and 3 give 0.8, cut to 0, which is a draw.
    const int d = actions::blows(e1, e2);

    const std::string report = e1 == 0 && e2 == 0
                             ? fighter.name + " and " + target.name + " square eachother up, pausing to catch their breath.  "
                             : fighter.name + " fights with " + target.name + ".  ";
    return report + dealblows(board, z, t, d, e2);
}

std::string dealblows(BoardState& board, int z, int t, int d, double e2) {
    MobRecord& fighter = board.Mob[z];
    MobRecord& target = board.Mob[t];
    std::string report;
    // When the target's value is 0 as well, the draw passes silently: no skill is lost and the
    // struggle counters stay.
    if (d == 0 && e2 != 0) {
        fighter.fight -= 1;
        fighter.struggle = target.struggle = 0;
        report += "  No damage is dealt.  ";
    }
    if (d > 0) {
        target.health -= d;
        // Landing the blows costs the fighter a point of skill, just as it costs the target one in
        // the opposite case below.
        fighter.fight -= 1;
        fighter.struggle = target.struggle = 0;
        if (target.health > 0) {
            report += "  " + target.name + " loses " + std::to_string(d) + " health.  ";
        } else {
            report += "  " + target.name + " loses " + std::to_string(d) + " health and falls to the floor unconscious.  ";
            if (fighter.aliance == sideheroes) fighter.earned += 1;
            fighter.target = 0;
            // Only an action that is exactly "[Fight]" is cleared; one that carries further tags
            // is kept whole.
            if (fighter.action == "[Fight]") fighter.action.clear();
        }
    }
    // This block must stay after the one for d > 0. It turns d positive for the subtraction and
    // the report, and in the other order the same exchange would then hurt the target too.
    if (d < 0) {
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
    // The floor is applied once, after every branch that takes a point, so skill 0 less 1 ends at
    // 0 again.
    if (fighter.fight < 0) fighter.fight = 0;
    if (target.fight < 0) target.fight = 0;
    return report;
}
