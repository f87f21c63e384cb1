// The end of a mission: victory pays the heroes and tells the closing story, defeat returns to the main menu.
#include "state/sides.h"
#include "frontend/menucodes.h"
#include "campaign/closing_stories.h"
#include "campaign/kept_campaign.h"
#include "campaign/mission_outcome.h"
#include "campaign/story.h"
#include "state/game_state.h"

void Game::endcheck() {
    // The enemies are tested first: when both sides fall in one turn, the mission is won.
    if (!inthefight(*this, sideenemies)) {
        sayit("");
        window.msgbox("Mission complete!", "Victory");
        payvictory(*this);
        lookmode = lookhero;
        menu = menuhideout;
        menupos = 0;
        if (mission == 0) mission0end();
        if (mission == 1) mission1end();
        if (mission == 2) mission2end();
        restorecampaign();  // after the closing story, which names the test mission's heroes
        return;
    }
    if (!inthefight(*this, sideheroes)) {
        sayit("");
        window.msgbox("Mission failed!", "Defeat");
        menu = menumain;
        menupos = 0;
        restorecampaign();
    }
}

void Game::closingstory(int missionnumber, const std::string& victoryword) {
    storylabel.text.clear();
    for (const std::string& paragraph : closingparagraphs(missionnumber))
        storylabel.text += translate(*this, stext, paragraph) + "\r\n\r\n";
    showbox(storylabel, true);
    sayit(victoryword);
    setfocus(Focus::storylabel);
    // The story's first paragraph is read once the victory word has been said, as at a mission's start.
    firstlinewaiting = true;
    firstlineafter = victoryword;
    window.doevents();
}

void Game::mission0end() {
    closingstory(0, "Victory.");
    lookmode = lookhero;
    menu = menuhideout;
    menupos = 0;
}

void Game::mission1end() {
    closingstory(1, "Victory.");
    lookmode = lookhero;
    menu = menuhideout;
    menupos = 0;
    Mob[1].earned = Mob[1].earned + 8;  // reaches the upgrade points at the next won mission
    savegame("game.sav");
}

void Game::mission2end() {
    closingstory(2, "Victory");
    menu = menuhideout;
    menupos = 0;
    Mob[1].earned = Mob[1].earned + 8;
    savegame("game.sav");
}

void Game::keepcampaign() { ::keepcampaign(*this, *this, selected); }

void Game::restorecampaign() {
    if (::restorecampaign(*this, *this, selected)) showselected();
}
