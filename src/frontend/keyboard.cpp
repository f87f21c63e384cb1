// The road of a key press: it waits while an action runs, then the main handler, then the control's.
#include "contract/keycodes.h"
#include "frontend/command_table.h"
#include "frontend/menucodes.h"
#include "state/game_state.h"

void Game::keypress(int keycode, int shift) {
    // Window events may run inside an action (speech, the log); a key arriving then waits its turn,
    // so that no action ever starts in the middle of another.
    if (ended) return;  // nothing is handled once the program has ended itself
    waitingkeys.emplace_back(keycode, shift);
    if (busy) return;
    busy = true;
    while (!waitingkeys.empty() && !ended) {
        const auto [code, state] = waitingkeys.front();
        waitingkeys.pop_front();
        if (code < 0) {
            switch (-code) {
                case 1: Command1_Click(); break;
                case 2: Command2_Click(); break;
                case 3: Command3_Click(); break;
                default: break;
            }
        } else {
            handlekey(code, state);
        }
        if (firstlinewaiting) readfirstline();
    }
    waitingkeys.clear();
    busy = false;
}

// A click waits like a key; it is queued as the button's number made negative.
void Game::buttonclick(int button) {
    if (button >= 1 && button <= 3) keypress(-button, 0);
}

// One key, one action: an open story or log box that has the focus takes Enter and Escape alone,
// and a key the main handler acted on goes no further, except Control (silencing twice is harmless).
void Game::handlekey(int keycode, int shift) {
    if (helpopen && helpkey(keycode, shift)) return;
    if (keycode == keyF1 && shift == 0) {
        openhelp();
        return;
    }
    const Focus control = focus;
    const bool boxopen = (control == Focus::storylabel && storylabel.visible) ||
                         (control == Focus::Summarylabel && Summarylabel.visible);
    // The reading keys belong to the box: they read it and go nowhere else.
    if (boxopen && isreadingkey(keycode)) {
        readboxkey(control, keycode);
        return;
    }
    const bool boxkey = boxopen && (keycode == keyenter || (keycode == keyescape && shift != shiftmask));
    keytaken = false;
    if (!boxkey) Form_KeyDown(keycode, shift);
    else historypos = 0;  // the box takes the key, but it still ends a review like any other key
    if (ended || (keytaken && keycode != keycontrol)) return;
    switch (control) {
        case Focus::List2: List2_KeyDown(keycode, shift); break;
        case Focus::storylabel: storylabel_KeyDown(keycode, shift); break;
        case Focus::Summarylabel: Summarylabel_KeyDown(keycode, shift); break;
        default: break;
    }
}

void Game::Form_KeyDown(int KeyCode, int Shift) {
    // Review of what was said: "]" and "." go back in time, "[" and "," forward.
    if (KeyCode == keyopen || KeyCode == keyclose || KeyCode == keycomma || KeyCode == keyperiod) {
        keytaken = true;
        const bool back = KeyCode == keyclose || KeyCode == keyperiod;
        const int step = Shift == 0 ? 1 : Shift == shiftmask ? 5 : 0;
        if (step > 0) {
            if (!back && historypos > 0) historypos -= step;
            if (back && historypos < historyslots - 1) historypos += step;
        }
        if (historypos < 0) historypos = 0;
        if (historypos > historyslots - 1) historypos = historyslots - 1;
        if (historypos > 0) sayit("Rev " + std::to_string(historypos) + ", " + history[historypos]);
        else sayit("");
        return;
    }
    // Any other key ends the review.
    historypos = 0;

    // Shift+Escape returns to the Main menu from anywhere; the menu then takes the Escape as well,
    // and an open box closes last, as its own Escape would.
    bool leaving = false;
    if (KeyCode == keyescape && Shift == shiftmask) {
        keytaken = true;
        leaving = true;
        restorecampaign();  // a test mission left this way gives the player's roster back too
        menu = menumain;
        menupos = 1;
        lookmode = lookhero;
        sayit("Main menu");
    }
    // Control silences the voice and goes on.
    if (KeyCode == keycontrol) sayit("");

    // Space switches the board between cursor mode and hero mode.
    if (KeyCode == keyspace && (menu == menunone || menu == menuoptions)) {
        keytaken = true;
        if (lookmode == lookcursor) {
            lookmode = lookhero;
            const MobRecord& hero = Mob[selected];
            cursora = hero.a;
            cursorb = hero.b;
            sayit(hero.name + " selected at location " + saycoords(hero.a) + " " + std::to_string(hero.b) + ".");
            listoptions(0);
            menu = menuoptions;
            menupos = 0;
        } else {
            lookmode = lookcursor;
            menu = menunone;
            menupos = 0;  // the board has no entries; keeps the position within the menu it is in
            saytile(cursora, cursorb);
        }
        return;
    }

    // The menu keys belong to the open menu.
    const Command* menukey = findcommand(KeyCode, Shift, Where::menukey);
    if (menukey && menu != menunone) {
        keytaken = true;
        menukey->act(*this, KeyCode, Shift);
        if (leaving) closeboxes();
        return;
    }

    // Cursor mode: the arrows walk the board; at its edge they do nothing.
    if (lookmode == lookcursor) {
        bool moved = true;
        if (KeyCode == keyleft && cursora > 1) cursora = cursora - 1;
        else if (KeyCode == keyright && cursora < maxa) cursora = cursora + 1;
        else if (KeyCode == keyup && cursorb > 1) cursorb = cursorb - 1;
        else if (KeyCode == keydown && cursorb < maxb) cursorb = cursorb + 1;
        else moved = false;
        if (moved) {
            keytaken = true;
            saytile(cursora, cursorb);
            drawscreen();
            return;
        }
        // Against the edge nothing is said; the cue alone tells the player the board ends there.
        if (KeyCode >= keyleft && KeyCode <= keydown && onboard()) cue("edge", cursora);
    }

    // The commands, in every menu and mode; Home and End only in a menu.
    const Command* command = findcommand(KeyCode, Shift, Where::everywhere);
    if (!command) {
        command = findcommand(KeyCode, Shift, Where::openmenu);
        // An open box that has the focus reads itself with these keys; the menu under it waits.
        const bool boxreads = (focus == Focus::storylabel && storylabel.visible) ||
                              (focus == Focus::Summarylabel && Summarylabel.visible);
        if (command && (menu == menunone || boxreads)) return;
    }
    if (!command) return;
    keytaken = true;
    command->act(*this, KeyCode, Shift);
}

// L: the log box, read by the player and closed with Enter or Escape.
void Game::openlog() {
    showbox(Summarylabel, true);
    sayit("");
    setfocus(Focus::Summarylabel);
    window.doevents();
}

void Game::endturnreminder() { sayit("Hold Shift and press E to confirm ending your current turn."); }

// The hero's options list: the Do button, the next-hero button, and Shift+Space to end the turn.
void Game::List2_KeyDown(int KeyCode, int Shift) {
    if (KeyCode == keyenter) Command2_Click();
    else if (KeyCode == keyN) Command3_Click();
    else if (KeyCode == keyspace && Shift == shiftmask) endturn();
}

// The story box: Escape closes it.
void Game::storylabel_KeyDown(int KeyCode, int) {
    if (KeyCode == keycontrol) {
        sayit("");
        return;
    }
    if (KeyCode != keyescape) return;
    showbox(storylabel, false);
    playsound("/sounds/Menu/previous.wav");
    if (menu == menuhideout) sayit("Back at the hideout.");
}

// The turn's log: Enter or Escape closes it, and a finished mission is noticed here.
void Game::Summarylabel_KeyDown(int KeyCode, int) {
    if (KeyCode == keycontrol) {
        sayit("");
        return;
    }
    if (KeyCode != keyenter && KeyCode != keyescape) return;
    showbox(Summarylabel, false);
    // A story box still open under the log takes the focus back, so that Escape can still close it.
    if (storylabel.visible) setfocus(Focus::storylabel);
    playsound("/sounds/Menu/previous.wav");
    // The log can be opened outside a mission too (L works everywhere); closing it there must not
    // open the Options menu or count a finished mission once more.
    if (menu != menunone && menu != menuoptions) return;
    if (lookmode == lookcursor) {
        saytile(cursora, cursorb);
    } else if (lookmode == lookhero) {
        const MobRecord& hero = Mob[selected];
        sayit(hero.name + " selected at location " + saycoords(hero.a) + " " + std::to_string(hero.b) + ".");
        listoptions(0);
        menu = menuoptions;
        menupos = 0;
    }
    endcheck();
}
