// Enemy gunfire: the gunman's cycle of reloading, aiming at the target's tile and shooting into it.
#include <vector>

#include "state/sides.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "rules/gunfire.h"
#include "rules/crowds.h"

using tags::has;
using tags::replaceall;

namespace {

// A whole number written at the start of a text, as the game reads numbers; no digits read as 0.
int readwhole(const std::string& text) {
    // Reads leading spaces, one optional sign, then digits up to the first other character: "
    // -12x" gives -12. The cap is tested before each digit is added, so the value stays below ten
    // million and fits an int.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') i++;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++)
        if (value < 1000000) value = value * 10 + (text[i] - '0');  // capped: no tile is that far
    return static_cast<int>(negative ? -value : value);
}

// gunshoot rebuilds this text from the numbers it read in order to find the tag it replaces, so
// the spelling here must match the tag in the action exactly.
std::string shoottag(int column, int row) {
    return "[Shoot," + std::to_string(column) + "," + std::to_string(row) + "]";
}

}  // namespace

// Returns a reference, either to the board's own text or to one shared empty string, so a caller
// holding it sees later changes to that tile's tags.
const std::string& enemytiletag(const BoardState& board, int column, int row) {
    static const std::string bare;
    if (column < 0 || column >= boardslots || row < 0 || row >= boardslots) return bare;
    return board.tiletag[static_cast<size_t>(column)][static_cast<size_t>(row)];
}

// For "[Shoot,3,4]" the column text starts at 7, the comma is at 8 and the bracket at 10, giving 3
// and 4. A missing closing bracket lets the row run to the end of the text. On false, column and
// row keep what they held.
bool readshoottag(const std::string& action, int& column, int& row) {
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

// The aim fixes a tile, not a person: the target's place is written into the action now, and
// gunshoot later hits whoever stands there. The caller should pass a gunman whose action holds
// "[Loaded]".
std::string gunaim(BoardState& board, Narrator& narrator, int z) {
    const int t = board.Mob[z].target;
    // Without a target (every hero down) there is nothing to aim at: the gunman stays loaded.
    if (t < 1 || t >= tableslots) return "";
    // Smoke over the target leaves the action untouched, so the gunman stays loaded and can aim on
    // a later call.
    if (has(enemytiletag(board, board.Mob[t].a, board.Mob[t].b), "[Smoke]")) return "";
    board.Mob[z].action = replaceall(board.Mob[z].action, "[Loaded]", shoottag(board.Mob[t].a, board.Mob[t].b));
    narrator.cue("aim", board.Mob[t].a);
    return board.Mob[z].name + " aims " + hisorher(board.Mob[z].gender) + " gun at " + board.Mob[t].name + ", at " + saycoords(board.Mob[t].a) +
           ", " + numtext(board.Mob[t].b) + ".  ";
}

// The gun is loaded in any case; the side step is an extra that may be refused. Draws 1 to 4
// propose one of the four neighbouring tiles, and a higher draw means staying.
std::string gunreload(BoardState& board, Random& random, int z) {
    MobRecord& m = board.Mob[z];
    m.action = replaceall(m.action, "[Reload]", "[Loaded]");
    std::string report = m.name + " loads " + hisorher(m.gender) + " gun.  ";
    const int r = random.whole(7);
    // The step is tried on copies, so a refused one leaves the gunman's place and last place as
    // they were.
    int a = m.a, b = m.b;
    if (r == 1) a = a - 1;
    if (r == 2) a = a + 1;
    if (r == 3) b = b - 1;
    if (r == 4) b = b + 1;
    const bool proposal = r <= 4 && a >= 1 && a <= board.maxa && b >= 1 && b <= board.maxb;
    // A gunman with any status, or standing in smoke, stays put. Who else stands on the new tile
    // is not asked.
    if (proposal && m.status.empty() && !has(enemytiletag(board, m.a, m.b), "[Smoke]")) {
        m.lasta = m.a;
        m.lastb = m.b;
        m.a = a;
        m.b = b;
        report = m.name + " moves to " + saycoords(a) + ", " + numtext(b) + " and loaded " + hisorher(m.gender) +
                 " gun.  ";
    }
    return report;
}

// Fires at the tile stored in the action, wherever the target is by now. Smoke is tested first,
// then a table, then the people there; each of these ways out turns the shoot tag into "[Reload]",
// which starts the cycle of gunreload and gunaim again. Without a shoot tag nothing happens.
std::string gunshoot(BoardState& board, Narrator& narrator, Random& random, int z, const crowds::Tiles* tiles) {
    int column = 0, row = 0;
    if (!readshoottag(board.Mob[z].action, column, row)) return "";
    const std::string tag = shoottag(column, row);
    const std::string place = saycoords(column) + ", " + numtext(row);
    const std::string& tiletags = enemytiletag(board, column, row);
    narrator.cue("shot", column);
    if (has(tiletags, "[Smoke]")) {
        board.Mob[z].action = replaceall(board.Mob[z].action, tag, "[Reload]");
        return board.Mob[z].name + " unleashes a hail of bullets into the thick smoke at location " + place +
               ", but hits nothing.  ";
    }
    if (has(tiletags, "[Table]")) {
        board.Mob[z].action = replaceall(board.Mob[z].action, tag, "[Reload]");
        return board.Mob[z].name + " unleashes a hail of bullets at location " + place +
               ", but the overturned table absorbs the shots.  ";
    }

    // Everyone on the tile is hit, whatever the side, the shooter too if it stands there.
    int h = 0, d = 0, s = 0;
    std::string hit, dead, shielded;
    std::vector<int> everybody;
    if (tiles == nullptr)
        for (int e = 1; e <= board.mobcount && e < tableslots; e++) everybody.push_back(e);
    // The list from `tiles` only narrows the search. Slot, place and health are still checked for
    // each entry, so both ways of searching apply the same tests.
    for (const int e : tiles != nullptr ? tiles->on(column, row) : everybody) {
        if (e > board.mobcount) continue;
        MobRecord& p = board.Mob[e];
        const bool there = p.a == column && p.b == row;
        if (p.health > 0 && there && !has(p.action, "[Shield]")) {
            h++;
            // Names are collected with numbered markers because the joining words depend on the
            // final count: "A[1]B[2]" becomes "A and B were shot by".
            hit += p.name + namemarker(h);
            p.health = p.health - board.Mob[z].gun;
            // Health of exactly 0 counts as dead: 3 health against a gun of 3 is a death. The test
            // on health above keeps those already down from being hit and counted again.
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
    const std::string gun = numtext(board.Mob[z].gun);
    hit = joinnames(hit, h, " was shot by " + board.Mob[z].name + ", suffering " + gun + " damage.  ",
                    " were shot by " + board.Mob[z].name + ", suffering " + gun + " damage.  ");
    dead = joinnames(dead, d, " dropped dead from the injuries.  ", " dropped dead from the injuries.  ");
    shielded = joinnames(shielded, s, " was safe behind a shield.  ", " were safe behind a shield.  ");

    // Each death earns a point for a hero drawn at random from the first three slots.
    const bool herothere = board.Mob[1].aliance == sideheroes || board.Mob[2].aliance == sideheroes || board.Mob[3].aliance == sideheroes;
    for (int k = 1; k <= d && herothere; k++) {
        int r = random.whole(3);
        while (board.Mob[r].aliance != sideheroes) r = random.whole(3);
        board.Mob[r].earned = board.Mob[r].earned + 1;
    }
    if (d > 0) hit += dead;
    if (s > 0) hit += shielded;

    std::string report;
    if (h > 0)
        report = board.Mob[z].name + " fires " + hisorher(board.Mob[z].gender) + " gun at location " + place + ".  " + hit;
    else
        report = board.Mob[z].name + " fires " + hisorher(board.Mob[z].gender) + " gun at location " + place + ", but hits nothing.  ";
    board.Mob[z].action = replaceall(board.Mob[z].action, tag, "[Reload]");
    return report;
}
