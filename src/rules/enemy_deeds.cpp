// Enemy deeds: a planner's throw of a hero, table throw, jump kick or chair hurled down a line.
#include <vector>

#include "state/sides.h"
#include "rules/compass.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "rules/board_queries.h"
#include "rules/enemy_deeds.h"
#include "rules/crowds.h"

using tags::has;
using tags::replaceall;
using tags::startswith;

namespace {

// The direction word at the end of a plan such as "[Kick West]"; null when there is none.
const compass::Heading* plandirection(const std::string& plan) {
    // Without the closing bracket there is no word to read. With it, "[Kick West]" is cut to
    // "[Kick West", so that the direction is the very end of the text handed to endingof.
    if (!tags::endswith(plan, "]")) return nullptr;
    return compass::endingof(std::string_view(plan).substr(0, plan.size() - 1));
}

// Those who may stand on (column, row), lowest slot first: everybody, or those `tiles` has there.
std::vector<int> standing(const BoardState& board, const crowds::Tiles* tiles, long long column, long long row) {
    // These are candidates only: without `tiles` the list holds every slot whatever its tile, so
    // callers test health, side and position again for themselves.
    std::vector<int> all;
    if (tiles != nullptr) {
        for (const int e : tiles->on(column, row))
            if (e <= board.mobcount) all.push_back(e);
    } else {
        for (int e = 1; e <= board.mobcount && e < tableslots; e++) all.push_back(e);
    }
    return all;
}

// True when the plan is "[Throw " + name + " " + word + "]", compared in place.
bool throwplan(const std::string& plan, const std::string& name, std::string_view word) {
    // The length is compared first, which keeps p[blank] and the substr calls within the plan. For
    // "[Throw Ann West]" the opening takes 7 characters and the name 3, so blank is 10 and the
    // whole must be 10 + 1 + 4 + 1 = 16 long.
    constexpr std::string_view open = "[Throw ";
    const std::string_view p = plan;
    const size_t blank = open.size() + name.size();
    return p.size() == blank + 1 + word.size() + 1 && p.substr(0, open.size()) == open &&
           p.substr(open.size(), name.size()) == name && p[blank] == ' ' && p.substr(blank + 1, word.size()) == word &&
           p.back() == ']';
}

// Finds the victim by building no text and parsing no name: each living hero on the thrower's tile
// is tried with each heading until the plan fits. If two heroes share a name, the higher slot is
// taken. The throw dazes but takes no health, hence no `hurt` here.
void enemythrowperson(BoardState& board, Narrator& narrator, int t, const std::string& plan, crowds::Tiles* tiles) {
    MobRecord& me = board.Mob[t];
    int victim = 0;
    const compass::Heading* way = nullptr;
    for (const int e : standing(board, tiles, me.a, me.b)) {
        if (board.Mob[e].health <= 0 || board.Mob[e].aliance != sideheroes || board.Mob[e].a != me.a || board.Mob[e].b != me.b) continue;
        for (const compass::Heading& d : compass::headings)
            if (throwplan(plan, board.Mob[e].name, d.word)) {
                victim = e;
                way = &d;
            }
    }
    // The hero named in the plan may have left or fallen since; nothing has been spent yet, and
    // the action stays as it was.
    if (victim == 0) return;
    // People may have moved since the plan was made: the landing tile stays on the board.
    const int desta = compass::keepcolumn(board, static_cast<long long>(me.a) + way->da);
    const int destb = compass::keeprow(board, static_cast<long long>(me.b) + way->db);

    board.useup(t, "Throw", 1);
    // An empty action is what lets enemyapproach draw a new plan later in the same end of turn.
    me.action.clear();
    MobRecord& v = board.Mob[victim];
    std::string report = me.name + " picks up " + v.name + " and throws " + himorher(v.gender) + " " + std::string(way->word) + ".  ";
    std::string fallen;
    int n = 0;
    // The landing tile is read before the victim is put there; moved first, the victim would be
    // listed among those knocked over by the fall.
    for (const int e : standing(board, tiles, desta, destb)) {
        if (board.Mob[e].health <= 0 || board.Mob[e].aliance != sideheroes || board.Mob[e].a != desta || board.Mob[e].b != destb) continue;
        board.Mob[e].status += "[Dazed][Dazed]";
        fallen += board.Mob[e].name + namemarker(++n);
    }
    const std::string closing = " was knocked over as " + v.name + " came crashing down.  ";
    report += joinnames(fallen, n, closing, closing);
    v.status = replaceall(v.status, "[Pinned]", "");
    // Two tags outlast the current turn: the dizziness pass of endturn, which comes after the
    // deeds, takes one off at once and the other a turn later, when the hero gets up.
    v.status += "[Dazed][Dazed]";
    // The old tile has to be kept before it is overwritten, since `tiles` is told both whom to
    // move and from where.
    const int froma = v.a, fromb = v.b;
    v.a = desta;
    v.b = destb;
    if (tiles != nullptr) tiles->moved(board, victim, froma, fromb);
    narrator.log(report);
}

using Hurt = std::vector<std::pair<int, double>>;

// Notes the health of `slot` before a deed takes some.
void hurting(const BoardState& board, Hurt* hurt, int slot) {
    // Has to run before the health is lowered, because endturn passes the noted value to cuewound
    // as the health before the deed.
    if (hurt != nullptr) hurt->emplace_back(slot, board.Mob[slot].health);
}

// Hits every living hero on the landing tile, unlike the kick and the chair, which take one.
// Nobody changes tile, so `tiles` is only read.
void enemythrowtable(BoardState& board, Narrator& narrator, int t, const std::string& plan, const crowds::Tiles* tiles, Hurt* hurt) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = board.Mob[t];
    const int desta = compass::keepcolumn(board, static_cast<long long>(me.a) + way->da);
    const int destb = compass::keeprow(board, static_cast<long long>(me.b) + way->db);
    const int table = finditem(board, me.a, me.b, "Table");
    if (table < 1 || table >= tableslots) return;  // no table here: the plan waits for the next turn

    board.useup(t, "Throw", 1);
    me.action.clear();
    std::string report = me.name + " picks up a table and throws it " + std::string(way->word) + ".  ";
    std::string fallen, out;
    int n = 0, k = 0;
    for (const int e : standing(board, tiles, desta, destb)) {
        MobRecord& p = board.Mob[e];
        if (p.health <= 0 || p.aliance != sideheroes || p.a != desta || p.b != destb) continue;
        p.status += "[Dazed][Dazed]";
        fallen += p.name + namemarker(++n);
        hurting(board, hurt, e);
        // A hero with 6 health drops to 0 and is counted in `out` as well as in `fallen`; one with
        // 7 keeps 1 and is only knocked over.
        p.health = p.health - 6;
        if (p.health <= 0) out += p.name + namemarker(++k);
    }
    const std::string closing = " was knocked over as the table came crashing down.  ";
    report += joinnames(fallen, n, closing, closing);
    board.Item[table].a = desta;
    board.Item[table].b = destb;
    // Each throw costs the table one health, whether or not it hit somebody.
    board.Item[table].health = board.Item[table].health - 1;
    if (k > 0) report += joinnames(out, k, " was knocked unconscious.  ", " were knocked unconscious.  ");
    if (board.Item[table].health <= 0) report += "The table has splintered into scraps of wood.  ";
    narrator.log(report);
}

// The kicker lands on the neighbouring tile and a hero found there is driven one tile further the
// same way. Kicking west from column 4, the kicker ends in column 3 and the hero in column 2.
void enemykick(BoardState& board, Narrator& narrator, int t, const std::string& plan, crowds::Tiles* tiles, Hurt* hurt) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = board.Mob[t];
    const int kicka = compass::keepcolumn(board, static_cast<long long>(me.a) + way->da);
    const int kickb = compass::keeprow(board, static_cast<long long>(me.b) + way->db);
    board.useup(t, "Kick", 1);
    // The kick is spent before a victim is looked for, so a miss uses it up too.
    me.action = replaceall(me.action, "[Kick " + std::string(way->word) + "]", "");
    // Each match overwrites the one before, so of several heroes on the tile the highest slot is
    // kicked. The search comes before any move, while the positions are still those the kick was
    // aimed at.
    int victim = 0;
    for (const int e : standing(board, tiles, kicka, kickb))
        if (board.Mob[e].health > 0 && board.Mob[e].aliance == sideheroes && board.Mob[e].a == kicka && board.Mob[e].b == kickb) victim = e;
    const int froma = me.a, fromb = me.b;
    me.a = kicka;
    me.b = kickb;
    if (tiles != nullptr) tiles->moved(board, t, froma, fromb);
    const int backa = compass::keepcolumn(board, kicka + way->da);
    const int backb = compass::keeprow(board, kickb + way->db);

    std::string report;
    if (victim == 0) {
        report = me.name + " jump kicked to the " + std::string(way->word) + ", but missed " + hisorher(me.gender) + " target.  ";
    } else {
        MobRecord& v = board.Mob[victim];
        const int victima = v.a, victimb = v.b;
        v.a = backa;
        v.b = backb;
        if (tiles != nullptr) tiles->moved(board, victim, victima, victimb);
        v.status += "[Dazed][Dazed]";
        hurting(board, hurt, victim);
        // The damage is the kicker's `fight` as it stands after useup, and the report below reads
        // the same value. A hero with 5 health kicked at `fight` 5 is left with 0 and is out.
        v.health = v.health - me.fight;
        report = me.name + " jump kicked to the " + std::string(way->word) + ", knocking " + v.name + " back and dazing " +
                 himorher(v.gender) + ".  " + v.name + " suffered " + numtext(me.fight) +
                 (v.health <= 0 ? " damage and was knocked unconscious.  " : " damage.  ");
    }
    narrator.log(report);
}

void enemythrowchair(BoardState& board, Narrator& narrator, int t, const std::string& plan, const crowds::Tiles* tiles, Hurt* hurt) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = board.Mob[t];
    board.useup(t, "Throw", 1);
    me.action.clear();
    const int chair = finditem(board, me.a, me.b, "Chair");
    std::string report = me.name + " grabs a chair and hurls it " + std::string(way->word) + ".  ";

    // The chair flies from the next tile to the board's edge and stops at the first hero in line.
    int victim = 0;
    // The thrower's own tile is not tested. From column 2 on a board 5 wide, a chair thrown east
    // tries columns 3, 4 and 5, then a = 6 ends the flight. Enemies in line do not stop it.
    for (long long a = static_cast<long long>(me.a) + way->da, b = static_cast<long long>(me.b) + way->db;
         victim == 0 && a >= 1 && a <= board.maxa && b >= 1 && b <= board.maxb; a += way->da, b += way->db) {
        // The victim == 0 test keeps the first match, so on a crowded tile the lowest slot is hit.
        for (const int e : standing(board, tiles, a, b))
            if (victim == 0 && board.Mob[e].health > 0 && board.Mob[e].aliance == sideheroes && board.Mob[e].a == a && board.Mob[e].b == b) victim = e;
    }
    if (victim != 0) {
        MobRecord& v = board.Mob[victim];
        hurting(board, hurt, victim);
        v.health = v.health - 4;
        v.status += "[Dazed][Dazed]";
        // A daze alone only holds up a standing action, as endturn passes over those with a
        // status; emptying it makes the hero lose it for good.
        v.action.clear();
        report += joinnames(v.name + namemarker(1), 1, " was hit by it and suffered 4 damage.  ", "");
        if (v.health <= 0) report += v.name + " was knocked unconscious by the impact.  ";
        // finditem's answer is used as an index only when it is a slot of the table. The chair
        // then wears by one and comes to rest on the hero's tile.
        if (chair >= 1 && chair < tableslots) {
            board.Item[chair].health = board.Item[chair].health - 1;
            board.Item[chair].a = v.a;
            board.Item[chair].b = v.b;
        }
    }
    narrator.log(report);
}

}  // namespace

void doenemyoption(BoardState& board, Narrator& narrator, int t, const std::string& chosen, crowds::Tiles* tiles, Hurt* hurt) {
    if (t < 1 || t >= tableslots) return;
    const std::string plan = chosen;  // the caller may pass the action that the deeds empty
    // These tests are not exclusive: "[Throw table West]" also begins with "[Throw ", so it is
    // first tried as the throw of a person and goes on to the table when no hero fits.
    if (startswith(plan, "[Throw ")) enemythrowperson(board, narrator, t, plan, tiles);
    if (startswith(plan, "[Throw table ")) enemythrowtable(board, narrator, t, plan, tiles, hurt);
    // Kicks and chairs must match a whole plan, while a table needs only its prefix, so its
    // direction is still to be checked in the deed.
    if (plan == "[Kick West]" || plan == "[Kick East]" || plan == "[Kick North]" || plan == "[Kick South]")
        enemykick(board, narrator, t, plan, tiles, hurt);
    if (plan == "[Throw chair North]" || plan == "[Throw chair South]" || plan == "[Throw chair East]" ||
        plan == "[Throw chair West]")
        enemythrowchair(board, narrator, t, plan, tiles, hurt);
}
