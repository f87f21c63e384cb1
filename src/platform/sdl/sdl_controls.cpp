// The window's controls drawn for onlookers, and the two modal dialogs, whose keys and typing go to
// the game, which reads them aloud.
#include <algorithm>

#include "platform/sdl/keys.h"
#include "platform/sdl/layout.h"
#include "platform/sdl/sdl_window.h"

namespace {

// `rgb` is 0xRRGGBB: 0xD4D0C8 splits into 212, 208 and 200, which SDL_MapRGB packs for the
// target's pixel format. SDL_FillRect respects the surface's clip rectangle, so a clip left set
// would cut later fills too.
void fill(SDL_Surface* target, SDL_Rect area, int rgb) {
    SDL_FillRect(target, &area, SDL_MapRGB(target->format, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255));
}

// Each pass draws one pixel further in, so a thicker frame never grows beyond `area`: at thickness
// 2, a 100 x 50 area gets a 100 x 50 outline and a 98 x 48 one inside it.
void frame(SDL_Surface* target, SDL_Rect area, int rgb, int thickness = 1) {
    for (int t = 0; t < thickness; t++) {
        const SDL_Rect r{area.x + t, area.y + t, area.w - 2 * t, area.h - 2 * t};
        fill(target, {r.x, r.y, r.w, 1}, rgb);
        fill(target, {r.x, r.y + r.h - 1, r.w, 1}, rgb);
        fill(target, {r.x, r.y, 1, r.h}, rgb);
        fill(target, {r.x + r.w - 1, r.y, 1, r.h}, rgb);
    }
}

// The game's code for a key in a dialog: the dialog's own keys by their meaning, wherever they lie.
int dialogcode(const SDL_Keysym& key) {
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_BACKSPACE: return 8;
        default: return virtualkey(key);
    }
}

}  // namespace

// present() calls this only while no text box covers the window, after the canvas is copied, so
// the controls lie over the board.
void SdlWindow::drawcontrols(SDL_Surface* target) {
    TTF_Font* small = controlfont();
    // The lower bound of 1 keeps the division that counts the rows from dividing by zero.
    const int lineheight = small ? std::max(TTF_FontLineSkip(small), 1) : 13;
    const Focus listfocus[3] = {Focus::List1, Focus::List2, Focus::List3};
    for (int i = 0; i < 3; i++) {
        const SDL_Rect place = listplaces[i];
        fill(target, place, 0xFFFFFF);
        frame(target, place, focus == listfocus[i] ? 0x000080 : 0x808080, focus == listfocus[i] ? 2 : 1);
        const ListBox* list = lists[i];
        // A list that has not yet reported through listchanged() stays an empty white box.
        if (!list) continue;
        // The 4 is a two-pixel inset at top and bottom, room for the thicker focus frame: a height
        // of 100 with lines of 13 gives 96 / 13 = 7 rows.
        const int rows = std::max((place.h - 4) / lineheight, 1);
        // Scrolled so that the selected line shows.
        const int first = std::max(0, list->listindex - rows + 1);
        SDL_Rect clip{place.x + 2, place.y + 2, place.w - 4, place.h - 4};
        SDL_SetClipRect(target, &clip);
        for (int row = 0; row < rows && first + row < list->count(); row++) {
            const int index = first + row;
            const int y = place.y + 2 + row * lineheight;
            const bool chosen = index == list->listindex;
            if (chosen) fill(target, {place.x + 2, y, place.w - 4, lineheight}, 0x000080);
            drawtext(target, place.x + 4, y, list->item(index), small, chosen ? 0xFFFFFF : 0x000000);
        }
        // The clip belongs to the surface, so without this the next list would be cut to this
        // one's area.
        SDL_SetClipRect(target, nullptr);
    }
    for (int i = 0; i < 3; i++) {
        const SDL_Rect place = buttonplaces[i];
        fill(target, place, 0xD4D0C8);
        frame(target, place, 0x404040);
        const std::string& caption = captions[i];
        const int w = textwidth(small, caption);
        SDL_SetClipRect(target, &place);
        // A caption wider than its button starts 2 pixels in and loses its right end: width 80 and
        // text 100 would otherwise start at -10.
        drawtext(target, place.x + std::max((place.w - w) / 2, 2), place.y + (place.h - lineheight) / 2, caption,
                 small, 0x000000);
        SDL_SetClipRect(target, nullptr);
    }
}

// Needs `dialog` set, which present() checks; it is drawn last, over the board or a text box.
void SdlWindow::drawdialog(SDL_Surface* target) {
    TTF_Font* face = fonts.get("Arial", 14, false);
    const int lineheight = face ? std::max(TTF_FontLineSkip(face), 1) : 18;
    const int w = std::min(target->w - 20, 640);
    const std::vector<std::string> lines = wraptext(dialog->prompt, face, w - 24);
    // The input part is a field of `lineheight` + 8 with 8 pixels above and 8 below. With lines of
    // 18, two prompt lines and a field make 36 + 42 + 16 = 94.
    const int body = static_cast<int>(lines.size()) * lineheight + (dialog->input ? lineheight + 24 : 0) + 16;
    const int h = std::min(target->h - 20, lineheight + 12 + body + lineheight + 20);
    const SDL_Rect place{(target->w - w) / 2, (target->h - h) / 2, w, h};
    fill(target, place, 0xD4D0C8);
    frame(target, place, 0x000000, 2);
    fill(target, {place.x + 2, place.y + 2, place.w - 4, lineheight + 8}, 0x000080);
    drawtext(target, place.x + 8, place.y + 6, dialog->title, face, 0xFFFFFF);
    SDL_SetClipRect(target, &place);
    int y = place.y + lineheight + 20;
    for (const std::string& line : lines) {
        drawtext(target, place.x + 12, y, line, face, 0x000000);
        y += lineheight;
    }
    if (dialog->input) {
        const SDL_Rect field{place.x + 12, y + 8, place.w - 24, lineheight + 8};
        fill(target, field, 0xFFFFFF);
        frame(target, field, 0x404040);
        const std::string none;
        // The typed text is kept behind `events` and fetched at each drawing; the width drawtext()
        // returns places the caret.
        const int typed = drawtext(target, field.x + 4, field.y + 4, events ? events->dialogtyped() : none, face, 0x000000);
        fill(target, {field.x + 5 + typed, field.y + 4, 2, lineheight}, 0x000000);  // the caret
        y = field.y + field.h;
    }
    // Only a picture: both dialog loops pass mouse events to handlewindowevent(), which ignores
    // them.
    const SDL_Rect ok{place.x + place.w / 2 - 40, place.y + place.h - lineheight - 16, 80, lineheight + 8};
    fill(target, ok, 0xE0E0E0);
    frame(target, ok, 0x404040);
    drawtext(target, ok.x + (ok.w - textwidth(face, "OK")) / 2, ok.y + 4, "OK", face, 0x000000);
    SDL_SetClipRect(target, nullptr);
}

// Runs its own event loop until a key ends the dialog or the window closes. Cancelling, closing
// and accepting nothing all return an empty string.
std::string SdlWindow::inputbox(const std::string& prompt, const std::string& title) {
    Dialog box{true, title, prompt};
    // `box` lives on this stack frame, so `dialog` must be put back before returning; keeping the
    // outer one lets dialogs nest.
    Dialog* outer = dialog;
    dialog = &box;
    show();
    // What the dialog says is spoken first and drawn second, like every key's answer; the loop
    // below shows the picture after each event.
    if (events) events->dialogopened(prompt);
    present();
    std::string answer;
    // Text that arrives before the dialog's first key belongs to the key that opened it.
    bool keyseen = false;
    bool done = false;
    while (!done && !closed && events) {
        SDL_Event event;
        // waittime() is at most 250 ms and shorter when the timer is due, so firetimer() below
        // runs on time without any event.
        if (SDL_WaitEventTimeout(&event, waittime())) {
            // A key that ownkey() claims falls through to handlewindowevent(), which ignores it,
            // and leaves `keyseen` false.
            if (event.type == SDL_KEYDOWN && !ownkey(event.key)) {
                keyseen = true;
                switch (events->dialogkey(dialogcode(event.key.keysym))) {
                    case DialogKey::accept:
                        answer = events->dialogtyped();
                        done = true;
                        break;
                    case DialogKey::cancel: done = true; break;
                    case DialogKey::none: break;
                }
            } else if (event.type == SDL_KEYUP) {
                // Releases are still reported to ownkey(), but its answer does not matter here.
                ownkey(event.key);
            } else if (event.type == SDL_TEXTINPUT && keyseen) {
                events->dialogtext(event.text.text);
            } else {
                // Resizing, repainting and closing keep working while the dialog is open.
                handlewindowevent(event);
            }
        }
        firetimer();
        present();
    }
    dialog = outer;
    present();
    return answer;
}

// Unlike inputbox(), the closing keys are decided here, so it also works with no `events`
// connected.
void SdlWindow::msgbox(const std::string& text, const std::string& title) {
    Dialog box{false, title, text};
    Dialog* outer = dialog;
    dialog = &box;
    show();
    if (events) events->messageopened(text, title);
    present();
    bool done = false;
    while (!done && !closed) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, waittime())) {
            if (event.type == SDL_KEYDOWN && !ownkey(event.key)) {
                const SDL_Keycode key = event.key.keysym.sym;
                done = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE;
            } else if (event.type == SDL_KEYUP) {
                ownkey(event.key);
            } else if (event.type != SDL_TEXTINPUT) {
                handlewindowevent(event);
            }
        }
        firetimer();
        present();
    }
    // Restored before the last present(), so that the picture no longer shows this dialog.
    dialog = outer;
    present();
}
