// The close-combat options: Combo, Headbutt, Dust, Kick, Heal, Second wind.
#include "rules/compass.h"
#include "rules/hero_actions.h"
#include "campaign/story.h"
#include "rules/fight.h"
#include "rules/action_table.h"

// Has calcfight fill in the two strengths, doubles the hero's, and lets blows turn the pair into
// the amount that dealblows applies.
bool docombo(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    const MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    double x = 0, y = 0;
    calcfight(board, h, x, y);
    // Doubled before blows compares the sides, so a strength of 3 goes in as 6. The opponent's y
    // stays as calcfight gave it.
    x = 2 * x;
    const int d = actions::blows(x, y);

    const std::string message = x == 0 && y == 0
                                    ? hero.name + " and " + target.name + " exchange attacks and blocks, then pausing to catch their breath.  "
                                    : hero.name + " unleashes a series of attacks on " + target.name + ".  ";
    deed.narrator.log(message + dealblows(board, h, t, d, y));
    return true;
}

// Trades 2 of the hero's health for damage equal to maxfight. Since fight is not used, a worn down
// hero strikes as hard as a fresh one: with maxfight 5, a target with 5 health goes to 0 and is
// credited.
bool doheadbutt(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    hero.health -= 2;
    target.health -= hero.maxfight;
    std::string message =
        hero.name + " headbutts " + target.name + " dealing " + numtext(hero.maxfight) + " damage but also taking 2 damage.  ";
    if (target.health <= 0) {
        message += target.name + " drops to the floor unconscious.  ";
        hero.earned += 1;
    }
    // Added to a target who has dropped as well; weight then gives 0 for the status.
    target.status += "[Dazed]";
    deed.narrator.log(message);
    return true;
}

bool dodust(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    deed.spend();
    const size_t named = deed.prefix().size();
    // The length is checked first because substr throws when its start lies beyond the end of the
    // text. An option no longer than the prefix yields an empty name.
    const std::string name = option.size() > named ? option.substr(named) : "";
    for (int t = 1; t <= board.mobcount; t++) {
        MobRecord& target = board.Mob[t];
        if (target.name != name) continue;
        hero.target = t;
        hero.acted = 1;
        target.fight -= 3;
        // Fight stops at 0, so a target with 2 left goes to 0 and not to -1.
        if (target.fight < 0) target.fight = 0;
        // The hero gains up to 1: from 4.5 with a maximum of 5, only 0.5 is added. The outer test
        // protects a fight value already above the maximum, which min alone would cut down.
        if (hero.fight < hero.maxfight) hero.fight = std::min(hero.fight + 1, hero.maxfight);
        // Replaces whatever was planned. "[Fight]" is one of the things crowds::holds asks for, so
        // a hero with fight left and no status tag now holds the enemies on the tile.
        hero.action = "[Fight]";
        deed.narrator.log(hero.name + " blasts a puff of sand into " + target.name + "'s eyes, distracting " +
                     himorher(target.gender) + " during the fight.  ");
    }
    return true;
}

// Sends the target one further step along the line from hero to target, and puts the hero on the
// tile the target has left.
bool dokick(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // Mirrors the hero's place across the target: hero at column 3 and target at 4 give 2 * 4 - 3
    // = 5. If the board ends at 4 the result is held to 4, and both end on the same tile. The 2LL
    // keeps the doubling from overflowing int.
    const int landa = compass::keepcolumn(board, 2LL * target.a - hero.a);
    const int landb = compass::keeprow(board, 2LL * target.b - hero.b);
    std::string message = hero.name + " does a flying kick, knocking " + target.name + " to the floor at " +
                          saycoords(landa) + ", " + std::to_string(landb) + ".  ";
    // The landing tile was worked out from both old positions, and the hero must take the target's
    // tile before the target's record is overwritten.
    hero.a = target.a;
    hero.b = target.b;
    target.a = landa;
    target.b = landb;
    target.action.clear();
    target.target = 0;
    target.status += "[Dazed]";
    // Uses the hero's present fight, not maxfight as the headbutt does, so the kick weakens as the
    // hero tires.
    target.health -= hero.fight;
    if (target.health > 0) {
        message += target.name + " suffered " + numtext(hero.fight) + " damage and is currently dazed.  ";
    } else {
        message += target.name + " suffered " + numtext(hero.fight) + " damage and won't be getting back up.  ";
        hero.earned += 1;
    }
    deed.narrator.log(message);
    return true;
}

bool doheal(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    // The healer keeps the target of the fight: aiming at the person healed would leave a fighting
    // hero hitting himself or a friend at the end of the turn.
    const int t = actions::named(board, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& patient = board.Mob[t];
    constexpr double mostahealgives = 10;
    // Gives what is missing, up to 10: at 24 of 30 health the patient gets 6, at 10 of 30 only 10.
    const double amount = std::min(patient.maxhealth - patient.health, mostahealgives);
    // Comes before acted and spend, so a pointless heal costs nothing. Written as a negated test,
    // it also turns away a patient above the maximum, whose amount is negative.
    if (!(amount > 0)) return false;  // nothing to heal: nothing happens at all
    hero.acted = 1;
    deed.spend();
    patient.health += amount;
    const std::string points = amount == 1 ? " for 1 point of health.  " : " for " + numtext(amount) + " points of health.  ";
    const std::string whom = t == h ? himorher(hero.gender) + "self" : patient.name;
    deed.narrator.log(hero.name + " heals " + whom + points);
    return true;
}

// Refills fight alone; health and status tags stay as they are.
bool dosecondwind(const Deed& deed) {
    BoardState& board = deed.board;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    hero.fight = hero.maxfight;
    deed.narrator.log(hero.name + " has gained a burst of inner strength, putting " + himorher(hero.gender) +
                 " back to full fighting capacity.  ");
    hero.acted = 1;
    deed.spend();
    return true;
}
