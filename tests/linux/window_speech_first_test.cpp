// What the window reads aloud (a log box's line, a dialog and what is typed into it) is handed to
// speech before the window draws it.
#include <SDL2/SDL.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_window.h"
#include "services.h"

namespace {

struct Reader : WindowEvents {
    std::function<void(const std::string&)> onread;
    // Stands in for the game's log box: Down reads the next of these lines and marks it.
    std::vector<std::string> loglines;
    int logline = -1;
    void keypress(int keycode, int) override {
        if (keycode != 40 || loglines.empty()) return;
        logline = std::min(logline + 1, static_cast<int>(loglines.size()) - 1);
        readaloud(loglines[static_cast<size_t>(logline)]);
    }
    int readingline(Focus box) const override { return box == Focus::Summarylabel ? logline : -1; }
    void buttonclick(int) override {}
    void timertick() override {}
    void repaint() override {}
    void activate() override {}
    void readaloud(const std::string& text) override {
        if (onread) onread(text);
    }
    void windowlog(const std::string&) override {}
};

// The newest window on the display.
SDL_Window* newestwindow() {
    SDL_Window* found = nullptr;
    for (Uint32 id = 1; id < 1000; id++)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) found = w;
    return found;
}

// The first row of the window's picture in the reading line's colour, -1 for none.
int markedrow(SDL_Window* window) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4) return -1;
    for (int y = 0; y < s->h; y++) {
        const Uint32 pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[2];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        if (r == 200 && g == 220 && b == 255) return y;
    }
    return -1;
}

// The pixels of the window's picture in one colour.
int pixelsof(SDL_Window* window, Uint8 red, Uint8 green, Uint8 blue) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4) return -1;
    int n = 0;
    for (int y = 0; y < s->h; y++)
        for (int x = 0; x < s->w; x++) {
            const Uint32 pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
            Uint8 r, g, b;
            SDL_GetRGB(pixel, s->format, &r, &g, &b);
            n += r == red && g == green && b == blue;
        }
    return n;
}

void push(SDL_Keycode key, const char* text = nullptr) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.timestamp = SDL_GetTicks();
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
    if (!text) return;
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    SDL_strlcpy(typed.text.text, text, sizeof typed.text.text);
    SDL_PushEvent(&typed);
}

// A window on the dummy video driver, shown, its readings handed to `onread`.
struct ShownWindow {
    ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    SdlWindow window;
    Reader reader;
    SDL_Window* shown = nullptr;
    ShownWindow() {
        std::string error;
        EXPECT_TRUE(window.open(error)) << error;
        window.connect(&reader);
        window.show();
        shown = newestwindow();
    }
};

}  // namespace

TEST(WindowSpeechFirst, a_dialog_and_each_typed_character_are_spoken_before_they_are_drawn) {
    ShownWindow w;
    ASSERT_NE(w.shown, nullptr);
    std::vector<std::string> heard;
    std::vector<int> titlebar, black;  // at each reading: the dialog's title bar, and the black pixels
    w.reader.onread = [&](const std::string& text) {
        heard.push_back(text);
        titlebar.push_back(pixelsof(w.shown, 0x00, 0x00, 0x80));
        black.push_back(pixelsof(w.shown, 0, 0, 0));
    };

    push(SDLK_RETURN);
    w.window.msgbox("Mission complete.", "Vantrel");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(titlebar[0], 0);  // not drawn yet when its text was spoken

    heard.clear();
    titlebar.clear();
    black.clear();
    // A typed "a" and its deletion: each is heard while the field still shows what came before.
    push(SDLK_a, "a");
    push(SDLK_BACKSPACE);
    push(SDLK_RETURN);
    EXPECT_EQ(w.window.inputbox("Name?", "Vantrel"), "");
    ASSERT_EQ(heard, (std::vector<std::string>{"Name?", "a", "a"}));
    EXPECT_EQ(titlebar[0], 0);
    EXPECT_LT(black[1], black[2]);  // the empty field, then the field with the "a" in it
}

TEST(WindowSpeechFirst, a_reading_key_in_the_log_box_is_spoken_before_the_picture_moves) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    Reader reader;
    window.connect(&reader);
    window.show();
    TextBox log;
    log.text = "First line.\r\nSecond line.\r\nThird line.";
    reader.loglines = {"First line.", "Second line.", "Third line."};
    reader.logline = 0;
    window.boxshown(Focus::Summarylabel, log);
    window.focuschanged(Focus::Summarylabel);
    for (int i = 0; i < 5; i++) window.step();
    SDL_Window* shown = newestwindow();
    ASSERT_NE(shown, nullptr);
    const int first = markedrow(shown);
    ASSERT_GE(first, 0);

    std::string heard;
    int rowwhenheard = -2;
    reader.onread = [&](const std::string& text) {
        heard = text;
        rowwhenheard = markedrow(shown);
    };
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.timestamp = SDL_GetTicks();
    down.key.keysym.sym = SDLK_DOWN;
    down.key.keysym.scancode = SDL_SCANCODE_DOWN;
    SDL_PushEvent(&down);
    for (int i = 0; i < 50 && heard.empty(); i++) window.step();
    EXPECT_EQ(heard, "Second line.");
    EXPECT_EQ(rowwhenheard, first);  // the picture still shows the first line marked
    EXPECT_GT(markedrow(shown), first);
}

namespace {

// A key that changes the message list twice, well apart, and notes the picture in between.
struct TwoChanges : Reader {
    SdlWindow* window = nullptr;
    SDL_Window* shown = nullptr;
    ListBox list;
    int blackbetween = -1;
    void keypress(int, int) override {
        list.additem("First report of the key, in black letters.");
        window->listchanged(Control::List1, list, ListChange::added);
        SDL_Delay(40);  // a long action, past any interval of drawing between
        blackbetween = pixelsof(shown, 0, 0, 0);
        list.additem("Second report of the key.");
        window->listchanged(Control::List1, list, ListChange::added);
        blackbetween = std::max(blackbetween, pixelsof(shown, 0, 0, 0));
    }
};

}  // namespace

// An action's changes are drawn once, when it is over: however long it runs, the picture does not
// change in the middle of it (each drawing of a long log box cost the whole log).
TEST(WindowSpeechFirst, an_action_is_drawn_once_when_it_is_over) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    SdlWindow window;
    std::string error;
    ASSERT_TRUE(window.open(error)) << error;
    TwoChanges events;
    window.connect(&events);
    window.show();
    events.window = &window;
    events.shown = newestwindow();
    ASSERT_NE(events.shown, nullptr);
    for (int i = 0; i < 5; i++) window.step();
    const int before = pixelsof(events.shown, 0, 0, 0);
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.timestamp = SDL_GetTicks();
    down.key.keysym.sym = SDLK_DOWN;
    down.key.keysym.scancode = SDL_SCANCODE_DOWN;
    SDL_PushEvent(&down);
    for (int i = 0; i < 50 && events.blackbetween < 0; i++) window.step();
    EXPECT_EQ(events.blackbetween, before);
    EXPECT_GT(pixelsof(events.shown, 0, 0, 0), before);
}
