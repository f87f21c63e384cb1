// The road of a key press: it waits while an action runs, then the main handler, then the control's.
#include "state/game_state.h"

void Game::keypress(int keycode, int shift) {
    // Window events may run inside an action (speech, the log); a key arriving then waits its turn,
    // so that no action ever starts in the middle of another.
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
    }
    busy = false;
}

// A click waits like a key; it is queued as the button's number made negative.
void Game::buttonclick(int button) {
    if (button >= 1 && button <= 3) keypress(-button, 0);
}

void Game::handlekey(int keycode, int shift) {
    Form_KeyDown(keycode, shift);
    switch (focus) {
        case Focus::List2: List2_KeyDown(keycode, shift); break;
        case Focus::storylabel: storylabel_KeyDown(keycode, shift); break;
        case Focus::Summarylabel: Summarylabel_KeyDown(keycode, shift); break;
        default: break;
    }
}

void Game::Form_KeyDown(int, int) {}
void Game::List2_KeyDown(int, int) {}
void Game::storylabel_KeyDown(int, int) {}
void Game::Summarylabel_KeyDown(int, int) {}
