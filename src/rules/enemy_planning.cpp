// Enemy approach and planning: a step toward the target, engaging it, and a planner's next deed.
#include "rules/enemy_plans.h"
#include "rules/crowds.h"
#include "rules/gunfire.h"
#include "rules/tags.h"
#include "rules/targeting.h"
#include "state/kinds.h"

using tags::has;

// Returns what happened as text and leaves logging to the caller. An action set here is carried
// out at the next end of turn, as the deeds and fights of this one are over.
std::string enemyapproach(BoardState& board, Random& random, Narrator& narrator, int z, crowds::Tiles* tiles) {
    auto& Mob = board.Mob;
    MobRecord& m = Mob[z];
    std::string report;
    if (m.target == 0) pickatarget(board, random, z);
    // From here 0 means no usable target, and every use of Mob[t] depends on that test.
    const int t = m.target >= 1 && m.target < tableslots ? m.target : 0;

    if ((m.type == kindbrawler || m.type == kindplanner) && m.status.empty() && !has(enemytiletag(board, m.a, m.b), "[Smoke]") && t != 0) {
        const MobRecord& target = Mob[t];
        // Equal numbers would step away by one, so each branch calls it only for a coordinate that
        // differs.
        auto toward = [](int from, int to) { return from < to ? from + 1 : from - 1; };
        bool stepped = false;
        const int froma = m.a, fromb = m.b;
        if (m.b == target.b && m.a != target.a) {
            m.lasta = m.a;
            m.a = toward(m.a, target.a);
            stepped = true;
        } else if (m.a == target.a && m.b != target.b) {
            m.lastb = m.b;
            m.b = toward(m.b, target.b);
            stepped = true;
        } else if (m.a != target.a && m.b != target.b) {
            // One step is never diagonal: from 2, 5 toward 4, 3 the enemy goes to 3, 5 or to 2, 4.
            m.lasta = m.a;
            m.lastb = m.b;
            if (random.whole(2) == 1)
                m.a = toward(m.a, target.a);
            else
                m.b = toward(m.b, target.b);
            stepped = true;
        }
        if (stepped) {
            // Must precede enemyplan, which looks for heroes beside the enemy's new tile through
            // `tiles`.
            if (tiles != nullptr) tiles->moved(board, z, froma, fromb);
            report += m.name + " moves to " + saycoords(m.a) + ", " + numtext(m.b) + ".  ";
            // A brawler that reaches its target holds it; a planner keeps its hands free for its deeds.
            if (m.a == target.a && m.b == target.b && m.type != kindplanner) {
                Mob[t].engaged = 1;
                m.action = "[Fight]";
                // Drops the closing full stop and two spaces so that the sentence can go on.
                report.erase(report.size() - 3);
                report += " and engages " + target.name + " in a fight.  ";
            }
            if (has(enemytiletag(board, m.a, m.b), "[Smoke]")) report += "The thick smoke makes it hard to see.  ";
        }
    }

    if (m.type == kindplanner && m.action.empty()) {
        std::vector<std::string> plan = enemyplan(board, z, tiles);
        narrator.showplan(plan);
        const int n = static_cast<int>(plan.size());
        if (n > 0) {
            // Entries are drawn evenly, so repeated ones are likelier. The plan includes two
            // blanks: among 8 entries, 2 in 8 draws leave the action empty.
            const int index = static_cast<int>(random.draw() * n);
            m.action = std::move(plan[static_cast<size_t>(index)]);
        }
        if (!m.action.empty()) report += m.name + " is planning to " + m.action + " next turn.  ";
    }

    // Catches those already on the target's tile with nothing to do, such as a planner that drew a
    // blank.
    if (t != 0 && Mob[t].a == m.a && Mob[t].b == m.b && m.action.empty()) m.action = "[Fight]";
    return report;
}
