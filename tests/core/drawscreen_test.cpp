// The board drawn for onlookers: what is drawn where, in which colour, and when nothing is drawn.
#include <algorithm>
#include <map>
#include <random>

#include "contract/keycodes.h"
#include "harness.h"
#include "rules/fight.h"
#include "rules/board_queries.h"

namespace {

// A small board with two heroes and an enemy, drawn in hero mode.
struct Board {
    Harness h;
    Game& g = h.start();

    Board() {
        g.maxa = 3;
        g.maxb = 2;
        g.menu = 3;
        g.cursora = 2;
        g.cursorb = 1;
        g.mobcount = 3;
        g.selected = 2;
        g.Mob[1] = person("Alma", 1, 1, 10, 1, 1);
        g.Mob[2] = person("Brick", 1, 1, 8, 2, 2);
        g.Mob[3] = person("Thug", 2, 2, 5, 3, 1);
        g.itemcount = 1;
        g.Item[1] = ItemRecord{"Chair", 3, 2, 3, 3};
    }

    static MobRecord person(const std::string& name, int aliance, int type, double health, int a, int b) {
        MobRecord m;
        m.name = name;
        m.aliance = aliance;
        m.type = type;
        m.health = health;
        m.a = a;
        m.b = b;
        m.fight = 6;
        return m;
    }

    std::vector<std::string> draw() {
        h.window.draws.clear();
        g.drawscreen();
        return {h.window.draws.begin(), h.window.draws.end()};
    }
};

bool has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// The colour in force when a call was made.
std::string colorof(const std::vector<std::string>& calls, const std::string& call) {
    std::string color;
    for (const std::string& c : calls) {
        if (c.rfind("color ", 0) == 0) color = c.substr(6);
        if (c == call) return color;
    }
    return "(not drawn)";
}

}  // namespace

TEST(Drawscreen, before_the_first_mission_draws_nothing) {
    Board b;
    b.g.maxa = 0;
    EXPECT_TRUE(b.draw().empty());
}

TEST(Drawscreen, outside_a_mission_only_paints_the_area_below_the_mirror_black) {
    Board b;
    b.g.menu = 5;
    EXPECT_EQ(b.draw(), (std::vector<std::string>{"color 000000", "fill 0 101 1280 800"}));
}

TEST(Drawscreen, grid_labels_and_the_magenta_cursor) {
    Board b;
    const auto calls = b.draw();
    EXPECT_EQ(calls[1], "fill 0 101 1280 800");
    EXPECT_TRUE(has(calls, "font MS Sans Serif 8"));
    EXPECT_TRUE(has(calls, "text 35 200 1"));   // row numbers left of column A
    EXPECT_TRUE(has(calls, "text 35 300 2"));
    EXPECT_TRUE(has(calls, "text 300 135 C"));  // column letters above row 1
    EXPECT_TRUE(has(calls, "line 250 250 350 250"));  // tile C2's outline
    EXPECT_EQ(colorof(calls, "line 153 153 247 153"), "FF00FF");  // the cursor on B1
    EXPECT_EQ(colorof(calls, "text 300 135 C"), "FFFFFF");
}

TEST(Drawscreen, a_tile_tag_gets_two_inner_outlines_and_its_text) {
    Board b;
    b.g.tiletag[1][2] = "[Smoke]";
    const auto calls = b.draw();
    EXPECT_TRUE(has(calls, "line 52 252 148 252"));
    EXPECT_TRUE(has(calls, "line 54 254 146 254"));
    EXPECT_TRUE(has(calls, "text 90 337 [Smoke]"));
}

TEST(Drawscreen, people_in_the_colours_of_their_kind_and_side) {
    Board b;
    b.g.Mob[3].engaged = 1;
    b.g.Mob[3].status = "[Dazed]";
    b.g.Mob[3].action = "[Fight]";
    const auto calls = b.draw();
    // Hero A, not selected: the kind's colour for the line, then green for the name.
    EXPECT_EQ(colorof(calls, "text 55 155 Alma (10)"), "64FF64");
    EXPECT_EQ(colorof(calls, "text 55 155 Alma"), "00FF00");
    // The selected hero's name in yellow.
    EXPECT_EQ(colorof(calls, "text 155 255 Brick"), "FFFF00");
    // A dazed, engaged brawler: health, " *E*", its status; its name in red.
    EXPECT_EQ(colorof(calls, "text 255 155 Thug (5) *E*[Dazed]"), "C86464");
    EXPECT_EQ(colorof(calls, "text 255 155 Thug"), "FF0000");
    // Below it, 10 across and 10 down: the fighting skill, its advantage, the action.
    const auto values = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("text 265 165 F=6", 0) == 0 && c.size() >= 10 && c.compare(c.size() - 10, 10, " A=[Fight]") == 0;
    });
    EXPECT_NE(values, calls.end());
}

TEST(Drawscreen, the_fallen_are_not_drawn_and_furniture_is_bracketed) {
    Board b;
    b.g.Mob[1].health = 0;
    const auto calls = b.draw();
    EXPECT_FALSE(has(calls, "text 55 155 Alma"));
    EXPECT_EQ(colorof(calls, "text 255 305 [Chair]"), "FFFFFF");
    b.g.Item[1].health = 0;
    EXPECT_FALSE(has(b.draw(), "text 255 305 [Chair]"));
}

TEST(Drawscreen, people_on_one_tile_stack_22_apart_with_the_highest_slot_on_top) {
    Board b;
    b.g.mobcount = 5;
    b.g.Mob[4] = Board::person("Goon", 2, 3, 4, 3, 1);
    b.g.Mob[5] = Board::person("Boss", 2, 4, 9, 3, 1);
    const auto calls = b.draw();
    EXPECT_TRUE(has(calls, "text 255 155 Boss"));
    EXPECT_TRUE(has(calls, "text 255 177 Goon"));
    EXPECT_TRUE(has(calls, "text 255 199 Thug"));
    EXPECT_EQ(colorof(calls, "text 255 177 Goon (4)"), "FFB482");
    EXPECT_EQ(colorof(calls, "text 255 155 Boss (9)"), "FF64B4");
}

// Places no mission set may lie anywhere: 100 x (column - 1) overflowed for a column of a billion.
// Only what stands on a drawn tile is drawn; the rest is drawn nowhere, not in the mirror's band.
TEST(Drawscreen, people_and_furniture_off_the_board_are_not_drawn) {
    Board b;
    b.g.mobcount = 7;
    b.g.Mob[4] = Board::person("Far", 2, 2, 5, 1000000000, -1000000000);
    b.g.Mob[5] = Board::person("Edge", 2, 2, 5, 2147483647, -2147483647 - 1);
    b.g.Mob[6] = Board::person("Nowhere", 1, 1, 5, 0, 0);
    b.g.Mob[7] = Board::person("Beyond", 2, 2, 5, 4, 1);
    b.g.itemcount = 2;
    b.g.Item[2] = ItemRecord{"Table", -1000000000, 1000000000, 3, 3};
    const auto calls = b.draw();
    for (const std::string& c : calls) {
        for (const char* name : {"Far", "Edge", "Nowhere", "Beyond", "[Table]"})
            EXPECT_EQ(c.find(name), std::string::npos) << c;
    }
    EXPECT_TRUE(has(calls, "text 55 155 Alma"));
    EXPECT_TRUE(has(calls, "text 255 305 [Chair]"));
}

// Each tile's texts are clipped to the inside of its outline; the row numbers and column letters
// outside the tiles are not, and nothing drawn after the board stays clipped.
TEST(Drawscreen, every_text_on_a_tile_is_clipped_to_that_tile_and_the_labels_are_not) {
    Board b;
    b.h.window.recordclips = true;
    b.g.Mob[3].name = "Henchman Bartholomew the Unusually Long";
    b.g.tiletag[1][2] = "[Smoke]";
    const auto calls = b.draw();
    std::string clip = "unclip";
    std::map<std::string, std::string> clipof;
    for (const std::string& c : calls) {
        if (c.rfind("clip ", 0) == 0 || c == "unclip") clip = c;
        if (c.rfind("text ", 0) == 0) clipof[c] = clip;
    }
    EXPECT_EQ(clipof["text 55 155 Alma (10)"], "clip 51 151 149 249");
    EXPECT_EQ(clipof["text 55 155 Alma"], "clip 51 151 149 249");
    EXPECT_EQ(clipof["text 255 155 Henchman Bartholomew the Unusually Long"], "clip 251 151 349 249");
    EXPECT_EQ(clipof["text 155 255 Brick"], "clip 151 251 249 349");
    EXPECT_EQ(clipof["text 255 305 [Chair]"], "clip 251 251 349 349");
    EXPECT_EQ(clipof["text 90 337 [Smoke]"], "clip 51 251 149 349");
    EXPECT_EQ(clipof["text 35 200 1"], "unclip");
    EXPECT_EQ(clipof["text 300 135 C"], "unclip");
    // Every other text is on a tile, clipped.
    for (const auto& [call, c] : clipof) {
        const bool label = call.rfind("text 35 ", 0) == 0 || call.find(" 135 ") != std::string::npos;
        EXPECT_EQ(c == "unclip", label) << call;
    }
    EXPECT_EQ(calls.back(), "unclip");
}

// After a sentence of three lines the next one covers down to 140, over the column letters at 135:
// the board is drawn again under the new mirror, and its letters are whole.
TEST(Drawscreen, a_mirror_covering_the_column_letters_draws_the_board_again_under_its_lines) {
    Board b;
    b.g.sayit(std::string(200, 'x'));  // lines 0 to 2
    ASSERT_EQ(b.g.printrow, 2);
    b.h.window.draws.clear();
    b.g.sayit("Short.");
    const std::vector<std::string> calls(b.h.window.draws.begin(), b.h.window.draws.end());
    const auto cover = std::find(calls.begin(), calls.end(), "fill 0 0 1280 140");
    const auto letter = std::find(calls.begin(), calls.end(), "text 300 135 C");
    const auto line = std::find(calls.begin(), calls.end(), "text 5 15 Short.");
    ASSERT_NE(cover, calls.end());
    EXPECT_LT(cover, letter);
    EXPECT_LT(letter, line);
    EXPECT_NE(line, calls.end());
    // A sentence that covers only the mirror's band leaves the board alone.
    b.h.window.draws.clear();
    b.g.sayit("Again.");
    EXPECT_FALSE(has({b.h.window.draws.begin(), b.h.window.draws.end()}, "text 300 135 C"));
}

// A crowded board, drawn with each person's stack line and fighting advantage worked out for the
// whole board at once: every line is where menhere puts it and says what calcfight2 says, with
// sides mixed on a tile, statuses that weigh 0, 0.4, 0.5 and 0.9, the fallen and people off the board.
TEST(Drawscreen, a_crowded_board_stacks_and_rates_every_person_as_menhere_and_calcfight2_do) {
    Board b;
    Game& g = b.g;
    b.h.window.drawlimit = 100000;
    g.maxa = g.maxb = 15;
    g.menu = 0;
    g.selected = 4;
    std::mt19937 random(7);
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const char* statuses[] = {"", "", "[Dazed]", "[Netted]", "[Pinned]", "[Netted][Pinned]", "[Pinned][Dazed]", "[Netted][Netted]"};
    g.mobcount = 99;
    for (int p = 1; p <= 99; p++) {
        // Most in a corner of four tiles, so that tiles hold up to a few dozen people.
        const bool crowd = pick(4) != 0;
        MobRecord m = Board::person("P" + std::to_string(p), 1 + pick(3), 1 + pick(4), pick(6) == 0 ? -pick(3) : 0.5 + pick(20),
                                    crowd ? 1 + pick(2) : 1 + pick(17), crowd ? 1 + pick(2) : 1 + pick(15));
        m.fight = pick(8) + 0.25 * pick(4);
        m.status = statuses[pick(8)];
        m.engaged = pick(2);
        m.action = pick(3) == 0 ? "[Fight]" : "";
        g.Mob[p] = m;
    }
    g.itemcount = 30;
    for (int k = 1; k <= 30; k++)
        g.Item[k] = ItemRecord{k % 2 ? "Chair" : "Table", 1 + pick(3), 1 + pick(3), static_cast<double>(pick(3)), 3};

    std::vector<std::string> expected;
    for (int p = 1; p <= 99; p++) {
        const MobRecord& m = g.Mob[p];
        if (!(m.health > 0) || m.a > 15 || m.b > 15) continue;
        const int x = 55 + 100 * (m.a - 1), y = 155 + 100 * (m.b - 1) + 22 * (static_cast<int>(menhere(g, p, m.a, m.b, -1, "")) - 1);
        const double v = calcfight2(g, p);
        const std::string advantage = v > 0 ? "+" + numtext(v) : v < 0 ? "-" + numtext(-v) : "";
        expected.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + m.name + " (" + numtext(m.health) +
                           (m.engaged == 1 ? ") *E*" : ")") + m.status);
        expected.push_back("text " + std::to_string(x + 10) + " " + std::to_string(y + 10) + " F=" + numtext(m.fight) + advantage +
                           " A=" + m.action);
        expected.push_back("text " + std::to_string(x) + " " + std::to_string(y) + " " + m.name);
    }
    for (int k = 1; k <= 30; k++) {
        const ItemRecord& item = g.Item[k];
        if (!(item.health > 0)) continue;
        expected.push_back("text " + std::to_string(55 + 100 * (item.a - 1)) + " " +
                           std::to_string(205 + 100 * (item.b - 1) + 14 * (itemshere(g, k, item.a, item.b) - 1)) + " [" + item.name + "]");
    }

    std::vector<std::string> texts;
    for (const std::string& c : b.draw())
        if (c.rfind("text ", 0) == 0) texts.push_back(c);
    ASSERT_GT(texts.size(), 30u);
    texts.erase(texts.begin(), texts.begin() + 30);  // the row numbers and column letters
    EXPECT_EQ(texts, expected);
    // The board is as crowded as meant: a tile with many people, advantages and penalties shown.
    EXPECT_GT(menhere(g, 1, 1, 1, -1, ""), 10);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find(" A=") != std::string::npos && t.find('+') != std::string::npos; }));
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.find(" A=") != std::string::npos && t.find(".", t.find('F')) != std::string::npos; }));
}

// Where nothing drawn is seen (a terminal, the scripted mode, a window not yet shown) the board is
// not drawn at all, on a key or at an end of turn; the mirror's band is the voice's business.
TEST(Drawscreen, a_window_whose_drawing_nobody_sees_gets_no_board) {
    Board b;
    b.h.window.drawing = false;
    EXPECT_TRUE(b.draw().empty());
    b.g.lookmode = 1;
    b.g.menu = 0;
    b.h.window.draws.clear();
    b.g.keypress(keyright, 0);
    for (const std::string& c : b.h.window.draws) EXPECT_EQ(c.find("line "), std::string::npos) << c;
    b.h.window.drawing = true;
    EXPECT_TRUE(has(b.draw(), "text 300 135 C"));
}
