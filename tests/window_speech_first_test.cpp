// A key read aloud by the window's log box is handed to speech before the window draws its answer.
#include <SDL2/SDL.h>

#include <functional>
#include <string>

#include "platform/sdl/sdl_window.h"
#include "services.h"

namespace {

struct Reader : WindowEvents {
    std::function<void(const std::string&)> onread;
    void keypress(int, int) override {}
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

}  // namespace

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
