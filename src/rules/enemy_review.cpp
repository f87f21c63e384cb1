// Enemy targeting and the player's spoken review of the enemies on the cursor tile.

#include "rules/distance.h"
#include "rules/targeting.h"
#include "rules/tags.h"
#include "state/sides.h"
#include "campaign/story.h"
#include "rules/fight.h"
#include "rules/gunfire.h"
#include "rules/enemy_review.h"

using tags::has;

// Stores in the slot's target the nearest living hero by straight line, or 0 when no hero stands,
// which gunaim takes as nothing to aim at. A slot outside 1 to tableslots - 1 is left alone. Ties
// are settled while scanning: with three heroes at equal distance the third ends up chosen half
// the time, and the first and second a quarter each.
void pickatarget(BoardState& board, Random& random, int slot) {
    if (slot < 1 || slot >= tableslots) return;
    int best = 0;
    double bestdistance = 999;  // farther than any two tiles of a board can be
    for (int z = 1; z <= board.mobcount; z++) {
        if (board.Mob[z].health <= 0 || board.Mob[z].aliance != sideheroes) continue;
        const double distance = straightline(board.Mob[slot], board.Mob[z]);
        if (distance < bestdistance) {
            bestdistance = distance;
            best = z;
        }
        // Every hero costs a coin toss, so that among equals each later one may take over.
        const int c = static_cast<int>(random.draw() * 2);
        if (c == 1 && distance == bestdistance) best = z;
    }
    board.Mob[slot].target = best;
}

namespace {

// "dazed, ", "dazed and pinned, ", "dazed, netted and pinned, ".
std::string statuswords(const std::string& status) {
    // The words are packed to the front in one fixed order, so the count alone picks the joining.
    // The array holds exactly the three tags tested below; a fourth tag needs a larger array and a
    // branch of its own.
    std::string words[3];
    int n = 0;
    if (has(status, "[Dazed]")) words[n++] = "dazed";
    if (has(status, "[Netted]")) words[n++] = "netted";
    if (has(status, "[Pinned]")) words[n++] = "pinned";
    if (n == 1) return words[0] + ", ";
    if (n == 2) return words[0] + " and " + words[1] + ", ";
    if (n == 3) return words[0] + ", " + words[1] + " and " + words[2] + ", ";
    return "";
}

}  // namespace

// Steps round the enemies on the cursor tile, one a call: the slots after `looked` first, then
// those before it. With enemies in slots 2, 5 and 7 and `looked` at 5, calls give 7, 2, 5 and 7
// again.
void mobcheck(const BoardState& board, MenuPosition& position, Narrator& narrator) {
    const auto& Mob = board.Mob;
    const int mobcount = board.mobcount;
    const int cursora = position.cursora, cursorb = position.cursorb;
    // A reference into the position, so the slot found is remembered for the next call.
    int& looked = position.looked;
    // The range test comes first because `looked` may be 0 or point to someone who has since
    // fallen or left the tile.
    auto enemyhere = [&](int s) {
        return s >= 1 && s <= mobcount && Mob[s].health > 0 && Mob[s].aliance == sideenemies && Mob[s].a == cursora &&
               Mob[s].b == cursorb;
    };
    int found = 0;
    for (int s = looked + 1; s <= mobcount && found == 0; s++)
        if (enemyhere(s)) found = s;
    // This stops short of `looked` itself. A lone enemy is therefore not found by either loop, and
    // the branch below keeps it and reviews it again.
    for (int s = 1; s <= looked - 1 && found == 0; s++)
        if (enemyhere(s)) found = s;
    if (found != 0) {
        looked = found;
    } else if (!enemyhere(looked)) {
        narrator.say("No enemies here.");
        return;
    }

    const MobRecord& m = Mob[looked];
    const double bonus = calcfight2(board, looked);
    // Company on the tile can raise the value: skill 4 in a group of two counts as 5, said as "4 +
    // 1". A dazed enemy alone gives a negative difference, which is left unsaid because the status
    // words already tell it.
    const std::string bonustext = bonus > 0 ? " + " + numtext(bonus) : "";
    const std::string words = statuswords(m.status);
    std::string text;
    if (!words.empty())
        text = m.name + " is " + words + " with " + numtext(m.health) + " health, fighting skill " + numtext(m.fight) +
               bonustext + ". ";
    else
        text = m.name + " has " + numtext(m.health) + " health, fighting skill " + numtext(m.fight) + bonustext + ". ";

    const std::string he = heorshe(m.gender);
    const std::string his = hisorher(m.gender);
    if (has(m.action, "[Fight]")) text += he + " will fight when you end your turn.  ";
    if (has(m.action, "[Reload]")) text += he + " will reload " + his + " gun when you end your turn.  ";
    if (has(m.action, "[Loaded]")) text += he + " will finish reloading and aim " + his + " gun when you end your turn.  ";
    int column = 0, row = 0;
    // The tag must be read before the sentence is built, as column and row are filled only when
    // readshoottag returns true.
    if (has(m.action, "[Shoot") && readshoottag(m.action, column, row))
        text += he + " will fire " + his + " gun at location " + saycoords(column) + " " + numtext(row) +
                " when you end your turn.  ";
    narrator.say(text);
}
