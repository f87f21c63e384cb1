// Enemy approach and planning: a step toward the target, engaging it, and a planner's next deed.
#include "state/kinds.h"
#include "rules/tags.h"
#include "rules/gunfire.h"
#include "state/game_state.h"
#include "rules/targeting.h"

using tags::has;

std::string Game::enemyapproach(int z) {
    MobRecord& m = Mob[z];
    std::string report;
    if (m.target == 0) pickatarget(*this, random, z);
    const int t = m.target >= 1 && m.target < tableslots ? m.target : 0;

    if ((m.type == kindbrawler || m.type == kindplanner) && m.status.empty() && !has(enemytiletag(*this, m.a, m.b), "[Smoke]") && t != 0) {
        const MobRecord& target = Mob[t];
        auto toward = [](int from, int to) { return from < to ? from + 1 : from - 1; };
        bool stepped = false;
        if (m.b == target.b && m.a != target.a) {
            m.lasta = m.a;
            m.a = toward(m.a, target.a);
            stepped = true;
        } else if (m.a == target.a && m.b != target.b) {
            m.lastb = m.b;
            m.b = toward(m.b, target.b);
            stepped = true;
        } else if (m.a != target.a && m.b != target.b) {
            m.lasta = m.a;
            m.lastb = m.b;
            if (rndint(2) == 1)
                m.a = toward(m.a, target.a);
            else
                m.b = toward(m.b, target.b);
            stepped = true;
        }
        if (stepped) {
            report += m.name + " moves to " + saycoords(m.a) + ", " + numtext(m.b) + ".  ";
            // A brawler that reaches its target holds it; a planner keeps its hands free for its deeds.
            if (m.a == target.a && m.b == target.b && m.type != kindplanner) {
                Mob[t].engaged = 1;
                m.action = "[Fight]";
                report.erase(report.size() - 3);
                report += " and engages " + target.name + " in a fight.  ";
            }
            if (has(enemytiletag(*this, m.a, m.b), "[Smoke]")) report += "The thick smoke makes it hard to see.  ";
        }
    }

    if (m.type == kindplanner && m.action.empty()) {
        listenemyoptions(z);
        const int n = List3.count();
        if (n > 0) {
            const int index = static_cast<int>(rnd() * n);
            m.action = List3.item(index);
        }
        if (!m.action.empty()) report += m.name + " is planning to " + m.action + " next turn.  ";
    }

    if (t != 0 && Mob[t].a == m.a && Mob[t].b == m.b && m.action.empty()) m.action = "[Fight]";
    return report;
}
