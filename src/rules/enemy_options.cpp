// The enemy option list: a planner's options turned into plan entries such as "[Kick West]".
#include <string>
#include <string_view>
#include <vector>

#include "rules/action_table.h"
#include "rules/enemy_plans.h"
#include "rules/crowds.h"
#include "rules/tags.h"
#include "state/sides.h"

using tags::has;
using tags::startswith;

namespace {

// Those who may stand beside an enemy, lowest slot first: everybody, or those `tiles` has on the
// tiles beside. Found at the first option that asks and kept for the others: the board does not
// change while a plan is made.
class Near {
public:
    Near(const BoardState& board, int enemy, const crowds::Tiles* tiles) : board(board), enemy(enemy), tiles(tiles) {}
    const std::vector<int>& slots() {
        if (!found) {
            found = true;
            const MobRecord& me = board.Mob[enemy];
            if (tiles != nullptr) {
                for (const int e : tiles->beside(me.a, me.b))
                    if (e <= board.mobcount) near.push_back(e);
            } else {
                for (int e = 1; e <= board.mobcount && e < tableslots; e++) near.push_back(e);
            }
        }
        return near;
    }
    // For each living hero beside, in slot order, its side of the enemy: 0 north, 1 south, 2 west
    // and 3 east, what every "one entry per hero beside" of the plan follows.
    const std::vector<int>& herosides() {
        if (!sided) {
            sided = true;
            const MobRecord& me = board.Mob[enemy];
            for (const int e : slots()) {
                const MobRecord& hero = board.Mob[e];
                if (!(hero.health > 0 && hero.aliance == sideheroes)) continue;
                if (hero.a == me.a && hero.b == me.b - 1) sides.push_back(0);
                if (hero.a == me.a && hero.b == me.b + 1) sides.push_back(1);
                if (hero.b == me.b && hero.a == me.a - 1) sides.push_back(2);
                if (hero.b == me.b && hero.a == me.a + 1) sides.push_back(3);
            }
        }
        return sides;
    }
    const crowds::Tiles* where() const { return tiles; }

private:
    const BoardState& board;
    int enemy;
    const crowds::Tiles* tiles;
    bool found = false, sided = false;
    std::vector<int> near, sides;
};

// "[deed direction]", made in one piece.
std::string entry(const std::string& deed, std::string_view direction) {
    std::string made;
    made.reserve(deed.size() + direction.size() + 3);
    made.append(1, '[').append(deed).append(1, ' ').append(direction).append(1, ']');
    return made;
}

void addentries(const BoardState& board, int m, const std::string& option, std::vector<std::string>& plan, Near& near);

// The hero options of the enemy, each turned into its entries as it is offered.
struct ToPlan : OptionSink {
    const BoardState& board;
    int enemy;
    std::vector<std::string>& plan;
    const crowds::Tiles* where;
    Near near;
    ToPlan(const BoardState& b, int e, std::vector<std::string>& p, const crowds::Tiles* w)
        : board(b), enemy(e), plan(p), where(w), near(b, e, w) {}
    void add(std::string option) override { addentries(board, enemy, option, plan, near); }
    const crowds::Tiles* tiles() const override { return where; }
};

}  // namespace

std::vector<std::string> enemyplan(const BoardState& board, int t, const crowds::Tiles* tiles) {
    std::vector<std::string> plan;
    if (t < 1 || t >= tableslots) return plan;
    plan.reserve(16);  // a plan's usual size at once, not grown entry by entry
    ToPlan toplan(board, t, plan, tiles);
    heroptions(board, t, toplan);
    plan.emplace_back();
    plan.emplace_back();
    const int target = board.Mob[t].target;
    if (target >= 1 && target < tableslots && board.Mob[target].a == board.Mob[t].a &&
        board.Mob[target].b == board.Mob[t].b)
        plan.emplace_back("[Fight]");
    return plan;
}

void planentries(const BoardState& board, int m, const std::string& option, std::vector<std::string>& plan,
                 const crowds::Tiles* tiles) {
    if (m < 1 || m >= tableslots) return;
    Near near(board, m, tiles);
    addentries(board, m, option, plan, near);
}

namespace {

void addentries(const BoardState& board, int m, const std::string& option, std::vector<std::string>& plan, Near& near) {
    const auto& Mob = board.Mob;
    const int mobcount = board.mobcount;
    const MobRecord& me = Mob[m];
    if (has(me.status, "[Dazed]")) return;
    if (startswith(option, "Target") || option == "Move" || option == "Dive") return;
    if (startswith(option, "Headbutt ") || startswith(option, "Combo ") || startswith(option, "Dust ") ||
        startswith(option, "Blast "))
        return;

    auto livinghero = [&Mob](int e) { return Mob[e].health > 0 && Mob[e].aliance == sideheroes; };
    // One entry per hero on a tile next to m, so that a crowd makes its direction likelier.
    auto besideentries = [&](const std::string& deed) {
        static constexpr std::string_view words[] = {"North", "South", "West", "East"};
        std::string made[4];
        for (const int side : near.herosides()) {
            std::string& one = made[side];
            if (one.empty()) one = entry(deed, words[side]);
            plan.push_back(one);
        }
    };

    if (startswith(option, "Kick ")) {
        // A hero on each tile beside (menhere(1, tile, 1, "") > 0), the four in one pass.
        bool seen[4] = {};
        for (const int side : near.herosides()) seen[side] = true;
        const bool north = seen[0], south = seen[1], west = seen[2], east = seen[3];
        if (west) plan.push_back("[Kick West]");
        if (east) plan.push_back("[Kick East]");
        if (north) plan.push_back("[Kick North]");
        if (south) plan.push_back("[Kick South]");
        return;
    }
    if (!startswith(option, "Throw ")) return;
    if (option == "Throw chair") {
        // Toward every hero in line with m: those `tiles` has in its column and row, or everybody.
        std::vector<int> inlineslots;
        if (const crowds::Tiles* tiles = near.where(); tiles != nullptr) {
            inlineslots = tiles->inlinewith(me.a, me.b);
        } else {
            for (int e = 1; e <= mobcount && e < tableslots; e++) inlineslots.push_back(e);
        }
        for (const int e : inlineslots) {
            if (e > mobcount || !livinghero(e)) continue;
            if (Mob[e].a == me.a && Mob[e].b < me.b) plan.push_back("[Throw chair North]");
            if (Mob[e].a == me.a && Mob[e].b > me.b) plan.push_back("[Throw chair South]");
            if (Mob[e].b == me.b && Mob[e].a < me.a) plan.push_back("[Throw chair West]");
            if (Mob[e].b == me.b && Mob[e].a > me.a) plan.push_back("[Throw chair East]");
        }
        return;
    }
    if (option == "Throw table") {
        besideentries("Throw table");
        return;
    }
    // Throwing a person: every direction with room on the board, then once more toward each hero beside.
    if (me.a > 1) plan.push_back(entry(option, "West"));
    if (me.a < board.maxa) plan.push_back(entry(option, "East"));
    if (me.b > 1) plan.push_back(entry(option, "North"));
    if (me.b < board.maxb) plan.push_back(entry(option, "South"));
    besideentries(option);
}

}  // namespace
