// The ranged and holding options: Blast, Bolas, Net, Pin, Grapnel.
#include "state/kinds.h"
#include "rules/hero_actions.h"
#include "campaign/story.h"
#include "rules/action_table.h"

// Carries out five ranged or holding options, each on one target. Every function asks aimat for
// the target's slot, and a 0 ends it before the hero is marked as acted or a use is spent, though
// it still returns true. With a target, it marks the hero, calls spend, changes the target's
// record and logs one sentence. Blast and Grapnel take health and can credit a knockout to the
// hero's earned; Bolas, Net and Pin leave health alone.
bool doblast(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    target.health -= hero.gun;
    std::string message = hero.name + " aims at " + target.name + " and lets loose an energy blast, causing " +
                          numtext(hero.gun);
    if (target.health > 0) {
        message += " damage.  ";
        // A gunman who survives the blast has lost his gun for the rest of the mission.
        if (target.type == kindgunman) {
            // Changing the type also keeps this branch from running for the same person at a
            // second blast.
            target.type = kindbrawler;
            target.action.clear();
            message += target.name + " drops " + hisorher(target.gender) + " gun.  ";
        }
    } else {
        message += " damage and knocking " + himorher(target.gender) + " unconscious.  ";
        // Health of exactly 0 counts as knocked out: 5 health against a gun of 5 lands here.
        hero.earned += 1;
    }
    target.status += "[Dazed]";
    deed.narrator.log(message);
    return true;
}

bool dobolas(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // The cut is rounded toward zero and works on the current fight, so repeats compound: 30
    // becomes 6, then 1. Anything from 0 to below 5 becomes 0. maxfight keeps the full value.
    target.fight = std::trunc(target.fight * 0.2);
    const std::string him = himorher(target.gender);
    deed.narrator.log(hero.name + " flings a bolas at " + target.name + ", binding and tying around " + him +
                 " and making it hard for " + him + " to fight.  ");
    return true;
}

bool donet(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // Two copies, because tags::removeone takes off one at a time: the first removal still leaves
    // the target netted.
    target.status += "[Netted][Netted]";
    deed.narrator.log(hero.name + " throws a net which twists and wraps around " + target.name + "'s legs, holding " +
                 himorher(target.gender) + " in place.  ");
    return true;
}

bool dopin(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // Appended to whatever status is there, so a second knife adds two more copies to those not
    // yet worn off.
    target.status += "[Pinned][Pinned]";
    deed.narrator.log(hero.name + " throws a knife which stabs through " + target.name + "'s clothes and pins " +
                 himorher(target.gender) + " to the wall.  ");
    return true;
}

bool dograpnel(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    const int t = actions::aimat(board, h, option, deed.prefix());
    if (t == 0) return true;
    MobRecord& hero = board.Mob[h];
    MobRecord& target = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // The target lands on the hero's own square, whatever the distance was. This happens even if
    // the punch then knocks the target out.
    target.a = hero.a;
    target.b = hero.b;
    // The punch at the end of the flight hits with the hero's current fighting skill, and the
    // message says that number.
    const double damage = hero.fight;
    target.health -= damage;
    // The planned action is dropped for any target, while Blast clears it only for a surviving
    // gunman.
    target.action.clear();
    target.status += "[Dazed]";
    std::string message = hero.name + " fires a small grapnelling hook into " + target.name + ", yanks " +
                          himorher(target.gender) + " through the air, and stops " + hisorher(target.gender) +
                          " flight with a powerful punch to the face.  " + target.name + " takes " + numtext(damage);
    if (target.health > 0) {
        message += " damage and hits the floor dazed.  ";
    } else {
        message += " damage and hits the floor completely unconscious.  ";
        hero.earned += 1;
    }
    deed.narrator.log(message);
    return true;
}
