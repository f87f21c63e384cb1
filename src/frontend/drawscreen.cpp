// The board drawn for onlookers below the mirrored sentence: grid, labels, cursor, people, furniture.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "state/sides.h"
#include "frontend/menucodes.h"
#include "rules/crowds.h"
#include "state/game_state.h"

namespace {

constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;
constexpr int magenta = 0xFF00FF;
constexpr int herogreen = 0x00FF00;
constexpr int selectedyellow = 0xFFFF00;
constexpr int enemyred = 0xFF0000;

constexpr int rgb(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

// The colour of a person's first line, by kind; 0 keeps the colour in use.
int kindcolor(int type) {
    switch (type) {
        case 1: return rgb(100, 255, 100);
        case 2: return rgb(200, 100, 100);
        case 3: return rgb(255, 180, 130);
        case 4: return rgb(255, 100, 180);
        default: return -1;
    }
}

// The outline of a rectangle, corners included.
void outline(Window& window, int x1, int y1, int x2, int y2) {
    window.line(x1, y1, x2, y1);
    window.line(x2, y1, x2, y2);
    window.line(x2, y2, x1, y2);
    window.line(x1, y2, x1, y1);
}

// A tile's texts stay inside its outline: a long name would run over the next tile's people.
void cliptotile(Window& window, int x, int y) { window.cliptext(x + 1, y + 1, x + 99, y + 99); }

// A number of people or items converted for a pixel offset; a count outside reason stays on the tile.
int stackline(double count) {
    if (!std::isfinite(count)) return 0;
    return static_cast<int>(std::clamp(count, 1.0, 100.0)) - 1;
}

// What each drawn person needs of the others on its tile, counted for the whole board at once, so
// that a drawing is linear in people: its line in the tile's stack, menhere(p, a, b, -1, "") (the
// people from its slot upwards), and its side's fighting strength there, menhere(1, a, b, side,
// "fight"), added up in slot order as menhere adds it, so that the sums are the same doubles.
struct TileCounts {
    std::array<int, tableslots> fromhere{};
    std::array<double, tableslots> strength{};

    // `drawn` people only: on a tile of the board as far as it is drawn, so within the tag table.
    template <typename Drawn>
    TileCounts(const std::array<MobRecord, tableslots>& mob, int last, Drawn drawn) {
        std::array<std::array<int, boardslots>, boardslots> count{};
        for (int p = last; p >= 1; p--) {
            const MobRecord& m = mob[static_cast<size_t>(p)];
            if (m.health > 0 && drawn(m.a, m.b)) fromhere[static_cast<size_t>(p)] = ++count[m.a][m.b];
        }
        // Each side of a tile has one sum, added to in slot order; a tile's sums are chained from
        // `first`, so that finding a person's sum is a look among the few sides of its tile.
        struct Sum {
            int side = 0;
            double sum = 0;
            int next = -1;
        };
        std::array<Sum, tableslots> sums{};
        std::array<int, tableslots> sumof{};
        std::array<int, static_cast<size_t>(boardslots) * boardslots> first;
        first.fill(-1);
        int used = 0;
        for (int p = 1; p <= last; p++) {
            const MobRecord& m = mob[static_cast<size_t>(p)];
            if (!(m.health > 0 && drawn(m.a, m.b))) continue;
            int& head = first[static_cast<size_t>(m.a) * boardslots + static_cast<size_t>(m.b)];
            int k = head;
            while (k >= 0 && sums[static_cast<size_t>(k)].side != m.aliance) k = sums[static_cast<size_t>(k)].next;
            if (k < 0) {
                k = used++;
                sums[static_cast<size_t>(k)] = Sum{m.aliance, 0, head};
                head = k;
            }
            sums[static_cast<size_t>(k)].sum += crowds::weight(m.status);
            sumof[static_cast<size_t>(p)] = k;
        }
        for (int p = 1; p <= last; p++) {
            const MobRecord& m = mob[static_cast<size_t>(p)];
            if (m.health > 0 && drawn(m.a, m.b)) strength[static_cast<size_t>(p)] = sums[static_cast<size_t>(sumof[static_cast<size_t>(p)])].sum;
        }
    }
};

}  // namespace

void Game::drawscreen() {
    if (maxa <= 0) return;  // no board yet: the area below the mirror is not touched
    if (!window.seen()) return;  // nobody sees it: a terminal, a window not yet shown
    const int W = window.width();
    const int H = window.height();
    window.setcolor(black);
    window.fillrect(0, 101, W, H);
    if (menu != menunone && menu != menuoptions) return;

    window.setfont("MS Sans Serif", 8, false);
    window.setcolor(white);
    // The tile tags are kept for 15 columns and rows; a larger board is drawn as far as they reach.
    const int columns = std::min(maxa, boardslots - 1);
    const int rows = std::min(maxb, boardslots - 1);
    auto corner = [](int i, int j) { return std::pair{50 + 100 * (i - 1), 150 + 100 * (j - 1)}; };
    // Only what stands on a drawn tile is drawn: a place no mission set may lie anywhere.
    auto drawn = [&](int i, int j) { return i >= 1 && i <= columns && j >= 1 && j <= rows; };

    for (int i = 1; i <= columns; i++) {
        for (int j = 1; j <= rows; j++) {
            const auto [x, y] = corner(i, j);
            if (i == 1) window.text(x - 15, y + 50, std::to_string(j));
            if (j == 1) window.text(x + 50, y - 15, saycoords(i));
            outline(window, x, y, x + 100, y + 100);
            if (!tiletag[i][j].empty()) {
                outline(window, x + 2, y + 2, x + 98, y + 98);
                outline(window, x + 4, y + 4, x + 96, y + 96);
                cliptotile(window, x, y);
                window.text(x + 40, y + 87, tiletag[i][j]);
                window.unclip();
            }
            if (i == cursora && j == cursorb) {
                window.setcolor(magenta);
                outline(window, x + 3, y + 3, x + 97, y + 97);
                window.setcolor(white);
            }
        }
    }

    const int lastmob = std::min(mobcount, tableslots - 1);
    const TileCounts counts(Mob, lastmob, drawn);
    std::string line;  // one buffer for every person's lines
    for (int p = 1; p <= lastmob; p++) {
        const MobRecord& m = Mob[p];
        if (!(m.health > 0) || !drawn(m.a, m.b)) continue;
        if (const int color = kindcolor(m.type); color >= 0) window.setcolor(color);
        const auto [x, y] = corner(m.a, m.b);
        cliptotile(window, x, y);
        const int px = x + 5;
        const int py = y + 5 + 22 * stackline(counts.fromhere[static_cast<size_t>(p)]);
        line.assign(m.name).append(" (").append(numtext(m.health)).append(m.engaged == 1 ? ") *E*" : ")").append(m.status);
        window.text(px, py, line);
        const double v = crowds::fightvalue(m, counts.strength[static_cast<size_t>(p)]) - m.fight;  // calcfight2
        line.assign("F=").append(numtext(m.fight));
        if (v > 0) line.append("+").append(numtext(v));
        if (v < 0) line.append("-").append(numtext(-v));
        window.text(px + 10, py + 10, line.append(" A=").append(m.action));
        if (m.aliance == sideheroes) window.setcolor(p == selected ? selectedyellow : herogreen);
        if (m.aliance == sideenemies) window.setcolor(enemyred);
        window.text(px, py, m.name);
    }

    window.unclip();
    window.setcolor(white);
    const int lastitem = std::min(itemcount, tableslots - 1);
    // itemshere(k, a, b) for every drawn item at once: counted from the highest slot down.
    std::array<int, tableslots> itemsfromhere{};
    std::array<std::array<int, boardslots>, boardslots> itemcounts{};
    for (int k = lastitem; k >= 1; k--) {
        const ItemRecord& item = Item[k];
        if (item.health > 0 && drawn(item.a, item.b)) itemsfromhere[static_cast<size_t>(k)] = ++itemcounts[item.a][item.b];
    }
    for (int k = 1; k <= lastitem; k++) {
        const ItemRecord& item = Item[k];
        if (!(item.health > 0) || !drawn(item.a, item.b)) continue;
        const auto [x, y] = corner(item.a, item.b);
        cliptotile(window, x, y);
        window.text(x + 5, y + 55 + 14 * stackline(itemsfromhere[static_cast<size_t>(k)]), "[" + item.name + "]");
    }
    window.unclip();
}
