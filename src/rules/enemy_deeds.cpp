// Enemy deeds: a planner's throw of a hero, table throw, jump kick or chair hurled down a line.
#include "state/sides.h"
#include "rules/compass.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/names.h"
#include "rules/board_queries.h"
#include "state/game_state.h"

using tags::has;
using tags::replaceall;
using tags::startswith;

namespace {

// The direction word at the end of a plan such as "[Kick West]"; null when there is none.
const compass::Heading* plandirection(const std::string& plan) {
    if (!tags::endswith(plan, "]")) return nullptr;
    return compass::endingof(std::string_view(plan).substr(0, plan.size() - 1));
}

// True when the plan is "[Throw " + name + " " + word + "]", compared in place.
bool throwplan(const std::string& plan, const std::string& name, std::string_view word) {
    const std::string_view p = plan;
    return p.size() == 9 + name.size() + word.size() && p.substr(0, 7) == "[Throw " && p.substr(7, name.size()) == name &&
           p[7 + name.size()] == ' ' && p.substr(8 + name.size(), word.size()) == word && p.back() == ']';
}

}  // namespace

void Game::doenemyoption(int t, const std::string& chosen) {
    if (t < 1 || t >= tableslots) return;
    const std::string plan = chosen;  // the caller may pass the action that the deeds empty
    if (startswith(plan, "[Throw ")) enemythrowperson(t, plan);
    if (startswith(plan, "[Throw table ")) enemythrowtable(t, plan);
    if (plan == "[Kick West]" || plan == "[Kick East]" || plan == "[Kick North]" || plan == "[Kick South]")
        enemykick(t, plan);
    if (plan == "[Throw chair North]" || plan == "[Throw chair South]" || plan == "[Throw chair East]" ||
        plan == "[Throw chair West]")
        enemythrowchair(t, plan);
}

void Game::enemythrowperson(int t, const std::string& plan) {
    MobRecord& me = Mob[t];
    int victim = 0;
    const compass::Heading* way = nullptr;
    for (int e = 1; e <= mobcount; e++) {
        if (Mob[e].health <= 0 || Mob[e].aliance != sideheroes || Mob[e].a != me.a || Mob[e].b != me.b) continue;
        for (const compass::Heading& d : compass::headings)
            if (throwplan(plan, Mob[e].name, d.word)) {
                victim = e;
                way = &d;
            }
    }
    if (victim == 0) return;
    // People may have moved since the plan was made: the landing tile stays on the board.
    const int desta = compass::keepcolumn(*this, static_cast<long long>(me.a) + way->da);
    const int destb = compass::keeprow(*this, static_cast<long long>(me.b) + way->db);

    useup(t, "Throw", 1);
    me.action.clear();
    MobRecord& v = Mob[victim];
    std::string report = me.name + " picks up " + v.name + " and throws " + himorher(v.gender) + " " + std::string(way->word) + ".  ";
    std::string fallen;
    int n = 0;
    for (int e = 1; e <= mobcount; e++) {
        if (Mob[e].health <= 0 || Mob[e].aliance != sideheroes || Mob[e].a != desta || Mob[e].b != destb) continue;
        Mob[e].status += "[Dazed][Dazed]";
        fallen += Mob[e].name + namemarker(++n);
    }
    const std::string closing = " was knocked over as " + v.name + " came crashing down.  ";
    report += joinnames(fallen, n, closing, closing);
    v.status = replaceall(v.status, "[Pinned]", "");
    v.status += "[Dazed][Dazed]";
    v.a = desta;
    v.b = destb;
    list1additem(report);
}

void Game::enemythrowtable(int t, const std::string& plan) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = Mob[t];
    const int desta = compass::keepcolumn(*this, static_cast<long long>(me.a) + way->da);
    const int destb = compass::keeprow(*this, static_cast<long long>(me.b) + way->db);
    const int table = finditem(*this, me.a, me.b, "Table");
    if (table < 1 || table >= tableslots) return;  // no table here: the plan waits for the next turn

    useup(t, "Throw", 1);
    me.action.clear();
    std::string report = me.name + " picks up a table and throws it " + std::string(way->word) + ".  ";
    std::string fallen, out;
    int n = 0, k = 0;
    for (int e = 1; e <= mobcount; e++) {
        MobRecord& p = Mob[e];
        if (p.health <= 0 || p.aliance != sideheroes || p.a != desta || p.b != destb) continue;
        p.status += "[Dazed][Dazed]";
        fallen += p.name + namemarker(++n);
        p.health = p.health - 6;
        if (p.health <= 0) out += p.name + namemarker(++k);
    }
    const std::string closing = " was knocked over as the table came crashing down.  ";
    report += joinnames(fallen, n, closing, closing);
    Item[table].a = desta;
    Item[table].b = destb;
    Item[table].health = Item[table].health - 1;
    if (k > 0) report += joinnames(out, k, " was knocked unconscious.  ", " were knocked unconscious.  ");
    if (Item[table].health <= 0) report += "The table has splintered into scraps of wood.  ";
    list1additem(report);
}

void Game::enemykick(int t, const std::string& plan) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = Mob[t];
    const int kicka = compass::keepcolumn(*this, static_cast<long long>(me.a) + way->da);
    const int kickb = compass::keeprow(*this, static_cast<long long>(me.b) + way->db);
    useup(t, "Kick", 1);
    me.action = replaceall(me.action, "[Kick " + std::string(way->word) + "]", "");
    int victim = 0;
    for (int e = 1; e <= mobcount; e++)
        if (Mob[e].health > 0 && Mob[e].aliance == sideheroes && Mob[e].a == kicka && Mob[e].b == kickb) victim = e;
    me.a = kicka;
    me.b = kickb;
    const int backa = compass::keepcolumn(*this, kicka + way->da);
    const int backb = compass::keeprow(*this, kickb + way->db);

    std::string report;
    if (victim == 0) {
        report = me.name + " jump kicked to the " + std::string(way->word) + ", but missed " + hisorher(me.gender) + " target.  ";
    } else {
        MobRecord& v = Mob[victim];
        v.a = backa;
        v.b = backb;
        v.status += "[Dazed][Dazed]";
        v.health = v.health - me.fight;
        report = me.name + " jump kicked to the " + std::string(way->word) + ", knocking " + v.name + " back and dazing " +
                 himorher(v.gender) + ".  " + v.name + " suffered " + numtext(me.fight) +
                 (v.health <= 0 ? " damage and was knocked unconscious.  " : " damage.  ");
    }
    list1additem(report);
}

void Game::enemythrowchair(int t, const std::string& plan) {
    const compass::Heading* way = plandirection(plan);
    if (way == nullptr) return;
    MobRecord& me = Mob[t];
    useup(t, "Throw", 1);
    me.action.clear();
    const int chair = finditem(*this, me.a, me.b, "Chair");
    std::string report = me.name + " grabs a chair and hurls it " + std::string(way->word) + ".  ";

    // The chair flies from the next tile to the board's edge and stops at the first hero in line.
    int victim = 0;
    for (long long a = static_cast<long long>(me.a) + way->da, b = static_cast<long long>(me.b) + way->db;
         victim == 0 && a >= 1 && a <= maxa && b >= 1 && b <= maxb; a += way->da, b += way->db) {
        for (int e = 1; e <= mobcount && victim == 0; e++)
            if (Mob[e].health > 0 && Mob[e].aliance == sideheroes && Mob[e].a == a && Mob[e].b == b) victim = e;
    }
    if (victim != 0) {
        MobRecord& v = Mob[victim];
        v.health = v.health - 4;
        v.status += "[Dazed][Dazed]";
        v.action.clear();
        report += joinnames(v.name + namemarker(1), 1, " was hit by it and suffered 4 damage.  ", "");
        if (v.health <= 0) report += v.name + " was knocked unconscious by the impact.  ";
        if (chair >= 1 && chair < tableslots) {
            Item[chair].health = Item[chair].health - 1;
            Item[chair].a = v.a;
            Item[chair].b = v.b;
        }
    }
    list1additem(report);
}
