// Who stands on each tile, kept through people's steps, finds what a pass over everybody finds: the same plans, fighting values and shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/board_queries.h"
#include "rules/crowds.h"
#include "rules/enemy_deeds.h"
#include "rules/enemy_plans.h"
#include "rules/fight.h"
#include "rules/gunfire.h"
#include "rules/wounds.h"
#include "state/kinds.h"

namespace {

// Builds crowded boards from seeds and works each question or deed out twice, once with
// crowds::Tiles and once without, expecting equal answers. The quiet narrator collects log lines
// and cues in one list, so what two runs tell can be compared as well as what they return and what
// they do to the board. The tiles are kept apart from the board: whoever changes a person's a or b
// must also tell them through moved, or the lists go stale. Deeds that move people are therefore
// followed by expectinstep, which compares the lists with passes over the board.
struct Quiet : Narrator {
    std::vector<std::string> said;
    void log(const std::string& line) override { said.push_back(line); }
    void say(const std::string&) override {}
    // Cues go into the same list as log lines, so comparing said also checks where each cue falls
    // among the lines.
    void cue(const std::string& name, int column) override { said.push_back(name + std::to_string(column)); }
    void hold(double) override {}
    void showplan(const std::vector<std::string>&) override {}
};

// A crowded 4 by 4 board of heroes, brawlers, gunmen and planners, some hurt, down or hampered,
// with chairs and tables, the same for the same seed.
BoardState crowded(unsigned seed) {
    Random random;
    random.seed(seed);
    BoardState board;
    board.maxa = board.maxb = 4;
    // whole(n) is used as 1 to n, as the index into statuses below shows, so there are 21 to 80
    // people. On 16 tiles that puts at least two people on some tile.
    const int people = 20 + random.whole(60);
    const std::string statuses[] = {"", "", "", "[Dazed]", "[Netted]", "[Pinned]", "[Netted][Pinned]"};
    for (int z = 1; z <= people; z++) {
        // The count grows with z, so slot z is already counted when give is called for it below.
        board.mobcount = z;
        MobRecord& m = board.Mob[z];
        m.name = "P" + std::to_string(z);
        m.aliance = random.whole(2);
        // Side 1 is made of heroes alone; the other side gets types 2 to 4.
        m.type = m.aliance == 1 ? kindhero : 1 + random.whole(3);
        m.gender = random.whole(2);
        m.a = random.whole(4);
        m.b = random.whole(4);
        m.maxhealth = 10;
        // About one in five is down with health 0. The others get 1 to 10, so health never exceeds
        // the maximum of 10.
        m.health = random.whole(5) == 1 ? 0 : random.whole(10);
        m.fight = m.maxfight = random.whole(6) - 1;
        m.gun = 3;
        // Three of the seven entries are empty, so a good part of the crowd is not hampered.
        m.status = statuses[random.whole(7) - 1];
        m.action = random.whole(3) == 1 ? "[Fight]" : "";
        // The target is any slot, so it can be the person themselves, a friend or somebody who is
        // down.
        m.target = random.whole(people);
        if (m.type == kindplanner) {
            board.give(z, "Kick", 1);
            board.give(z, "Throw", 1);
        }
    }
    for (int i = 1; i <= 6; i++) {
        board.itemcount = i;
        board.Item[i] = ItemRecord{random.whole(2) == 1 ? "Chair" : "Table", random.whole(4), random.whole(4), 1, 1};
    }
    return board;
}

// A pass over everybody for the tile, for comparison.
std::vector<int> standing(const BoardState& board, long long a, long long b) {
    std::vector<int> all;
    // Slots are gathered in rising order. Comparing vectors compares order too, so the tiles must
    // list people by slot number, not by arrival.
    for (int z = 1; z <= board.mobcount; z++)
        if (board.Mob[z].a == a && board.Mob[z].b == b) all.push_back(z);
    return all;
}

void expectinstep(const BoardState& board, const crowds::Tiles& tiles, unsigned seed) {
    // Asking from 0 to 5 adds a rim of one tile around the 4 by 4 board, where the lists are
    // compared as well.
    for (int a = 0; a <= 5; a++)
        for (int b = 0; b <= 5; b++) {
            EXPECT_EQ(tiles.on(a, b), standing(board, a, b)) << seed << " " << a << "," << b;
            std::vector<int> beside;
            // The four tiles that share an edge, without diagonals and without the tile itself:
            // for (1, 1) these are (1, 0), (1, 2), (0, 1) and (2, 1).
            for (const auto& [da, db] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                for (const int z : standing(board, a + da, b + db)) beside.push_back(z);
            // The people were gathered tile by tile, so they must be sorted to match one list in
            // slot order.
            std::sort(beside.begin(), beside.end());
            EXPECT_EQ(tiles.beside(a, b), beside) << seed << " " << a << "," << b;
            std::vector<int> expected;
            // Unequal truth values mean that exactly one coordinate matches. For tile (2, 3),
            // somebody on (2, 1) counts, while those on (2, 3) itself or on (1, 1) do not.
            for (int z = 1; z <= board.mobcount; z++)
                if ((board.Mob[z].a == a) != (board.Mob[z].b == b)) expected.push_back(z);
            EXPECT_EQ(tiles.inlinewith(a, b), expected) << seed << " " << a << "," << b;
        }
}

}  // namespace

TEST(Tiles, kept_through_every_step_they_list_each_tile_as_a_pass_over_everybody_does) {
    for (unsigned seed = 1; seed <= 30; seed++) {
        BoardState board = crowded(seed);
        crowds::Tiles tiles(board);
        expectinstep(board, tiles, seed);
        Random random;
        random.seed(seed);
        // A step here is a jump to any of the 16 tiles, including the one already stood on, so
        // moved also has to cope with an unchanged place.
        for (int step = 0; step < 40; step++) {
            const int z = random.whole(board.mobcount);
            // The old tile must be read before it is overwritten: moved finds the new place in the
            // board but needs the old one passed to it.
            const int a = board.Mob[z].a, b = board.Mob[z].b;
            board.Mob[z].a = random.whole(4);
            board.Mob[z].b = random.whole(4);
            tiles.moved(board, z, a, b);
        }
        expectinstep(board, tiles, seed);
    }
}

TEST(Tiles, a_tile_far_outside_any_board_has_nobody_and_a_slot_outside_the_table_moves_nothing) {
    BoardState board = crowded(7);
    crowds::Tiles tiles(board);
    // 2 to the 40th does not fit a 32-bit int, and its low 32 bits are all zero. Cut down to int
    // it would become column 0, whose neighbour, column 1, can have people on it, so beside would
    // then find somebody.
    EXPECT_TRUE(tiles.on(1LL << 40, 1).empty());
    EXPECT_TRUE(tiles.beside(-(1LL << 40), 1).empty());
    // People are numbered from 1, so slot 0 is just below the table and tableslots just past it.
    // The board is left unchanged, so the lists must still agree with it afterwards.
    tiles.moved(board, 0, 1, 1);
    tiles.moved(board, tableslots, 1, 1);
    expectinstep(board, tiles, 7);
}

TEST(Tiles, those_in_line_with_a_tile_include_those_standing_off_the_board) {
    BoardState board = crowded(11);
    // Slots 1 to 6 are put off the board, some sharing one coordinate with tiles on it and some
    // far away in both.
    const std::pair<int, int> places[] = {{1, 40}, {40, 2}, {-2, -2}, {1, -7}, {40, 40}, {3, 16}};
    for (int k = 0; k < 6; k++) {
        board.Mob[k + 1].a = places[k].first;
        board.Mob[k + 1].b = places[k].second;
    }
    // Built only after the places are changed, so the constructor itself has to take in the people
    // off the board and moved is not needed.
    const crowds::Tiles tiles(board);
    // Some of the tiles asked about are off the board too. For (40, 2), slot 2 stands on the tile
    // itself and is left out, while slot 5 on (40, 40) shares the column and is listed.
    for (const auto& [a, b] : {std::pair{1, 2}, {40, 2}, {1, 40}, {-2, 3}, {3, 3}, {0, 0}, {15, 15}, {40, -2}}) {
        std::vector<int> expected;
        for (int z = 1; z <= board.mobcount; z++)
            if ((board.Mob[z].a == a) != (board.Mob[z].b == b)) expected.push_back(z);
        EXPECT_EQ(tiles.inlinewith(a, b), expected) << a << "," << b;
    }
    // A fixed answer beside the computed ones: slot 1 shares only the column with (1, 2), and as
    // the lowest slot it must come first.
    EXPECT_EQ(tiles.inlinewith(1, 2).front(), 1);  // (1, 40) is in column 1
}

TEST(Tiles, plans_fighting_values_and_shots_asked_of_them_are_those_of_a_pass_over_everybody) {
    for (unsigned seed = 1; seed <= 40; seed++) {
        const BoardState board = crowded(seed);
        // One set of tiles serves all the questions below, since neither it nor the board can
        // change while both are const.
        const crowds::Tiles tiles(board);
        for (int z = 1; z <= board.mobcount; z++) {
            EXPECT_EQ(enemyplan(board, z, &tiles), enemyplan(board, z)) << seed << " " << z;
            double e1 = 0, e2 = 0, t1 = 0, t2 = 0;
            // calcfight hands back its two values through the last two arguments: e1 and e2 come
            // from the pass over everybody, t1 and t2 from the tiles.
            calcfight(board, z, e1, e2);
            calcfight(board, z, t1, t2, &tiles);
            EXPECT_EQ(e1, t1) << seed << " " << z;
            EXPECT_EQ(e2, t2) << seed << " " << z;
            for (const std::string& reason : {std::string("fight"), std::string()})
                EXPECT_EQ(menhere(board, tiles, board.Mob[z].a, board.Mob[z].b, board.Mob[z].aliance, reason),
                          menhere(board, 1, board.Mob[z].a, board.Mob[z].b, board.Mob[z].aliance, reason));
        }
        for (int z = 1; z <= board.mobcount; z++) {
            // A shot changes its board, so each shooter gets two fresh copies. The copies have
            // everybody where board has them, so the tiles built from board fit both.
            BoardState passed = board, asked = board;
            // The remainder moves the aim one column on and wraps at the edge: a shooter in column
            // 1 aims at 2, one in column 4 at 1. The shot never goes into the shooter's own
            // column.
            passed.Mob[z].action = asked.Mob[z].action = "[Shoot," + std::to_string(board.Mob[z].a % 4 + 1) + ",2]";
            Random r1, r2;
            r1.seed(seed);
            r2.seed(seed);
            Quiet q1, q2;
            EXPECT_EQ(gunshoot(asked, q2, r2, z, &tiles), gunshoot(passed, q1, r1, z)) << seed << " " << z;
            EXPECT_EQ(q2.said, q1.said);
            // One more draw compares where the two generators stand, which can show that a run
            // used more random numbers even when the wounds agree.
            EXPECT_EQ(r2.draw(), r1.draw());
            for (int e = 1; e <= board.mobcount; e++) {
                EXPECT_EQ(asked.Mob[e].health, passed.Mob[e].health);
                EXPECT_EQ(asked.Mob[e].earned, passed.Mob[e].earned);
            }
        }
    }
}

TEST(Tiles, an_enemys_step_toward_its_target_is_told_to_them_and_its_plan_is_the_same) {
    for (unsigned seed = 1; seed <= 30; seed++) {
        BoardState passed = crowded(seed);
        // Both boards live through the whole loop, so each enemy acts on what the earlier ones
        // left, and a difference at one enemy can carry on to the next.
        BoardState asked = passed;
        crowds::Tiles tiles(asked);
        Random r1, r2;
        r1.seed(seed);
        r2.seed(seed);
        Quiet q1, q2;
        for (int z = 1; z <= passed.mobcount; z++) {
            // Only side 2 takes steps here, and those who are down are passed over.
            if (passed.Mob[z].aliance != 2 || passed.Mob[z].health <= 0) continue;
            EXPECT_EQ(enemyapproach(asked, r2, q2, z, &tiles), enemyapproach(passed, r1, q1, z)) << seed << " " << z;
            EXPECT_EQ(asked.Mob[z].action, passed.Mob[z].action);
        }
        // The steps were made inside enemyapproach, so the lists agree only if it reported each
        // change of place to the tiles.
        expectinstep(asked, tiles, seed);
        EXPECT_EQ(r2.draw(), r1.draw());
    }
}

TEST(Tiles, the_planners_deeds_find_and_move_the_people_a_pass_over_everybody_finds) {
    for (unsigned seed = 1; seed <= 30; seed++) {
        const BoardState board = crowded(seed);
        for (int z = 1; z <= board.mobcount; z++) {
            if (board.Mob[z].type != kindplanner) continue;
            std::vector<std::string> plans = {"[Kick West]", "[Kick East]", "[Kick North]", "[Kick South]",
                                              "[Throw table North]", "[Throw table West]", "[Throw chair East]",
                                              "[Throw chair South]"};
            // Everybody is named once as the one thrown, including the planner and people far out
            // of reach, so plans that find nobody to act on are compared too.
            for (int e = 1; e <= board.mobcount; e++) plans.push_back("[Throw " + board.Mob[e].name + " South]");
            for (const std::string& plan : plans) {
                BoardState passed = board, asked = board;
                // Built anew from this plan's own copy, because a deed can move people and the
                // lists must start in step with the board they will follow.
                crowds::Tiles tiles(asked);
                Quiet q1, q2;
                doenemyoption(passed, q1, z, plan);
                doenemyoption(asked, q2, z, plan, &tiles);
                EXPECT_EQ(q2.said, q1.said) << seed << " " << z << " " << plan;
                for (int e = 1; e <= board.mobcount; e++) {
                    EXPECT_EQ(asked.Mob[e].health, passed.Mob[e].health);
                    EXPECT_EQ(asked.Mob[e].status, passed.Mob[e].status);
                    EXPECT_EQ(asked.Mob[e].a, passed.Mob[e].a);
                    EXPECT_EQ(asked.Mob[e].b, passed.Mob[e].b);
                }
                expectinstep(asked, tiles, seed);
            }
        }
    }
}

TEST(Tiles, the_healths_a_deed_notes_before_hurting_give_the_cues_of_a_comparison_of_every_slot) {
    // Counts the wounds noted over all seeds, so that the test cannot pass merely because no plan
    // hurt anybody.
    int cued = 0;
    for (unsigned seed = 1; seed <= 30; seed++) {
        const BoardState board = crowded(seed);
        for (int z = 1; z <= board.mobcount; z++) {
            if (board.Mob[z].type != kindplanner) continue;
            std::vector<std::string> plans = {"[Kick West]", "[Kick East]", "[Kick North]", "[Kick South]",
                                              "[Throw table North]", "[Throw table South]", "[Throw chair West]",
                                              "[Throw chair North]"};
            for (int e = 1; e <= board.mobcount; e++) plans.push_back("[Throw " + board.Mob[e].name + " East]");
            for (const std::string& plan : plans) {
                BoardState compared = board, noted = board;
                Quiet q1, q2;
                // The healths have to be taken before the deed, as cuewounds finds the wounds by
                // comparing them with the board afterwards.
                const auto before = healths(compared);
                doenemyoption(compared, q1, z, plan);
                cuewounds(compared, q1, before);
                std::vector<std::pair<int, double>> hurt;
                // No tiles are given here; the last argument collects each hurt person's slot with
                // the health they had before.
                doenemyoption(noted, q2, z, plan, nullptr, &hurt);
                // Wounds are noted in the order they happen. Sorting the pairs puts the lowest
                // slot first, which is the order the narrations must share to be equal.
                std::sort(hurt.begin(), hurt.end());
                for (const auto& [e, was] : hurt) cuewound(noted, q2, e, was);
                EXPECT_EQ(q2.said, q1.said) << seed << " " << z << " " << plan;
                cued += static_cast<int>(hurt.size());
            }
        }
    }
    EXPECT_GT(cued, 0);
}
