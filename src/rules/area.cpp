// The area and furniture options: Shield, Smoke bombs, Flip table, and the throws.
#include <cstdlib>

#include "state/sides.h"
#include "rules/compass.h"
#include "rules/hero_actions.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "rules/board_queries.h"
#include "rules/action_table.h"

namespace {

// Guards every index into tiletag in this file. The bound is boardslots, the size of the table,
// not the playable maxa and maxb, so slot 0 passes although playable tiles are counted from 1.
bool onboardtile(int a, int b) { return a >= 0 && a < boardslots && b >= 0 && b < boardslots; }

// Cuts each occurrence of the tag in place. The search resumes at the position just erased,
// because the text behind the cut has slid down to it: removing "[Pinned]" from
// "[Pinned][Pinned][Dazed]" leaves "[Dazed]".
void removeall(std::string& text, const std::string& tag) {
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at)) text.erase(at, tag.size());
}

}  // namespace

// Tags the hero and each living member of the same side, then picks one of three endings for the
// message by the number of allies found. Position is not tested, so an ally anywhere on the board
// is covered.
bool doshield(const Deed& deed) {
    BoardState& board = deed.board;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    hero.action += "[Shield]";
    int n = 0;
    for (int t = 1; t <= board.mobcount; t++) {
        // The hero got the tag before the loop; skipping slot h keeps it from being added twice
        // and keeps n a count of allies alone.
        if (t == h || board.Mob[t].health <= 0 || board.Mob[t].aliance != hero.aliance) continue;
        board.Mob[t].action += "[Shield]";
        n++;
    }
    std::string message = hero.name + " raises " + hisorher(hero.gender);
    if (n == 0)
        message += " shield for cover.  ";
    else if (n == 1)
        message += " shield to cover " + himorher(hero.gender) + "self and an ally.  ";
    else
        message += " shield to cover " + himorher(hero.gender) + "self and " + hisorher(hero.gender) + " allies.  ";
    hero.acted = 1;
    deed.spend();
    deed.narrator.log(message);
    return true;
}

// Walks the whole board tile by tile, laying smoke by distance from the hero and, in the same
// pass, making enemies on a smoked tile lose their planned action and target.
bool dosmoke(const Deed& deed) {
    BoardState& board = deed.board;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    std::string message =
        hero.name + " throws down a handful of smoke bombs, engulfing the area around " + himorher(hero.gender) + ".  ";
    int n = 0;
    // Column by column, then row by row, so the gasping people are named in that order.
    for (int x = 1; x <= board.maxa && x < boardslots; x++) {
        for (int y = 1; y <= board.maxb && y < boardslots; y++) {
            // Distance is counted in steps along columns and rows, not diagonally. With the hero
            // at (4, 4), tile (5, 5) is 2 away and gets smoke, while (6, 5) is 3 away and gets
            // none. The subtraction is done in long long so that a hero at an extreme position
            // cannot overflow it.
            const long long d = std::llabs(static_cast<long long>(x) - hero.a) + std::llabs(static_cast<long long>(y) - hero.b);
            if (d > 2 || !onboardtile(x, y)) continue;
            board.tiletag[x][y] += "[Smoke][Smoke]";
            // Smoke is stacked as repeated tags: the hero's own tile and its four neighbours end
            // with four, tiles at distance 2 with two. Being appended, they add to whatever tags
            // the tile already carries.
            if (d <= 1) board.tiletag[x][y] += "[Smoke][Smoke]";
            for (int m = 1; m <= board.mobcount; m++) {
                MobRecord& enemy = board.Mob[m];
                if (enemy.health <= 0 || enemy.aliance != sideenemies || enemy.a != x || enemy.b != y) continue;
                // The plan and the target are dropped together, so the enemy keeps no aim from
                // before the smoke. Status and health are untouched.
                enemy.action.clear();
                enemy.target = 0;
                actions::addname(message, n, enemy.name);
            }
        }
    }
    hero.acted = 1;
    deed.spend();
    deed.narrator.log(joinnames(message, n, " is gasping in the smoke.  ", " are gasping in the smoke.  "));
    return true;
}

// Turns an intact table on the hero's tile into a "[Table]" tag on that tile. It needs the table
// in the item list first, since finditem skips items without health and so cannot find the same
// table again.
bool doflip(const Deed& deed) {
    BoardState& board = deed.board;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    const int k = finditem(board, hero.a, hero.b, "Table");
    // finditem answers 0 when no table is here. The hero is then not marked as having acted.
    if (k < 1 || k >= tableslots) return true;
    board.Item[k].health = 0;  // a flipped table is cover now, no longer a table to throw
    if (onboardtile(hero.a, hero.b)) board.tiletag[hero.a][hero.b] += "[Table]";
    hero.acted = 1;
    return true;
}

// Works out the person and the direction by rebuilding each possible option text, then moves that
// person one tile, dazing enemies who stand where they land.
bool dothrowperson(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    const compass::Heading* heading = nullptr;
    for (int t = 1; t <= board.mobcount; t++) {
        for (const compass::Heading& way : compass::headings) {
            // Names may contain blanks, so the option is not split up; it is compared whole with
            // prefix, name and direction for each pair. The loops run on after a match, so of two
            // people with the same name the higher slot is taken.
            if (option != deed.prefix() + board.Mob[t].name + " " + std::string(way.word)) continue;
            hero.target = t;
            heading = &way;
        }
    }
    if (heading == nullptr || !actions::usable(board, hero.target)) return true;
    const int t = hero.target;
    MobRecord& thrown = board.Mob[t];
    hero.acted = 1;
    deed.spend();
    // The landing tile is held to the board: from column 1 a throw West gives 0, which becomes 1,
    // so the thrown person lands on the hero's own column.
    const int landa = compass::keepcolumn(board, static_cast<long long>(hero.a) + heading->da);
    const int landb = compass::keeprow(board, static_cast<long long>(hero.b) + heading->db);
    std::string message = hero.name + " hurls " + thrown.name + " " + std::string(heading->word) + ".  ";
    // The people already on the landing tile are knocked over before the thrown one arrives, so the
    // thrown one is among them only when thrown against the edge onto its own tile.
    int n = 0;
    for (int m = 1; m <= board.mobcount; m++) {
        MobRecord& enemy = board.Mob[m];
        // Only enemies with an empty status are knocked over here; one who already carries a tag,
        // of whatever kind, is passed by. The table throw below has no such condition.
        if (!enemy.status.empty() || enemy.health <= 0 || enemy.aliance != sideenemies || enemy.a != landa || enemy.b != landb)
            continue;
        enemy.status += "[Dazed]";
        enemy.action.clear();
        actions::addname(message, n, enemy.name);
    }
    thrown.a = landa;
    thrown.b = landb;
    thrown.action.clear();
    thrown.target = 0;
    // Two tags are added, against one for the bystanders. They are appended after the loop, so
    // they cannot make the thrown person fail the empty status test above.
    thrown.status += "[Dazed][Dazed]";
    removeall(thrown.status, "[Pinned]");  // torn free of the knife
    deed.narrator.log(joinnames(message, n, " was knocked over as " + thrown.name + " came crashing down.  ",
                           " were knocked over as " + thrown.name + " came crashing down.  "));
    return true;
}

// Moves the table one tile in the named direction and deals 6 damage to every living enemy there.
// The hit and the knocked out are gathered in two separate lists, each with its own count, so that
// each sentence can be worded for one or for several names.
bool dothrowtable(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    const compass::Heading* heading = compass::endingof(option);
    const int k = finditem(board, hero.a, hero.b, "Table");
    // Both the direction and the table are checked before anything is spent, so a failed look-up
    // costs the hero nothing.
    if (heading == nullptr || k < 1 || k >= tableslots) return true;
    hero.acted = 1;
    deed.spend();
    std::string message = hero.name + " lifts and throws a table " + std::string(heading->word) + ".  ";
    const int landa = compass::keepcolumn(board, static_cast<long long>(hero.a) + heading->da);
    const int landb = compass::keeprow(board, static_cast<long long>(hero.b) + heading->db);
    std::string knockedout;
    int n = 0, out = 0;
    for (int m = 1; m <= board.mobcount; m++) {
        MobRecord& enemy = board.Mob[m];
        if (enemy.health <= 0 || enemy.aliance != sideenemies || enemy.a != landa || enemy.b != landb) continue;
        enemy.status += "[Dazed]";
        enemy.action.clear();
        actions::addname(message, n, enemy.name);
        enemy.health -= 6;
        // Enemies without health were skipped above, so whoever is at or below 0 here fell to this
        // throw and is credited once. An enemy with 6 health drops to exactly 0 and counts.
        if (enemy.health <= 0) {
            actions::addname(knockedout, out, enemy.name);
            hero.earned += 1;
        }
    }
    board.Item[k].a = landa;
    board.Item[k].b = landb;
    // The table wears by 1 at each throw, even when it hits nobody. At 0 it is no longer found by
    // finditem.
    board.Item[k].health -= 1;
    message = joinnames(message, n, " was knocked over by the incoming table, suffering 6 damage.  ",
                        " were knocked over by the incoming table, suffering 6 damage.  ");
    if (!knockedout.empty()) message += joinnames(knockedout, out, " was knocked unconscious.  ", " were knocked unconscious.  ");
    if (board.Item[k].health <= 0) message += "The table has splintered into scraps of wood.  ";
    deed.narrator.log(message);
    return true;
}

// Looks along the line of flight for one victim first and applies the damage afterwards, so at
// most one enemy is hit.
bool dothrowchair(const Deed& deed) {
    BoardState& board = deed.board;
    const std::string& option = deed.option;
    const int h = deed.hero;
    MobRecord& hero = board.Mob[h];
    const compass::Heading* heading = compass::endingof(option);
    const int k = finditem(board, hero.a, hero.b, "Chair");
    if (heading == nullptr || k < 1 || k >= tableslots) return true;
    hero.acted = 1;
    deed.spend();
    std::string message = hero.name + " grabs a chair and hurls it " + std::string(heading->word) + ".  ";
    // The chair flies from the next tile to the edge and stops at the first enemy in its way.
    int hit = 0;
    // With the hero in column 3 throwing East on a board 6 wide, columns 4, 5 and 6 are tried. The
    // hero's own tile is not, so an enemy sharing it is not hit. Within a tile the lowest slot is
    // taken, since hit ends both loops.
    for (long long a = static_cast<long long>(hero.a) + heading->da, b = static_cast<long long>(hero.b) + heading->db;
         hit == 0 && a >= 1 && a <= board.maxa && b >= 1 && b <= board.maxb; a += heading->da, b += heading->db) {
        for (int m = 1; m <= board.mobcount && hit == 0; m++)
            if (board.Mob[m].health > 0 && board.Mob[m].aliance == sideenemies && board.Mob[m].a == a && board.Mob[m].b == b) hit = m;
    }
    if (hit != 0) {
        MobRecord& enemy = board.Mob[hit];
        enemy.health -= 4;
        enemy.status += "[Dazed]";
        enemy.action.clear();
        message += enemy.name + " was hit by it and suffered 4 damage.  ";
        if (enemy.health <= 0) {
            message += enemy.name + " was knocked unconscious by the impact.  ";
            hero.earned += 1;
        }
        // The chair comes to rest under the enemy it struck and loses 1 health. Without a hit its
        // record is unchanged, though the action has been spent.
        board.Item[k].a = enemy.a;
        board.Item[k].b = enemy.b;
        board.Item[k].health -= 1;
    }
    deed.narrator.log(message);
    return true;
}
