// The option list of a person and the message log.
#include <algorithm>
#include <cstdlib>

#include "rules/tags.h"
#include "campaign/story.h"
#include "state/game_state.h"

using tags::has;

namespace {

// Tile steps, no diagonals; counted wide, so that no place in memory can overflow it.
long long distance(const MobRecord& x, const MobRecord& y) {
    return std::llabs(static_cast<long long>(x.a) - y.a) + std::llabs(static_cast<long long>(x.b) - y.b);
}

bool sametile(const MobRecord& x, const MobRecord& y) { return x.a == y.a && x.b == y.b; }

}  // namespace

void Game::listoptions(int w) {
    if (w == 0) w = selected;
    List2.clear();
    if (w < 1 || w >= tableslots) return;
    const MobRecord& me = Mob[w];
    if (has(me.status, "[Dazed]")) return;

    if (me.engaged == 0 && me.moved == 0) list2additem("Move");

    const int last = std::min(mobcount, tableslots - 1);
    auto opponent = [&](int m) { return Mob[m].health > 0 && Mob[m].aliance != me.aliance; };

    for (int m = 1; m <= last; m++) {
        if (opponent(m) && sametile(Mob[m], me) && (me.target != m || Mob[m].action.empty()))
            list2additem("Target " + Mob[m].name);
    }
    if (me.target != 0 && has(me.action, "[Fight]")) list2additem("Don't target anyone");

    // One option per qualifying person, in slot order.
    auto foreach = [&](const std::string& word, auto qualifies) {
        for (int m = 1; m <= last; m++)
            if (qualifies(m)) list2additem(word + Mob[m].name);
    };
    auto ontile = [&](int m) { return opponent(m) && sametile(Mob[m], me); };

    for (int j = 1; j <= me.abilitycount && j < abilityslots && me.acted == 0; j++) {
        if (me.abilityuses[j] <= 0) continue;
        const std::string& name = me.abilityname[j];
        if (name == "Dive" || name == "Shield" || name == "Smoke bombs" || name == "Hook" || name == "Second wind") {
            list2additem(name);
        } else if (name == "Throw") {
            foreach("Throw ", ontile);
            for (int i = 1; i <= itemcount && i < tableslots; i++) {
                const ItemRecord& it = Item[i];
                if (it.health <= 0 || it.a != me.a || it.b != me.b) continue;
                if (it.name == "Chair") list2additem("Throw chair");
                if (it.name == "Table") list2additem("Throw table");
            }
        } else if (name == "Headbutt") {
            if (me.health > 2) foreach("Headbutt ", ontile);
        } else if (name == "Combo" || name == "Dust") {
            foreach(name + " ", ontile);
        } else if (name == "Kick") {
            foreach("Kick ", [&](int m) { return opponent(m) && distance(Mob[m], me) == 1; });
        } else if (name == "Pin") {
            foreach("Pin ", [&](int m) {
                const MobRecord& t = Mob[m];
                return opponent(m) && (t.a == 1 || t.a == maxa || t.b == 1 || t.b == maxb);
            });
        } else if (name == "Blast" || name == "Bolas") {
            foreach(name + " ", [&](int m) {
                const long long d = distance(Mob[m], me);
                return opponent(m) && d >= 1 && d <= 2;
            });
        } else if (name == "Grapnel") {
            foreach("Grapnel ", [&](int m) {
                const MobRecord& t = Mob[m];
                return opponent(m) && ((t.a == me.a && t.b != me.b) || (t.b == me.b && t.a != me.a));
            });
        } else if (name == "Heal") {
            foreach("Heal ", [&](int m) { return Mob[m].health > 0 && Mob[m].aliance == me.aliance; });
        } else if (name == "Net") {
            foreach("Net ", [&](int m) {
                const long long d = distance(Mob[m], me);
                return opponent(m) && d >= 1 && d <= 3;
            });
        }
    }

    for (int i = 1; i <= itemcount && i < tableslots; i++) {
        const ItemRecord& it = Item[i];
        if (it.health > 0 && it.a == me.a && it.b == me.b && it.name == "Table" && me.acted == 0)
            list2additem("Flip table");
    }
}

void Game::list2additem(const std::string& tempm) {
    if (listmob == 0) {
        List2.additem(tempm);
    } else {
        enemyoption(tempm);
    }
}

void Game::list1additem(const std::string& tempm) {
    std::string line = translate(*this, stext, tempm);
    const size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);

    Summarylabel.text.addtop(line);
    List1.inserttop(line);
    listtext += "  " + line;
    listcount = listcount + 1;
    sayit("");
    window.doevents();
}
