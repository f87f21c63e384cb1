// The window front end's parts without a display: keys, the canvas, line breaking, the reading
// boxes, the dialogs and the event pass, on SDL's dummy video driver with events pushed in.
#include <SDL2/SDL.h>

#include "platform/sdl/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/reading_box.h"
#include "platform/sdl/sdl_window.h"
#include "services.h"

namespace {

// Records what the window delivers to the game.
struct Events : WindowEvents {
    // Each pair is the key code and the shift state, in order of arrival. Tests compare the whole
    // vector, so an extra or repeated key fails as surely as a missing one.
    std::vector<std::pair<int, int>> keys;
    std::vector<int> clicks;
    std::vector<std::string> read, logged;
    int ticks = 0, repaints = 0;
    int reading = -1;  // the line of the focused box that the game reads

    void keypress(int keycode, int shift) override { keys.emplace_back(keycode, shift); }
    void buttonclick(int button) override { clicks.push_back(button); }
    void timertick() override { ticks++; }
    void repaint() override { repaints++; }
    void activate() override {}
    void readaloud(const std::string& text) override { read.push_back(text); }
    void windowlog(const std::string& line) override { logged.push_back(line); }
    // Gives the same answer whichever box is asked about. A test sets `reading` directly, and -1
    // means no line is being read, so nothing is marked.
    int readingline(Focus) const override { return reading; }
};

SDL_Keysym keysym(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Keysym key{};
    key.sym = sym;
    key.scancode = scancode;
    key.mod = mod;
    return key;
}

// Queues the press only: no release and no text follow. The modifiers travel in the event itself,
// so the keyboard state that SDL keeps is not changed.
void pushkey(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.timestamp = SDL_GetTicks();
    event.key.keysym = keysym(sym, scancode, mod);
    SDL_PushEvent(&event);
}

void pushtext(const std::string& text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds its text in a fixed array. The copy is cut to fit and always terminated, so
    // a long text would arrive shortened.
    SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
    SDL_PushEvent(&event);
}

// A typed character: its key, then its text, as a keyboard delivers them.
void pushtyped(char c) {
    // SDL's code for a character key is the character's own value, so 'l' becomes 108, which is
    // SDLK_l, without a table.
    pushkey(static_cast<SDL_Keycode>(c), SDL_SCANCODE_UNKNOWN);
    pushtext(std::string(1, c));
}

// A window on the dummy video driver, its events recorded.
struct DummyWindow {
    // Members are constructed in the order declared and destroyed in reverse, so the driver is
    // chosen before the window exists and stays chosen until it is gone. Keep this one first.
    ScopedEnv driver{"SDL_VIDEODRIVER", "dummy"};
    SdlWindow window;
    Events events;
    // An ASSERT returns from its function, which a constructor does not allow, so the result is
    // kept here and each test asserts it before using the window.
    bool opened = false;

    DummyWindow() {
        std::string error;
        opened = window.open(error);
        EXPECT_TRUE(opened) << error;
        // The window is given the address of a member, so a DummyWindow must stay where it was
        // made and not be copied or moved.
        window.connect(&events);
        window.show();
    }
    // Handles every event already queued.
    void settle() {
        // Stops as soon as the queue is empty. The bound of 50 passes keeps a test from hanging if
        // handling one event keeps queueing another.
        for (int i = 0; i < 50 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); i++) window.step();
        // Runs even when nothing was queued, so a test can call settle just to let the window do
        // one pass.
        window.step();
    }
};

}  // namespace

// One key as SDL reports it, and what the game must get for it. The shift state is a sum: 1 for
// Shift, 2 for Control, 4 for Alt, so Control+Shift is 3.
struct KeyCase {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Uint16 mod;
    int code, shift;
};

class WindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeys, become_the_games_key_codes_and_shift_states) {
    const KeyCase& c = GetParam();
    const SDL_Keysym key = keysym(c.sym, c.scancode, c.mod);
    EXPECT_EQ(virtualkey(key), c.code);
    EXPECT_EQ(shiftstate(key), c.shift);
}

// The codes are the Windows virtual-key codes, in which the keypad's minus (109) differs from the
// main one (189). The lone Control row carries no modifier and still expects 2: the key pressed
// counts towards its own shift state.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowKeys,
    ::testing::Values(KeyCase{SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LSHIFT, 13, 1},        // Shift+Enter
                      KeyCase{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_RSHIFT, 27, 1},        // Shift+Escape
                      KeyCase{SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_NONE, 17, 2},            // the lone Control key
                      KeyCase{SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, 16, 1},        // the lone Shift key
                      KeyCase{SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_NONE, 221, 0},  // "]"
                      KeyCase{SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_SHIFT, 219, 1},
                      KeyCase{SDLK_COMMA, SDL_SCANCODE_COMMA, KMOD_NONE, 188, 0},
                      KeyCase{SDLK_PERIOD, SDL_SCANCODE_PERIOD, KMOD_NONE, 190, 0},
                      KeyCase{SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_NONE, 189, 0},
                      KeyCase{SDLK_EQUALS, SDL_SCANCODE_EQUALS, KMOD_NONE, 187, 0},
                      KeyCase{SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, KMOD_NONE, 109, 0},
                      KeyCase{SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, 107, 0},
                      KeyCase{SDLK_e, SDL_SCANCODE_E, KMOD_LSHIFT, 69, 1},                 // Shift+E
                      KeyCase{SDLK_t, SDL_SCANCODE_T, KMOD_LCTRL | KMOD_LSHIFT, 84, 3},    // Control+Shift+T
                      KeyCase{SDLK_q, SDL_SCANCODE_A, KMOD_NONE, 81, 0},  // a letter follows the layout
                      KeyCase{SDLK_7, SDL_SCANCODE_7, KMOD_LALT, 55, 4},
                      KeyCase{SDLK_SPACE, SDL_SCANCODE_SPACE, KMOD_SHIFT, 32, 1},
                      KeyCase{SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, 9, 0},
                      KeyCase{SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, KMOD_NONE, 33, 0},
                      KeyCase{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, KMOD_NONE, 34, 0},
                      KeyCase{SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, 46, 0},
                      KeyCase{SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, 8, 0},
                      KeyCase{SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_NONE, 37, 0},
                      KeyCase{SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE, 40, 0}));

TEST(WindowCanvas, keeps_what_was_drawn_until_it_is_painted_over) {
    ASSERT_EQ(TTF_Init(), 0);
    // Held by pointer so that the fonts can be closed before TTF_Quit at the end of the test.
    auto fonts = std::make_unique<Fonts>();
    Canvas canvas;
    ASSERT_TRUE(canvas.resize(200, 100));
    // Asks for the picture on every call, so that drawing done since and a surface replaced by a
    // resize are both seen. Rows are stepped by pitch because they may be padded, and the mask
    // drops the byte that is not colour.
    auto pixel = [&canvas](int x, int y) {
        const SDL_Surface* s = canvas.picture();
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        return static_cast<int>(reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF);
    };
    EXPECT_EQ(pixel(10, 10), 0x000000);
    canvas.setcolor(0xFF00FF);
    canvas.line(0, 50, 199, 50);
    canvas.setcolor(0x123456);
    canvas.fillrect(20, 20, 10, 10);  // corners in either order, both included
    EXPECT_EQ(pixel(120, 50), 0xFF00FF);
    EXPECT_EQ(pixel(10, 10), 0x123456);
    EXPECT_EQ(pixel(20, 20), 0x123456);
    // One pixel past the corner in both directions: the fill includes (20, 20) and stops there.
    EXPECT_EQ(pixel(21, 21), 0x000000);
    canvas.setcolor(0xFFFFFF);
    canvas.text(100, 0, "W", fonts->get("Arial", 28, false));
    // Counts pure white pixels against a low floor instead of comparing a shape, so the exact
    // outline of the glyph does not matter.
    int white = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 100; x < 140; x++) white += pixel(x, y) == 0xFFFFFF;
    EXPECT_GT(white, 20);
    canvas.resize(300, 120);  // a bigger window keeps the picture
    EXPECT_EQ(pixel(120, 50), 0xFF00FF);
    // Outside the old 200 by 100 in both directions: the area gained starts black.
    EXPECT_EQ(pixel(250, 110), 0x000000);
    canvas.fillrect(-100000, -5, 100000, 200);  // far outside: clipped
    canvas.line(-100000000, 3, 100000000, 3);
    // No colour was set since the text, so white here also shows that the current colour outlives
    // the resize.
    EXPECT_EQ(pixel(0, 0), 0xFFFFFF);
    // A font must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    fonts.reset();
    TTF_Quit();
}

// Needs the Liberation Sans fonts installed, since Arial must resolve to them. For MS Sans Serif
// any file will do. `bold` is filled in by findfile: it starts false and must be true once the
// bold file is found.
TEST(WindowFonts, the_games_font_names_are_found_through_fontconfig) {
    bool bold = false;
    EXPECT_NE(Fonts::findfile("Arial", false, bold).find("LiberationSans-Regular"), std::string::npos);
    EXPECT_NE(Fonts::findfile("Arial", true, bold).find("LiberationSans-Bold"), std::string::npos);
    EXPECT_TRUE(bold);
    EXPECT_FALSE(Fonts::findfile("MS Sans Serif", false, bold).empty());
}

TEST(WindowLines, break_at_line_breaks_then_between_words_and_keep_empty_lines) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        // The enclosing block ends the life of the fonts before TTF_Quit below it.
        Fonts fonts;
        TTF_Font* font = fonts.get("Arial", 24, true);
        ASSERT_NE(font, nullptr);
        const std::string words = "one two three four five six seven eight nine ten";
        // Exactly as wide as three words, so the first broken line fills the width to the pixel
        // and must still count as fitting.
        const int width = textwidth(font, "one two three");
        const auto lines = wraptext("First.\r\n\r\n" + words + "\r\nPress Escape to continue.", font, width);
        // An ASSERT, because the lines below index into the result.
        ASSERT_GE(lines.size(), 6u);
        EXPECT_EQ(lines[0], "First.");
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "one two three");
        std::string joined;
        // Starts after "First." and the empty line. A break between words uses up the space, so
        // one is put back at each join; the line break before "Press" becomes a space in the same
        // way.
        for (size_t i = 2; i < lines.size(); i++) joined += (joined.empty() ? "" : " ") + lines[i];
        EXPECT_EQ(joined, words + " Press Escape to continue.");
        for (const std::string& line : lines) EXPECT_LE(textwidth(font, line), width) << line;
        // A word wider than the line is broken between its characters, nothing lost.
        const auto broken = wraptext(std::string(60, 'm'), font, 100);
        std::string rejoined;
        // Joined without spaces, unlike the words above: a break inside a word adds and removes
        // nothing.
        for (const std::string& line : broken) rejoined += line;
        EXPECT_GT(broken.size(), 1u);
        EXPECT_EQ(rejoined, std::string(60, 'm'));
    }
    TTF_Quit();
}

// The first row of the window's picture in the reading line's colour, -1 for none.
int markedrow() {
    SDL_Window* shown = nullptr;
    // SDL numbers its windows from 1 and returns null for an unknown number, so trying them in
    // turn finds the window without help from SdlWindow. The last one found is used.
    for (Uint32 id = 1; id < 1000; id++)
        if (SDL_Window* w = SDL_GetWindowFromID(id)) shown = w;
    SDL_Surface* s = shown ? SDL_GetWindowSurface(shown) : nullptr;
    // The pixels are read as 32-bit values below, so a surface of another depth counts as
    // unmarked.
    if (!s || s->format->BytesPerPixel != 4) return -1;
    for (int y = 0; y < s->h; y++) {
        // Samples only the third pixel of each row, so the mark has to reach almost to the left
        // edge to be found.
        const Uint32 pixel = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[2];
        Uint8 r, g, b;
        SDL_GetRGB(pixel, s->format, &r, &g, &b);
        if (r == 200 && g == 220 && b == 255) return y;
    }
    return -1;
}

TEST(WindowStoryBox, hands_every_key_to_the_game_and_marks_the_text_line_the_game_reads) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    TextBox story{"Once upon a time.\r\n\r\nThe end.\r\nPress Escape to continue.", true, 0, 0, 0, 0};
    w.window.boxshown(Focus::storylabel, story);
    w.window.focuschanged(Focus::storylabel);
    w.settle();
    EXPECT_TRUE(w.events.read.empty());  // what a box reads is the game's to say
    EXPECT_EQ(markedrow(), -1);          // before its first line nothing is marked
    pushkey(SDLK_DOWN, SDL_SCANCODE_DOWN);
    pushkey(SDLK_END, SDL_SCANCODE_END);
    pushkey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    w.settle();
    // Down, End and Escape all arrive, in order and once each: the box keeps none of them for
    // scrolling or closing.
    EXPECT_EQ(w.events.keys, (std::vector<std::pair<int, int>>{{40, 0}, {35, 0}, {27, 0}}));
    // The blank line between the paragraphs is no line of the text: line 1 is "The end.", drawn
    // below the first paragraph and the blank.
    auto redrawn = [&] {  // any event shows the picture again
        SDL_Event nudge{};
        nudge.type = SDL_USEREVENT;
        SDL_PushEvent(&nudge);
        w.settle();
        return markedrow();
    };
    // Changing this queues nothing, so the picture has to be asked for again before the mark can
    // move.
    w.events.reading = 0;
    const int first = redrawn();
    w.events.reading = 1;
    const int second = redrawn();
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    w.events.reading = 2;
    // "The end." is two shown lines below the first paragraph (the blank between), the last line one.
    EXPECT_EQ(2 * (redrawn() - second), second - first);
}

// The input box does not return until it is closed, so everything typed into it is queued before
// the call.
TEST(WindowDialogs, the_input_box_speaks_its_prompt_and_echoes_typing_and_deleting) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    pushtext("x");  // the text of the key that opened the dialog is not typed into it
    pushtyped('A');
    pushtyped('l');
    pushtyped(' ');
    pushtyped('z');
    pushkey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    pushkey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
    pushkey(SDLK_RETURN, SDL_SCANCODE_RETURN);
    pushkey(SDLK_n, SDL_SCANCODE_N);  // after the dialog: the game's again
    EXPECT_EQ(w.window.inputbox("Type your name.", "Creation"), "Al");
    // The prompt, the four characters as typed, then the two deleted, last first: "z" and the
    // space go, which leaves "Al".
    EXPECT_EQ(w.events.read, (std::vector<std::string>{"Type your name.", "A", "l", "space", "z", "z", "space"}));
    // The N pushed after Return is still queued here. The dialog stops at its closing key, and
    // settle then delivers the N to the game.
    EXPECT_TRUE(w.events.keys.empty());
    w.settle();
    EXPECT_EQ(w.events.keys, (std::vector<std::pair<int, int>>{{78, 0}}));
}

TEST(WindowDialogs, escape_cancels_the_input_box_with_an_empty_answer) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    pushtyped('B');
    pushkey(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(w.window.inputbox("Name?", "Creation"), "");
}

TEST(WindowDialogs, the_message_box_speaks_its_text_then_its_title_and_closes_on_enter_escape_or_space) {
    for (const SDL_Keycode key : {SDLK_RETURN, SDLK_ESCAPE, SDLK_SPACE}) {
        // A new window for each key, so that the recorded lists start empty.
        DummyWindow w;
        ASSERT_TRUE(w.opened);
        pushkey(SDLK_a, SDL_SCANCODE_A);  // not a closing key: the box stays open
        pushkey(key, SDL_GetScancodeFromKey(key));
        w.window.msgbox("Game saved.", "Vantrel");
        // Text and title are spoken as one string, so there is a single entry.
        EXPECT_EQ(w.events.read, (std::vector<std::string>{"Game saved. Vantrel"}));
        // The dialog has taken both the A and the closing key off the queue, so neither can reach
        // the game later.
        EXPECT_FALSE(SDL_HasEvent(SDL_KEYDOWN));
        EXPECT_TRUE(w.events.keys.empty());
    }
}

TEST(WindowEventPass, runs_the_timer_and_leaves_keys_for_the_outer_loop) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    pushkey(SDLK_z, SDL_SCANCODE_Z);
    w.window.settimer(true, 30);
    // The wait is limited to two seconds, so a timer that never fires fails the test instead of
    // hanging it.
    const Uint64 start = SDL_GetTicks64();
    while (w.events.ticks == 0 && SDL_GetTicks64() < start + 2000) w.window.doevents();
    EXPECT_EQ(w.events.ticks, 1);
    EXPECT_GE(SDL_GetTicks64(), start + 30);
    // The Z was queued before the timer was set and is still undelivered after all those passes of
    // doevents; only step hands it over.
    EXPECT_TRUE(w.events.keys.empty());
    w.settle();
    EXPECT_EQ(w.events.keys, (std::vector<std::pair<int, int>>{{90, 0}}));
    EXPECT_EQ(w.events.ticks, 1);  // one tick for each setting
}

TEST(WindowKeystroke, without_x11_is_logged_once_and_sends_nothing) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    for (int code : {17, 16, 84}) w.window.injectkey(code, false);
    for (int code : {17, 16, 84}) w.window.injectkey(code, true);
    // Six calls leave one line: the failure is reported for the first and not repeated.
    ASSERT_EQ(w.events.logged.size(), 1u);
    EXPECT_EQ(w.events.logged[0].rfind("error in sayit: ", 0), 0u);
    w.settle();
    EXPECT_TRUE(w.events.keys.empty());
}

TEST(WindowButtons, a_click_on_a_button_reaches_the_game) {
    DummyWindow w;
    ASSERT_TRUE(w.opened);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 1144 + 20;  // End turn
    click.button.y = 544 + 20;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again. A
    // press alone counts as a click; no release is sent.
    SDL_PushEvent(&click);
    click.button.x = 576 + 10;  // the next hero's button
    click.button.y = 616 + 10;
    SDL_PushEvent(&click);
    // Only x changes, so this press lands at (300, 626), where there is no button, and adds
    // nothing to the list.
    click.button.x = 300;  // the board
    SDL_PushEvent(&click);
    w.settle();
    EXPECT_EQ(w.events.clicks, (std::vector<int>{1, 3}));
}
