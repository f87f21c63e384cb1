// The end of a turn: the world answers the player's moves in one fixed order, then the report is spoken.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "state/sides.h"
#include "state/kinds.h"
#include "rules/crowds.h"
#include "rules/tags.h"
#include "campaign/story.h"
#include "rules/fight.h"
#include "rules/board_queries.h"
#include "rules/gunfire.h"
#include "rules/enemy_deeds.h"
#include "rules/endturn.h"
#include "rules/enemy_plans.h"
#include "rules/targeting.h"
#include "rules/wounds.h"

using tags::has;
using tags::removeone;
using tags::replaceall;

void endturn(BoardState& board, Random& random, Narrator& narrator) {
    auto& Mob = board.Mob;
    const int& mobcount = board.mobcount;
    auto living = [&Mob](int z) { return Mob[z].health > 0; };
    auto validslot = [](int s) { return s >= 1 && s < tableslots; };

    // A fresh log for the new turn.
    narrator.newlog();
    board.turn = board.turn + 1;
    const int turn = board.turn;

    // The lowest living hero acts first in the new turn.
    int first = 0;
    for (int z = mobcount; z >= 1; z--)
        if (living(z) && Mob[z].aliance == sideheroes) first = z;
    narrator.select(first);

    // The log opens with the turn's number.
    narrator.log("-End of turn number " + numtext(turn) + ".");

    // Target upkeep.
    for (int z = 1; z <= mobcount; z++) Mob[z].struggle = 1;
    for (int z = 1; z <= mobcount; z++) {
        if (!living(z) || Mob[z].aliance != sideenemies) continue;
        const int t = Mob[z].target;
        if (t > 0 && (!validslot(t) || Mob[t].health <= 0)) Mob[z].target = 0;
        if (Mob[z].target == 0) pickatarget(board, random, z);
    }

    // Who stands where, for the deeds, the shots, the fights and the planners: told of every step
    // from here to the bookkeeping.
    crowds::Tiles tiles(board);

    // Planned deeds, before anyone shoots or fights.
    for (int z = 1; z <= mobcount; z++)
        if (living(z) && Mob[z].type == kindplanner && Mob[z].status.empty()) {
            // The cues of those the deed hurt, in slot order, each as it stood before the deed.
            std::vector<std::pair<int, double>> hurt;
            doenemyoption(board, narrator, z, Mob[z].action, &tiles, &hurt);
            std::stable_sort(hurt.begin(), hurt.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            for (size_t k = 0; k < hurt.size(); k++)
                if (k == 0 || hurt[k].first != hurt[k - 1].first) cuewound(board, narrator, hurt[k].first, hurt[k].second);
        }

    // Standing actions: shooting, aiming, reloading, fighting. A shot hurts only those on its tile,
    // a fight only its two fighters, aiming and reloading no one: their cues are looked for among
    // those alone, in slot order, as a pass over every slot would find them.
    for (int z = 1; z <= mobcount; z++) {
        std::string report;
        std::vector<std::pair<int, double>> hurtable;  // slot and health before the deed
        auto mayhurt = [&](int e) {
            if (e <= mobcount) hurtable.emplace_back(e, Mob[e].health);
        };
        bool again = living(z);
        while (again) {
            again = false;
            MobRecord& m = Mob[z];
            if (!m.status.empty()) break;
            if (has(m.action, "[Shoot,")) {
                int column = 0, row = 0;
                if (readshoottag(m.action, column, row))
                    for (const int e : tiles.on(column, row)) mayhurt(e);
                report = gunshoot(board, narrator, random, z, &tiles);
            } else if (has(m.action, "[Loaded]")) {
                report = gunaim(board, narrator, z);
            } else if (has(m.action, "[Reload]")) {
                const int a = m.a, b = m.b;
                report = gunreload(board, random, z);
                tiles.moved(board, z, a, b);
            } else if (has(m.action, "[Fight]")) {
                const int t = m.target;
                if (!validslot(t) || Mob[t].health <= 0 || Mob[t].a != m.a || Mob[t].b != m.b) {
                    m.action = replaceall(m.action, "[Fight]", "");
                    m.target = 0;
                    again = true;  // the changed action is looked at once more
                } else {
                    mayhurt(std::min(z, t));
                    if (t != z) mayhurt(std::max(z, t));
                    report = fightexchange(board, z, &tiles);
                }
            }
        }
        for (const auto& [e, was] : hurtable) cuewound(board, narrator, e, was);
        if (!report.empty()) narrator.log(report);
    }

    // Second wind for those who did not fight.
    for (int z = 1; z <= mobcount; z++) {
        MobRecord& m = Mob[z];
        if (living(z) && m.struggle == 1 && m.status.empty() && m.fight < m.maxfight) {
            m.fight = m.fight + 1;
            narrator.log(m.name + " regains 1 fighting point.");
        }
    }

    // Movement, planning and dizziness.
    for (int z = 1; z <= mobcount; z++) {
        if (!living(z)) continue;
        std::string report;
        if (Mob[z].aliance == sideenemies) report = enemyapproach(board, random, narrator, z, &tiles);
        MobRecord& m = Mob[z];
        if (!m.status.empty() && has(m.status, "[Dazed]")) {
            m.status = removeone(m.status, "[Dazed]");
            if (has(m.status, "[Dazed]"))
                report = m.name + " lies dazed on the floor.  ";
            else
                report = m.name + " shakes off some dizziness and gets to " + hisorher(m.gender) + " feet.  ";
        }
        if (!report.empty()) narrator.log(report);
    }

    // Nets and knives, nets first, only for those who did not fight.
    for (int z = 1; z <= mobcount; z++) {
        MobRecord& m = Mob[z];
        if (!living(z) || m.struggle != 1) continue;
        std::string report;
        if (has(m.status, "[Netted]")) {
            m.status = removeone(m.status, "[Netted]");
            if (has(m.status, "[Netted]"))
                report = m.name + " struggles to free " + himorher(m.gender) + "self from the net.  ";
            else
                report = m.name + " finally gets free of the net and tosses it aside.  ";
        } else if (has(m.status, "[Pinned]")) {
            m.status = removeone(m.status, "[Pinned]");
            if (has(m.status, "[Pinned]"))
                report = m.name + " struggles to pull out the knife that has " + himorher(m.gender) + " pinned.  ";
            else
                report = m.name + " finally yanks out the knife that had " + himorher(m.gender) + " pinned.  ";
        }
        if (!report.empty()) narrator.log(report);
    }

    // Bookkeeping and arrivals, for every slot, living or not. Each engagedcheck sees the slots
    // before it as this step left them and the rest as they were: the holders are kept so.
    crowds::Holders holders(Mob, mobcount);
    for (int z = 1; z <= mobcount; z++) {
        MobRecord& m = Mob[z];
        holders.count(m, -1);
        m.moved = 0;
        m.acted = 0;
        if (m.spawntime == turn) {
            m.health = m.maxhealth;
            int held = 0;
            if (m.type == kindbrawler)
                for (int e = 1; e <= mobcount; e++)
                    if (living(e) && Mob[e].type == kindhero && Mob[e].a == m.a && Mob[e].b == m.b && Mob[e].engaged == 0)
                        held = e;
            std::string report = replaceall(m.spawn, "$N", m.name) + " Location " + saycoords(m.a) + ", " + numtext(m.b);
            report += held == 0 ? ".  " : " and engaged " + Mob[held].name + " in a fight.  ";
            narrator.log(report);
            narrator.cue("arrival", m.a);
        }
        m.action = removeone(m.action, "[Shield]");  // a shield lasts until the end of its turn
        m.engaged = holders.engaged(m);  // engagedcheck(z)
        if (m.type == kindgunman && m.action.empty()) m.action = "[Reload]";
        holders.count(m, 1);
    }

    // Smoke thins by one layer.
    bool cleared = false;
    for (int a = 1; a <= board.maxa && a < boardslots; a++)
        for (int b = 1; b <= board.maxb && b < boardslots; b++) {
            std::string& tags = board.tiletag[static_cast<size_t>(a)][static_cast<size_t>(b)];
            if (!has(tags, "[Smoke]")) continue;
            tags = removeone(tags, "[Smoke]");
            if (!has(tags, "[Smoke]")) cleared = true;
        }
    if (cleared) narrator.log("Smoke has cleared.  ");

    // The whole turn at once, then the log box for reading it again.
    narrator.readlog();
    narrator.cue("report");
    narrator.showlog();
    narrator.relist();
    narrator.drawboard();
}
