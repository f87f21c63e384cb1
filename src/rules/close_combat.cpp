// The close-combat options: Combo, Headbutt, Dust, Kick, Heal, Second wind.
#include "rules/compass.h"
#include "rules/hero_actions.h"
#include "campaign/story.h"
#include "rules/fight.h"
#include "state/game_state.h"

bool Game::docombo(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Combo ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    const MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Combo", 1);
    double x = 0, y = 0;
    calcfight(*this, h, x, y);
    x = 2 * x;
    const int d = actions::blows(x, y);

    const std::string message = x == 0 && y == 0
                                    ? hero.name + " and " + target.name + " exchange attacks and blocks, then pausing to catch their breath.  "
                                    : hero.name + " unleashes a series of attacks on " + target.name + ".  ";
    list1additem(message + dealblows(*this, h, t, d, y));
    return true;
}

bool Game::doheadbutt(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Headbutt ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Headbutt", 1);
    hero.health -= 2;
    target.health -= hero.maxfight;
    std::string message =
        hero.name + " headbutts " + target.name + " dealing " + numtext(hero.maxfight) + " damage but also taking 2 damage.  ";
    if (target.health <= 0) {
        message += target.name + " drops to the floor unconscious.  ";
        hero.earned += 1;
    }
    target.status += "[Dazed]";
    list1additem(message);
    return true;
}

bool Game::dodust(const std::string& option) {
    const int h = selected;
    MobRecord& hero = Mob[h];
    useup(h, "Dust", 1);
    const std::string name = option.size() > 5 ? option.substr(5) : "";
    for (int t = 1; t <= mobcount; t++) {
        MobRecord& target = Mob[t];
        if (target.name != name) continue;
        hero.target = t;
        hero.acted = 1;
        target.fight -= 3;
        if (target.fight < 0) target.fight = 0;
        if (hero.fight < hero.maxfight) hero.fight = std::min(hero.fight + 1, hero.maxfight);
        hero.action = "[Fight]";
        list1additem(hero.name + " blasts a puff of sand into " + target.name + "'s eyes, distracting " +
                     himorher(target.gender) + " during the fight.  ");
    }
    return true;
}

bool Game::dokick(const std::string& option) {
    const int h = selected;
    const int t = actions::aimat(*this, h, option, "Kick ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& target = Mob[t];
    hero.acted = 1;
    useup(h, "Kick", 1);
    const int landa = compass::keepcolumn(*this, 2LL * target.a - hero.a);
    const int landb = compass::keeprow(*this, 2LL * target.b - hero.b);
    std::string message = hero.name + " does a flying kick, knocking " + target.name + " to the floor at " +
                          saycoords(landa) + ", " + std::to_string(landb) + ".  ";
    hero.a = target.a;
    hero.b = target.b;
    target.a = landa;
    target.b = landb;
    target.action.clear();
    target.target = 0;
    target.status += "[Dazed]";
    target.health -= hero.fight;
    if (target.health > 0) {
        message += target.name + " suffered " + numtext(hero.fight) + " damage and is currently dazed.  ";
    } else {
        message += target.name + " suffered " + numtext(hero.fight) + " damage and won't be getting back up.  ";
        hero.earned += 1;
    }
    list1additem(message);
    return true;
}

bool Game::doheal(const std::string& option) {
    const int h = selected;
    // The healer keeps the target of the fight: aiming at the person healed would leave a fighting
    // hero hitting himself or a friend at the end of the turn.
    const int t = actions::named(*this, option, "Heal ");
    if (t == 0) return true;
    MobRecord& hero = Mob[h];
    MobRecord& patient = Mob[t];
    const double amount = std::min(patient.maxhealth - patient.health, 10.0);
    if (!(amount > 0)) return false;  // nothing to heal: nothing happens at all
    hero.acted = 1;
    useup(h, "Heal", 1);
    patient.health += amount;
    const std::string points = amount == 1 ? " for 1 point of health.  " : " for " + numtext(amount) + " points of health.  ";
    const std::string whom = t == h ? himorher(hero.gender) + "self" : patient.name;
    list1additem(hero.name + " heals " + whom + points);
    return true;
}

bool Game::dosecondwind() {
    const int h = selected;
    MobRecord& hero = Mob[h];
    hero.fight = hero.maxfight;
    list1additem(hero.name + " has gained a burst of inner strength, putting " + himorher(hero.gender) +
                 " back to full fighting capacity.  ");
    hero.acted = 1;
    useup(h, "Second wind", 1);
    return true;
}
