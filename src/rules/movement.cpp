// The movement and fighting-stance options: Move, Dive, Hook, Target, Don't target anyone.
#include <algorithm>

#include "state/game_state.h"

namespace {

enum class Direction { north, south, east, west };

// The direction word an option ends with; North when it names none.
Direction direction(const std::string& option) {
    auto endswith = [&](const std::string& word) {
        return option.size() >= word.size() && option.compare(option.size() - word.size(), word.size(), word) == 0;
    };
    if (endswith(" South")) return Direction::south;
    if (endswith(" East")) return Direction::east;
    if (endswith(" West")) return Direction::west;
    return Direction::north;
}

const char* word(Direction d) {
    switch (d) {
        case Direction::south: return "South";
        case Direction::east: return "East";
        case Direction::west: return "West";
        default: return "North";
    }
}

// One step, remembering the coordinate that changes.
void step(MobRecord& m, Direction d) {
    switch (d) {
        case Direction::north: m.lastb = m.b; m.b = m.b - 1; break;
        case Direction::south: m.lastb = m.b; m.b = m.b + 1; break;
        case Direction::west: m.lasta = m.a; m.a = m.a - 1; break;
        case Direction::east: m.lasta = m.a; m.a = m.a + 1; break;
    }
}

}  // namespace

void Game::domove(const std::string& option) {
    MobRecord& hero = Mob[selected];
    const Direction d = direction(option);
    step(hero, d);
    hero.moved = 1;
    list1additem(hero.name + " moves to the " + word(d) + ".  ");
}

void Game::dostopfighting() {
    MobRecord& hero = Mob[selected];
    hero.target = 0;
    for (size_t at = hero.action.find("[Fight]"); at != std::string::npos; at = hero.action.find("[Fight]")) {
        hero.action.erase(at, 7);
    }
    list1additem(hero.name + " holds back from proactively engaging in hand to hand combat.  ");
}

void Game::dotarget(const std::string& option) {
    const std::string name = option.substr(7);
    for (int t = 1; t <= mobcount && t < tableslots; t++) {
        if (Mob[t].name != name) continue;
        MobRecord& hero = Mob[selected];
        hero.target = t;
        hero.acted = 1;
        hero.action = "[Fight]";
        if (Mob[t].status.find("[Dazed]") == std::string::npos) {
            list1additem(hero.name + " sizes up " + Mob[t].name + " for a fight.  ");
        } else {
            list1additem(hero.name + " crouches over " + Mob[t].name + " preparing to hit " + himorher(Mob[t].gender) +
                         " while he's down.  ");
        }
    }
}

void Game::dodive(const std::string& option) {
    MobRecord& hero = Mob[selected];
    const Direction d = direction(option);
    const std::string w = word(d);
    step(hero, d);
    hero.acted = 1;
    useup(selected, "Dive", 1);
    if (hero.engaged == 1) {
        list1additem(hero.name + " dives " + w + ", out of a fight.  ");
    } else if (hero.moved == 0) {
        list1additem(hero.name + " dives to the " + w + ".  ");
    } else {
        list1additem(hero.name + " dives " + w + ", to get more distance.  ");
    }
}

void Game::dohook(const std::string& option) {
    MobRecord& hero = Mob[selected];
    const Direction d = direction(option);
    const bool vertical = d == Direction::north || d == Direction::south;
    if (vertical) {
        hero.lastb = hero.b;
    } else {
        hero.lasta = hero.a;
    }
    hero.acted = 1;
    useup(selected, "Hook", 1);
    std::string message = hero.name + " fires a grappling hook " + word(d) + ".  ";

    // From the far edge back to the hero's own tile; someone pushed onto a passed tile is not met again.
    const int own = vertical ? hero.b : hero.a;
    const int edge = d == Direction::north || d == Direction::west ? 1 : d == Direction::south ? maxb : maxa;
    const int towardhero = edge <= own ? 1 : -1;
    int found = 0;
    for (int line = edge;; line += towardhero) {
        const int tilea = vertical ? hero.a : line;
        const int tileb = vertical ? line : hero.b;
        for (int s = 1; s <= mobcount && s < tableslots; s++) {
            MobRecord& m = Mob[s];
            if (!m.status.empty() || m.health <= 0 || m.aliance != 2 || m.a != tilea || m.b != tileb) continue;
            switch (d) {
                case Direction::north: m.b = std::max(m.b - 1, 1); break;
                case Direction::south: m.b = std::min(m.b + 1, maxb); break;
                case Direction::west: m.a = std::max(m.a - 1, 1); break;
                case Direction::east: m.a = std::min(m.a + 1, maxa); break;
            }
            m.status += "[Dazed]";
            m.action.clear();
            found++;
            message += m.name + namemarker(found);
        }
        if (line == own) break;
    }
    const std::string flew = " flew past.  ";
    list1additem(joinnames(message, found, " was knocked to the ground as " + hero.name + flew,
                           " were knocked to the ground as " + hero.name + flew));
    switch (d) {
        case Direction::north: hero.b = 1; break;
        case Direction::south: hero.b = maxb; break;
        case Direction::west: hero.a = 1; break;
        case Direction::east: hero.a = maxa; break;
    }
}
