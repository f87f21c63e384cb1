// The tables of people and furniture, abilities, columns, numbers and random draws.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "harness.h"

// Checks the slot tables, ability lists, column names, number text, rounding and random draws
// against expected values. Each table test starts its own Harness and sets or reads the records of
// the Game it returns directly, so no test depends on another. Slots and ability entries count
// from 1, and entry 0 must stay blank. The number tests compare numtext with fixed strings and
// with std::to_chars, and the last two tests hold the seeded draws to a repeatable sequence.
TEST(Tables, newmob_fills_the_next_slot_and_returns_it) {
    Harness h;
    Game& g = h.start();
    g.mobcount = 3;
    EXPECT_EQ(g.newmob("Punk", "M", 2, 6, 2, 3, 3, 0, "", 0, ""), 4);
    const MobRecord& m = g.Mob[4];
    EXPECT_EQ(g.mobcount, 4);
    EXPECT_EQ(m.name, "Punk");
    EXPECT_EQ(m.gender, 1);
    EXPECT_EQ(m.aliance, 2);
    EXPECT_EQ(m.health, 6);
    EXPECT_EQ(m.maxhealth, 6);
    EXPECT_EQ(m.lasta, 2);
    EXPECT_EQ(m.lastb, 3);
    EXPECT_EQ(m.fight, 3);
}

TEST(Tables, newmob_gender_is_male_only_for_capital_M) {
    Harness h;
    Game& g = h.start();
    g.newmob("a", "M", 2, 1, 1, 1, 1, 0, "", 0, "");
    g.newmob("b", "m", 2, 1, 1, 1, 1, 0, "", 0, "");
    g.newmob("c", "F", 2, 1, 1, 1, 1, 0, "", 0, "");
    EXPECT_EQ(g.Mob[1].gender, 1);
    EXPECT_EQ(g.Mob[2].gender, 2);
    EXPECT_EQ(g.Mob[3].gender, 2);
}

TEST(Tables, a_late_arrival_waits_with_no_health_and_keeps_its_sentence) {
    Harness h;
    Game& g = h.start();
    // Slot 1 gets leftover values before newmob fills it, so the test shows that an arrival turn
    // overwrites both: 7 becomes 3 and "old" becomes the new sentence.
    g.Mob[1].spawntime = 7;
    g.Mob[1].spawn = "old";
    g.newmob("Late", "M", 2, 5, 1, 1, 2, 0, "", 3, "$N wanders in.");
    g.newmob("Present", "M", 2, 5, 1, 1, 2, 0, "", 0, "ignored");
    // The 5 passed as health goes to maxhealth alone while the arrival is pending.
    EXPECT_EQ(g.Mob[1].health, 0);
    EXPECT_EQ(g.Mob[1].maxhealth, 5);
    EXPECT_EQ(g.Mob[1].spawntime, 3);
    EXPECT_EQ(g.Mob[1].spawn, "$N wanders in.");
    // Without an arrival turn the slot's earlier arrival fields are left alone.
    EXPECT_EQ(g.Mob[2].health, 5);
    EXPECT_EQ(g.Mob[2].spawn, "");
}

TEST(Tables, newmob_and_newitem_never_pass_slot_99) {
    Harness h;
    Game& g = h.start();
    // 120 calls run 21 past the last slot, and the count must stop at 99.
    for (int i = 0; i < 120; i++) g.newmob("x", "M", 2, 1, 1, 1, 1, 0, "", 0, "");
    for (int i = 0; i < 120; i++) g.newitem("Chair", 1, 1, 2);
    EXPECT_EQ(g.mobcount, 99);
    EXPECT_EQ(g.itemcount, 99);
    // A blank slot 0 shows that the surplus calls did not land there instead.
    EXPECT_EQ(g.Mob[0].name, "");
    EXPECT_EQ(g.Item[0].name, "");
}

TEST(Tables, give_adds_uses_to_an_existing_entry_or_a_new_entry) {
    Harness h;
    Game& g = h.start();
    g.give(1, "Dive", 1);
    g.give(1, "Kick", 1);
    // The second "Dive" finds entry 1 and raises its uses from 1 to 2, so the count stays at 2 and
    // "Kick" keeps entry 2.
    g.give(1, "Dive", 1);
    EXPECT_EQ(g.Mob[1].abilitycount, 2);
    EXPECT_EQ(g.Mob[1].abilityname[1], "Dive");
    EXPECT_EQ(g.Mob[1].abilityuses[1], 2);
    EXPECT_EQ(g.Mob[1].abilityname[2], "Kick");
    EXPECT_EQ(g.Mob[1].abilityname[0], "");
}

TEST(Tables, useup_has_no_lower_bound_and_ignores_unknown_names) {
    Harness h;
    Game& g = h.start();
    g.give(1, "Dive", 1);
    g.useup(1, "Dive", 3);
    // Names match by exact case, so this call takes nothing: 1 - 3 leaves -2, not -3.
    g.useup(1, "dive", 1);
    EXPECT_EQ(g.Mob[1].abilityuses[1], -2);
}

TEST(Tables, saycoords_names_columns_A_to_Z) {
    EXPECT_EQ(saycoords(1), "A");
    EXPECT_EQ(saycoords(5), "E");
    EXPECT_EQ(saycoords(26), "Z");
    EXPECT_EQ(saycoords(27), "");
    EXPECT_EQ(saycoords(0), "");
}

TEST(Numbers, are_written_in_their_shortest_form) {
    // 0.1 + 0.2 is stored as slightly more than 0.3, and negative zero must lose its sign.
    const std::vector<std::pair<double, std::string>> cases = {
        {4, "4"}, {1.25, "1.25"}, {-3, "-3"}, {0.1 + 0.2, "0.3"}, {-0.0, "0"}, {2.35, "2.35"}, {100, "100"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(numtext(value), text) << value;
}

// Whole numbers and short decimals, give or take a sum's last bit, take a shorter way than others: every way must write
// what the general conversion at fifteen significant digits writes.
TEST(Numbers, are_written_as_the_general_form_of_fifteen_digits_writes_them) {
    auto general = [](double value) {
        char buffer[64];
        // to_chars writes no terminating null, so the string is built up to result.ptr.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
        return std::string(buffer, result.ptr);
    };
    // Several values sit where the general form changes to an exponent: 0.0001 stays plain but
    // 0.00001 becomes 1e-05, and 999999999999999 stays plain but 1e15 becomes 1e+15.
    std::vector<double> values = {1, -1, 7, 40, 16.5, 0.1, 0.2, 0.1 + 0.2, 2.35, 1.25, 0.0001, 0.00015, 0.00001, 0.001234,
                                  123456789012345, 999999999999999, 1e15, 1e15 + 2, 1e16, 12345678901.2345, 99999999999.9999,
                                  0.3333333333333333, 2.0 / 3, 1e300, 4.9e-324, 2.2250738585072014e-308, 4503599627370495.5,
                                  -0.5, -2.75, 0.9999999999999999, 9.99995, 0.99995, 1.00005};
    for (int k = 0; k <= 5; k++)
        for (long long r : {1LL, 3LL, 9LL, 10LL, 11LL, 99LL, 101LL, 12345LL, 99999LL, 100001LL, 314159265358979LL, 999999999999999LL}) {
            double scale = 1;
            for (int i = 0; i < k; i++) scale *= 10;
            values.push_back(static_cast<double>(r) / scale);
            values.push_back(-static_cast<double>(r) / scale);
        }
    // A few steps of the last bit either side of a short decimal: a sum's error, or a true digit.
    for (const double near : {0.3, 1.2, 1.0, 0.01, 0.001, 10.0, 99.99, 100.0, 1e14, 123.4567, 0.0001}) {
        // Thirty steps reach from errors that fifteen digits hide to ones they show: one step
        // above 0.3 still reads 0.3, while thirty steps add about 1.7e-15 and read
        // 0.300000000000002.
        double below = near, above = near;
        for (int step = 0; step < 30; step++) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
            values.insert(values.end(), {below, above, -below, -above});
        }
    }
    Random random;
    random.seed(25);
    for (int i = 0; i < 2000; i++) {
        values.push_back((random.draw() - 0.5) * 200);               // fight values and the like
        values.push_back(std::round(random.draw() * 1e6) / 100);     // two decimals
        values.push_back(std::ldexp(random.draw(), random.whole(120) - 60));  // any size
    }
    // Negative zero compares equal to 0.0 and is removed too, since to_chars would write it as -0.
    values.erase(std::remove(values.begin(), values.end(), 0.0), values.end());  // 0 is written alone
    // Hexfloat tells apart neighbouring doubles that would print alike in decimal.
    for (const double value : values) EXPECT_EQ(numtext(value), general(value)) << std::hexfloat << value;
}

TEST(Numbers, round_halves_to_the_even_neighbour) {
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and taking the floor would
    // wrongly give 1.
    const std::vector<std::pair<double, double>> cases = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-3.5, -4},
        {2.6, 3}, {2.4, 2}, {-2.6, -3}, {-2.4, -2}, {0.49999999999999994, 0}, {7, 7}, {-7, -7}, {0, 0},
        // Around 2^52, where the doubles are halves, and beyond, where every double is whole.
        {4503599627370495.5, 4503599627370496.0}, {4503599627370494.5, 4503599627370494.0},
        {-4503599627370495.5, -4503599627370496.0}, {9007199254740994.0, 9007199254740994.0}, {1e300, 1e300}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(roundhalfeven(value), rounded) << value;
    // -0.0 equals 0 in the table's comparison, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(roundhalfeven(-0.5)));
    EXPECT_EQ(roundhalfeven(INFINITY), INFINITY);
    EXPECT_TRUE(std::isnan(roundhalfeven(NAN)));
}

TEST(Random, a_seed_gives_the_same_draws_and_whole_numbers_within_range) {
    Random a, b;
    a.seed(42);
    b.seed(42);
    for (int i = 0; i < 100; i++) {
        const double x = a.draw();
        EXPECT_EQ(x, b.draw());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    Harness h;
    Game& g = h.start();
    std::vector<int> seen(7, 0);
    for (int i = 0; i < 600; i++) {
        const int n = g.rndint(6);
        // These must be ASSERTs, because a number out of range would index outside seen.
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        seen[static_cast<size_t>(n)]++;
    }
    // Each number is expected about 100 times in 600 draws, so 50 leaves wide room for chance.
    for (int n = 1; n <= 6; n++) EXPECT_GT(seen[static_cast<size_t>(n)], 50);
}

TEST(Random, the_sequence_of_a_seed_is_fixed_everywhere) {
    // The 64-bit Mersenne Twister's output is fixed by the C++ standard; so are these draws.
    Random r;
    r.seed(5489);
    // Dropping 11 of the 64 bits leaves 53, as many as a double holds exactly, and scaling by
    // 2^-53 puts the draw in [0, 1), here about 0.7868.
    EXPECT_DOUBLE_EQ(r.draw(), static_cast<double>(14514284786278117030ull >> 11) * 0x1.0p-53);
}
