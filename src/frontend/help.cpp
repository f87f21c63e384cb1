// F1: the keys that work where the player is, read line by line like the log box.
#include "contract/keycodes.h"
#include "frontend/command_table.h"
#include "frontend/menucodes.h"
#include "state/game_state.h"

std::vector<std::string> Game::helplines() const {
    // A terminal may not tell Shift+Enter from Enter nor report a lone Control: it has keys of its
    // own for them, and the help names the keys the player has.
    const bool standins = window.standinkeys();
    const std::string shiftenter = standins ? "Hold Shift and press Enter, or press F2," : "Hold Shift and press Enter";
    std::vector<std::string> lines;
    if (focus == Focus::storylabel && storylabel.visible)
        lines.push_back("Story box: Up and Down read it line by line, Home and End the first and the last line, "
                        "Escape closes it.");
    if (focus == Focus::Summarylabel && Summarylabel.visible)
        lines.push_back("Log box, newest message first: Up and Down read it line by line, Home and End the first "
                        "and the last line, Enter or Escape closes it.");
    const bool board = menu == menunone || menu == menuoptions;
    switch (menu) {
        case menunone:
            lines.push_back("Cursor mode: the arrows move over the board and tell what is on each tile.  Space "
                            "goes to hero mode.");
            break;
        case menuoptions:
            lines.push_back("Hero mode: Up and Down read the hero's options, Enter carries one out.  Space goes "
                            "back to cursor mode.  An arrow answers the direction dialog.");
            break;
        case menumain: lines.push_back("Main menu: Up and Down choose an entry, Enter takes it."); break;
        case menuhideout:
            lines.push_back("Hideout: Up and Down choose a vigilante or the next mission, Enter takes it.  " +
                            shiftenter + " to begin the mission.");
            break;
        case menucreation:
            lines.push_back("Creation menu: Up and Down choose an entry, Enter changes it.  Escape goes to the "
                            "last entry.");
            break;
        case menuupgrade:
            lines.push_back(std::string("Upgrade menu: Up and Down choose an upgrade, Enter tells its price, ") +
                            (standins ? "Shift and Enter, or F2, buys it." : "Shift and Enter buys it.") +
                            "  Escape goes to the last entry.");
            break;
        default: break;
    }
    // Each line after the place's: the commands told there in the table's order, or F1's own words.
    auto told = [&](Told where) {
        switch (where) {
            case Told::always: return true;
            case Told::board: return board;
            case Told::options: return menu == menuoptions;
            case Told::menus: return !board;
        }
        return false;
    };
    for (int at = static_cast<int>(HelpLine::heroes); at < static_cast<int>(HelpLine::closing); at++) {
        const auto line = static_cast<HelpLine>(at);
        if (line == HelpLine::review) {
            lines.push_back("Right bracket or period goes back through what was said, left bracket or comma comes "
                            "forward; with Shift, five at a time.");
            continue;
        }
        if (line == HelpLine::silence) {
            lines.push_back(standins ? "F5 silences the speech.  F4 goes to the Main menu.  F2 stands for Shift and "
                                       "Enter, F3 for Shift and Space."
                                     : "Control silences the speech.  Shift and Escape go to the Main menu.");
            continue;
        }
        std::string text;
        for (const Command& command : commands()) {
            if (command.line != line || command.help.empty() || !told(command.told)) continue;
            if (!text.empty()) text += "  ";
            text += command.help;
        }
        if (!text.empty()) lines.push_back(text);
    }
    lines.push_back("Up and Down read this help, Escape closes it.");
    return lines;
}

void Game::openhelp() {
    historypos = 0;  // like any key but the review keys
    helptext = helplines();
    helpopen = true;
    helpreading.readfirst();
    // The list is never empty, because the lines from the log box key onwards are added in every
    // state.
    readaloud(helptext.front());
}

// Reading keys are tested first and are used up even when move gives a negative line and nothing
// is spoken.
bool Game::helpkey(int keycode, int shift) {
    if (isreadingkey(keycode)) {
        const int line = helpreading.move(keycode, static_cast<int>(helptext.size()));
        if (line >= 0) readaloud(helptext[static_cast<size_t>(line)]);
        return true;
    }
    // helpopen stays true here. F1 with Shift does not match and closes the help like other keys.
    if (keycode == keyF1 && shift == 0) return false;  // read again from its first line
    helpopen = false;
    // Plain Escape ends here with the sound, so it does not also act on the menu beneath. Shift
    // and Escape closes the help and returns false, which leaves its own action to follow.
    if (keycode != keyescape || shift != 0) return false;  // any other key closes it and acts as well
    playsound("/sounds/Menu/previous.wav");
    return true;
}
