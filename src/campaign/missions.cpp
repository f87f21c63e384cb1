// The missions' set-ups in the window: the tables onto the board around the story box.
#include "campaign/mission_setup.h"
#include "campaign/story.h"
#include "state/game_state.h"

void Game::mission0() { setupmission(0); }
void Game::mission1() { setupmission(1); }
void Game::mission2() { setupmission(2); }
void Game::mission3() { setupmission(3); }

void Game::setupmission(int number) {
    const MissionTable& table = missiontable(number);

    // The test mission's heroes come first: the story names them.
    setupheroes(*this, *this, table);
    Summarylabel.text = "-Mission " + std::to_string(number) + " begins: " + objective;

    // Every paragraph but the last is followed by an empty line; a lone paragraph is too.
    const std::vector<std::string>& story = missionstory(number);
    storylabel.text.clear();
    for (size_t k = 0; k < story.size(); k++) {
        storylabel.text += translate(*this, stext, story[k]);
        if (k + 1 < story.size() || story.size() == 1) storylabel.text += "\r\n\r\n";
    }
    showbox(storylabel, true);
    sayit("");
    setfocus(Focus::storylabel);
    window.doevents();

    setupboard(*this, table);
    cursora = Mob[1].a;
    cursorb = Mob[1].b;
}
