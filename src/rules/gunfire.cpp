// Enemy gunfire: the gunman's cycle of reloading, aiming at the target's tile and shooting into it.
#include "state/sides.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "state/game_state.h"

using tags::has;
using tags::replaceall;

namespace {

// A whole number written at the start of a text, as the game reads numbers; no digits read as 0.
int readwhole(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
        if (value < 1000000) value = value * 10 + (text[i] - '0');  // capped: no tile is that far
    return static_cast<int>(negative ? -value : value);
}

std::string shoottag(int column, int row) {
    return "[Shoot," + std::to_string(column) + "," + std::to_string(row) + "]";
}

}  // namespace

const std::string& Game::enemytiletag(int tempa, int tempb) const {
    static const std::string bare;
    if (tempa < 0 || tempa >= boardslots || tempb < 0 || tempb >= boardslots) return bare;
    return tiletag[static_cast<size_t>(tempa)][static_cast<size_t>(tempb)];
}

bool Game::readshoottag(const std::string& action, int& column, int& row) {
    const size_t start = action.find("[Shoot,");
    if (start == std::string::npos) return false;
    const size_t first = start + 7;
    const size_t comma = action.find(',', first);
    if (comma == std::string::npos) return false;
    const size_t close = action.find(']', comma + 1);
    column = readwhole(action.substr(first, comma - first));
    row = readwhole(action.substr(comma + 1, close == std::string::npos ? std::string::npos : close - comma - 1));
    return true;
}

std::string Game::gunaim(int z) {
    const int t = Mob[z].target;
    // Without a target (every hero down) there is nothing to aim at: the gunman stays loaded.
    if (t < 1 || t >= tableslots) return "";
    if (has(enemytiletag(Mob[t].a, Mob[t].b), "[Smoke]")) return "";
    Mob[z].action = replaceall(Mob[z].action, "[Loaded]", shoottag(Mob[t].a, Mob[t].b));
    cue("aim", Mob[t].a);
    return Mob[z].name + " aims " + hisorher(Mob[z].gender) + " gun at " + Mob[t].name + ", at " + saycoords(Mob[t].a) +
           ", " + numtext(Mob[t].b) + ".  ";
}

std::string Game::gunreload(int z) {
    MobRecord& m = Mob[z];
    m.action = replaceall(m.action, "[Reload]", "[Loaded]");
    std::string report = m.name + " loads " + hisorher(m.gender) + " gun.  ";
    const int r = rndint(7);
    int a = m.a, b = m.b;
    if (r == 1) a = a - 1;
    if (r == 2) a = a + 1;
    if (r == 3) b = b - 1;
    if (r == 4) b = b + 1;
    const bool proposal = r <= 4 && a >= 1 && a <= maxa && b >= 1 && b <= maxb;
    if (proposal && m.status.empty() && !has(enemytiletag(m.a, m.b), "[Smoke]")) {
        m.lasta = m.a;
        m.lastb = m.b;
        m.a = a;
        m.b = b;
        report = m.name + " moves to " + saycoords(a) + ", " + numtext(b) + " and loaded " + hisorher(m.gender) +
                 " gun.  ";
    }
    return report;
}

std::string Game::gunshoot(int z) {
    int column = 0, row = 0;
    if (!readshoottag(Mob[z].action, column, row)) return "";
    const std::string tag = shoottag(column, row);
    const std::string place = saycoords(column) + ", " + numtext(row);
    const std::string& tiletags = enemytiletag(column, row);
    cue("shot", column);
    if (has(tiletags, "[Smoke]")) {
        Mob[z].action = replaceall(Mob[z].action, tag, "[Reload]");
        return Mob[z].name + " unleashes a hail of bullets into the thick smoke at location " + place +
               ", but hits nothing.  ";
    }
    if (has(tiletags, "[Table]")) {
        Mob[z].action = replaceall(Mob[z].action, tag, "[Reload]");
        return Mob[z].name + " unleashes a hail of bullets at location " + place +
               ", but the overturned table absorbs the shots.  ";
    }

    // Everyone on the tile is hit, whatever the side, the shooter too if it stands there.
    int h = 0, d = 0, s = 0;
    std::string hit, dead, shielded;
    for (int e = 1; e <= mobcount; e++) {
        MobRecord& p = Mob[e];
        const bool there = p.a == column && p.b == row;
        if (p.health > 0 && there && !has(p.action, "[Shield]")) {
            h++;
            hit += p.name + namemarker(h);
            p.health = p.health - Mob[z].gun;
            if (p.health <= 0) {
                d++;
                dead += p.name + namemarker(d);
            }
        }
        if (p.health > 0 && there && has(p.action, "[Shield]")) {
            s++;
            shielded += p.name + namemarker(s);
        }
    }
    const std::string gun = numtext(Mob[z].gun);
    hit = joinnames(hit, h, " was shot by " + Mob[z].name + ", suffering " + gun + " damage.  ",
                    " were shot by " + Mob[z].name + ", suffering " + gun + " damage.  ");
    dead = joinnames(dead, d, " dropped dead from the injuries.  ", " dropped dead from the injuries.  ");
    shielded = joinnames(shielded, s, " was safe behind a shield.  ", " were safe behind a shield.  ");

    // Each death earns a point for a hero drawn at random from the first three slots.
    const bool herothere = Mob[1].aliance == sideheroes || Mob[2].aliance == sideheroes || Mob[3].aliance == sideheroes;
    for (int k = 1; k <= d && herothere; k++) {
        int r = rndint(3);
        while (Mob[r].aliance != sideheroes) r = rndint(3);
        Mob[r].earned = Mob[r].earned + 1;
    }
    if (d > 0) hit += dead;
    if (s > 0) hit += shielded;

    std::string report;
    if (h > 0)
        report = Mob[z].name + " fires " + hisorher(Mob[z].gender) + " gun at location " + place + ".  " + hit;
    else
        report = Mob[z].name + " fires " + hisorher(Mob[z].gender) + " gun at location " + place + ", but hits nothing.  ";
    Mob[z].action = replaceall(Mob[z].action, tag, "[Reload]");
    return report;
}
