// The window's drawing, done when the picture is next shown: the same picture as drawing at once,
// texts kept once rendered, and the log box's lines laid out again as the log grows.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <memory>
#include <random>
#include <string>

#include "platform/sdl/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/reading_box.h"
#include "services.h"

namespace {

int pixel(Canvas& canvas, int x, int y) {
    const SDL_Surface* s = canvas.picture();
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    return static_cast<int>(reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF);
}

int pixelsof(Canvas& canvas, int colour) {
    int n = 0;
    for (int y = 0; y < canvas.height(); y++)
        for (int x = 0; x < canvas.width(); x++) n += pixel(canvas, x, y) == colour;
    return n;
}

// SDL_ttf for the life of a test, with the window's fonts.
struct Ttf {
    Ttf() { EXPECT_EQ(TTF_Init(), 0); }
    ~Ttf() {
        fonts.reset();
        TTF_Quit();
    }
    std::unique_ptr<Fonts> fonts = std::make_unique<Fonts>();
};

}  // namespace

TEST(WindowDrawing, a_picture_drawn_late_is_the_picture_drawn_at_once) {
    Ttf ttf;
    TTF_Font* font = ttf.fonts->get("MS Sans Serif", 8, false);
    ASSERT_NE(font, nullptr);
    Canvas atonce, late;
    ASSERT_TRUE(atonce.resize(160, 120));
    ASSERT_TRUE(late.resize(160, 120));
    // Fills inside later fills, lines under fills, texts clipped or not, and fills that cover only
    // part of what is under them, in colours that change between steps.
    std::mt19937 random(7);
    auto any = [&random](int below) { return static_cast<int>(random() % static_cast<unsigned>(below)) - 20; };
    const char* words[] = {"Thug 3", "12", "[Dazed]", "Mardle"};
    for (int step = 0; step < 400; step++) {
        const int colour = static_cast<int>(random() & 0xFFFFFF);
        const int x1 = any(200), y1 = any(160), x2 = any(200), y2 = any(160);
        for (Canvas* canvas : {&atonce, &late}) {
            canvas->setcolor(colour);
            switch (step % 7) {
                case 0:
                case 1: canvas->fillrect(x1, y1, x2, y2); break;
                case 2:
                case 3: canvas->line(x1, y1, x2, y2); break;
                case 4: canvas->cliptext(x1, y1, x2, y2); break;
                case 5: canvas->text(x1, y1, words[step % 4], font); break;
                default:
                    canvas->text(x2, y2, words[step % 4], font);
                    if (step % 3 == 0) canvas->unclip();
                    break;
            }
        }
        atonce.picture();
    }
    int differ = 0;
    for (int y = 0; y < 120; y++)
        for (int x = 0; x < 160; x++) differ += pixel(atonce, x, y) != pixel(late, x, y);
    EXPECT_EQ(differ, 0);
}

TEST(WindowDrawing, the_same_text_in_another_colour_is_drawn_in_that_colour) {
    Ttf ttf;
    TTF_Font* font = ttf.fonts->get("Arial", 28, true);
    ASSERT_NE(font, nullptr);
    Canvas canvas;
    ASSERT_TRUE(canvas.resize(200, 50));
    for (int colour : {0xFFFFFF, 0xFF0000, 0xFFFFFF}) {
        canvas.setcolor(0x000000);
        canvas.fillrect(0, 0, 199, 49);
        canvas.setcolor(colour);
        canvas.text(0, 0, "WWW", font);
        EXPECT_GT(pixelsof(canvas, colour), 100) << std::hex << colour;
    }
    // A font closed and opened again may come back at the same address: its texts are rendered anew.
    ttf.fonts->clear();
    font = ttf.fonts->get("Arial", 28, true);
    canvas.setcolor(0x00FF00);
    canvas.text(0, 0, "WWW", font);
    EXPECT_GT(pixelsof(canvas, 0x00FF00), 100);
}

TEST(WindowLogBox, a_growing_log_is_laid_out_as_if_for_the_first_time) {
    Ttf ttf;
    TTF_Font* font = ttf.fonts->get("Arial", 24, true);
    ASSERT_NE(font, nullptr);
    ReadingBox box;
    std::string log = "-Mission 1 begins: stop the thugs.";
    const std::string lines[] = {
        "Mardle hits Thug 3 for 2 damage and the thug staggers back against the table behind him.",
        "Thug 3 misses.",
        "",
        "Thug 3 misses.",  // the same report twice in one log
        "Gunman 2 reloads.",
    };
    for (const std::string& line : lines) {
        log = line + "\r\n" + log;
        box.layout(log, font, 500);
        ReadingBox fresh;
        fresh.layout(log, font, 500);
        EXPECT_EQ(box.shown(), fresh.shown()) << line;
    }
    box.layout(log, font, 300);  // a narrower window
    ReadingBox narrow;
    narrow.layout(log, font, 300);
    EXPECT_EQ(box.shown(), narrow.shown());
    EXPECT_GT(narrow.shown().size(), 6u);
}

namespace {

// Hands a box text's change notices to a reading box, as the window does.
struct Follower : ControlWatcher {
    ReadingBox* box = nullptr;
    void boxtextchanged(Control, const BoxText&, TextChange change) override { box->changed(change); }
};

}  // namespace

// The log box told of each line put on top lays out only that line, and shows, and counts its
// reading lines, as a layout of the whole text does: wrapped lines, blank lines, a lone line break
// in an entry, the text set anew, a narrower window.
TEST(WindowLogBox, a_log_followed_line_by_line_shows_what_a_whole_layout_shows) {
    Ttf ttf;
    TTF_Font* font = ttf.fonts->get("Arial", 24, true);
    ASSERT_NE(font, nullptr);
    ReadingBox box;
    Follower follower;
    follower.box = &box;
    BoxText log;
    log.watch(&follower, Control::Summarylabel);
    log = "-Mission 1 begins: stop the thugs.";
    box.layout(log, font, 500);
    const std::string lines[] = {
        "Mardle hits Thug 3 for 2 damage and the thug staggers back against the table behind him.",
        "",
        "Thug 3 misses.",
        "Gunman 2 reloads.\nAnd aims.",
        "  ",
        "Thug 3 misses.",
    };
    auto same = [&](const std::string& step, int width) {
        ReadingBox fresh;
        fresh.layout(log.str(), font, width);
        ASSERT_EQ(box.shown(), fresh.shown()) << step;
        for (int i = -1; i <= static_cast<int>(fresh.shown().size()); i++)
            EXPECT_EQ(box.readingline(i), fresh.readingline(i)) << step << " line " << i;
    };
    for (size_t i = 0; i < std::size(lines); i++) {
        log.addtop(lines[i]);
        if (i % 2 == 0) continue;  // two lines put on top between layouts
        box.layout(log, font, 500);
        same(lines[i], 500);
    }
    log = "-Mission 2 begins: hold the bar.";
    box.layout(log, font, 500);
    same("set anew", 500);
    log.addtop(lines[2]);
    box.layout(log, font, 500);
    same("one line on top", 500);
    log.addtop(lines[0]);
    box.layout(log, font, 300);
    same("narrower", 300);
}

// A clipped text draws only inside its rectangle: a long name on a tile leaves the next tile's
// pixels as they were, and a text drawn after unclip reaches past it again.
TEST(WindowDrawing, a_clipped_text_leaves_every_pixel_outside_its_rectangle_untouched) {
    Ttf ttf;
    TTF_Font* font = ttf.fonts->get("MS Sans Serif", 8, false);
    ASSERT_NE(font, nullptr);
    const std::string name = "Henchman Bartholomew the Unusually Long (16)";
    ASSERT_GT(textwidth(font, name), 150);
    for (const bool late : {false, true}) {
        Canvas canvas;
        ASSERT_TRUE(canvas.resize(300, 120));
        canvas.setcolor(0x0000FF);  // the background, which the clip must keep
        canvas.fillrect(0, 0, 299, 119);
        if (!late) canvas.picture();
        canvas.setcolor(0xFFFFFF);
        canvas.cliptext(51, 11, 149, 109);
        canvas.text(55, 15, name, font);
        canvas.unclip();
        int inside = 0, outside = 0;
        for (int y = 0; y < 120; y++)
            for (int x = 0; x < 300; x++) {
                const bool in = x >= 51 && x <= 149 && y >= 11 && y <= 109;
                (in ? inside : outside) += pixel(canvas, x, y) != 0x0000FF;
            }
        EXPECT_GT(inside, 50) << late;
        EXPECT_EQ(outside, 0) << late;
        canvas.text(55, 60, name, font);
        int beyond = 0;
        for (int y = 60; y < 80; y++)
            for (int x = 150; x < 300; x++) beyond += pixel(canvas, x, y) != 0x0000FF;
        EXPECT_GT(beyond, 20) << late;
    }
}
