// The ranged and holding options: Blast, Bolas, Net, Pin, Grapnel.
#include "state/kinds.h"
#include "rules/hero_actions.h"
#include "campaign/story.h"
#include "state/game_state.h"

bool Game::doblast(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Blast ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Blast", 1);
    target.health -= hero.gun;
    std::string message = hero.name + " aims at " + target.name + " and lets loose an energy blast, causing " +
                          numtext(hero.gun);
    if (target.health > 0) {
        message += " damage.  ";
        // A gunman who survives the blast has lost his gun for the rest of the mission.
        if (target.type == kindgunman) {
            target.type = kindbrawler;
            target.action.clear();
            message += target.name + " drops " + hisorher(target.gender) + " gun.  ";
        }
    } else {
        message += " damage and knocking " + himorher(target.gender) + " unconscious.  ";
        hero.earned += 1;
    }
    target.status += "[Dazed]";
    list1additem(message);
    return true;
}

bool Game::dobolas(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Bolas ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Bolas", 1);
    target.fight = std::trunc(target.fight * 0.2);
    const std::string him = himorher(target.gender);
    list1additem(hero.name + " flings a bolas at " + target.name + ", binding and tying around " + him +
                 " and making it hard for " + him + " to fight.  ");
    return true;
}

bool Game::donet(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Net ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Net", 1);
    target.status += "[Netted][Netted]";
    list1additem(hero.name + " throws a net which twists and wraps around " + target.name + "'s legs, holding " +
                 himorher(target.gender) + " in place.  ");
    return true;
}

bool Game::dopin(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Pin ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Pin", 1);
    target.status += "[Pinned][Pinned]";
    list1additem(hero.name + " throws a knife which stabs through " + target.name + "'s clothes and pins " +
                 himorher(target.gender) + " to the wall.  ");
    return true;
}

bool Game::dograpnel(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Grapnel ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Grapnel", 1);
    target.a = hero.a;
    target.b = hero.b;
    // The punch at the end of the flight hits with the hero's current fighting skill, and the
    // message says that number.
    const double damage = hero.fight;
    target.health -= damage;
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
    list1additem(message);
    return true;
}
