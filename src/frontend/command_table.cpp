// The rows of the main key handler's keys, in the order F1 tells them.
#include "frontend/command_table.h"

#include "contract/keycodes.h"
#include "state/game_state.h"

namespace {

// Ties each key of the main handler to the code that runs for it and to the words F1 has for it,
// in one constant table. A lookup with findcommand needs the key, the shift state and the stage at
// which the key is being looked at, and gives back one row; commands gives the whole table
// instead, for telling the help. A row's act gets the game, the key code and the shift state. Most
// lambdas drop what they don't need, while tomenu passes both numbers on, since many keys share it
// and menus must tell them apart.
void tomenu(Game& game, int keycode, int shift) { game.menus(keycode, shift); }

// The lambdas capture nothing, so they convert to the plain function pointers in Command and the
// table can be constexpr. A row that stops after act keeps the default line and told and an empty
// help, so help has to be looked at before those two mean anything. When a key's work changes,
// look for its words in other rows too: X and C are told in Z's row, M in V's. An anyshift row
// placed before an exact row of the same key and stage would hide it.
constexpr Command table[] = {
    // The keys of the open menu.
    {keyhome, anyshift, Where::openmenu, [](Game& g, int, int) { g.menuend(false); }, HelpLine::menu, Told::menus,
     "Home and End go to the first and the last entry."},
    {keyend, anyshift, Where::openmenu, [](Game& g, int, int) { g.menuend(true); }},
    {keyup, anyshift, Where::menukey, tomenu},
    {keydown, anyshift, Where::menukey, tomenu},
    {keyleft, anyshift, Where::menukey, tomenu},
    {keyright, anyshift, Where::menukey, tomenu},
    {keyminus, anyshift, Where::menukey, tomenu},
    {keyequals, anyshift, Where::menukey, tomenu},
    {keypadminus, anyshift, Where::menukey, tomenu},
    {keypadplus, anyshift, Where::menukey, tomenu},
    {keyR, anyshift, Where::menukey, tomenu, HelpLine::menu, Told::menus, "R reads the entry again."},
    {keydelete, anyshift, Where::menukey, tomenu},
    {keyescape, anyshift, Where::menukey, tomenu},
    {keyenter, anyshift, Where::menukey, tomenu},
    {keybackspace, anyshift, Where::menukey, tomenu},
    // The commands, in every menu and mode.
    {keyL, anyshift, Where::everywhere, [](Game& g, int, int) { g.openlog(); }, HelpLine::log, Told::always,
     "L opens the log box."},
    {keyN, anyshift, Where::everywhere, [](Game& g, int, int) { g.nexthero(); }, HelpLine::heroes, Told::board,
     "N selects the next hero."},
    {keyM, anyshift, Where::everywhere, [](Game& g, int, int) { g.mobcheck(); }},
    {keyE, 0, Where::everywhere, [](Game& g, int, int) { g.endturnreminder(); }},
    {keyE, shiftmask, Where::everywhere, [](Game& g, int, int) { g.endturnkey(); }, HelpLine::turn, Told::board,
     "Hold Shift and press E to end the turn."},
    {keyZ, anyshift, Where::everywhere, [](Game& g, int keycode, int) { g.listpeople(keycode); }, HelpLine::heroes,
     Told::board, "Z lists your heroes, X the enemies, C the furniture."},
    {keyX, anyshift, Where::everywhere, [](Game& g, int keycode, int) { g.listpeople(keycode); }},
    {keyC, anyshift, Where::everywhere, [](Game& g, int keycode, int) { g.listpeople(keycode); }},
    {keyV, anyshift, Where::everywhere, [](Game& g, int, int) { g.nextenemyhere(); }, HelpLine::enemies, Told::board,
     "V tells of the enemy under the cursor, M of the plans of the enemies on its tile."},
    {keypageup, anyshift, Where::everywhere, [](Game& g, int, int) { g.changerate(1); }, HelpLine::speech,
     Told::always, "Page Up and Page Down change the speech rate, Tab the speech channel."},
    {keypagedown, anyshift, Where::everywhere, [](Game& g, int, int) { g.changerate(-1); }},
    {keytab, anyshift, Where::everywhere, [](Game& g, int, int) { g.nextchannel(); }},
    {keyH, anyshift, Where::everywhere, [](Game& g, int, int) { g.heroreport(); }, HelpLine::reports, Told::board,
     "H tells how your heroes are."},
    {keyT, anyshift, Where::everywhere, [](Game& g, int, int) { g.missionreport(); }, HelpLine::reports, Told::board,
     "T tells where the mission stands."},
    {keyF, 0, Where::everywhere, [](Game& g, int, int) { g.findenemy(1); }, HelpLine::enemies, Told::board,
     "F finds the nearest enemy, Shift and F go back, G returns to the hero."},
    {keyF, shiftmask, Where::everywhere, [](Game& g, int, int) { g.findenemy(-1); }},
    {keyG, anyshift, Where::everywhere, [](Game& g, int, int) { g.gotohero(); }},
    {keyW, anyshift, Where::everywhere, [](Game& g, int, int) { g.optiontarget(); }, HelpLine::turn, Told::options,
     "W tells where the option's target stands, U its place in the list and its uses left."},
    {keyD, anyshift, Where::everywhere, [](Game& g, int, int) { g.dangerreport(); }, HelpLine::reports, Told::board,
     "D tells which guns aim where."},
    {keyS, anyshift, Where::everywhere, [](Game& g, int, int) { g.sonar(); }, HelpLine::reports, Told::board,
     "S sounds everyone on the board, then its edges."},
    {keyU, anyshift, Where::everywhere, [](Game& g, int, int) { g.listplace(); }, HelpLine::menu, Told::menus,
     "U tells its place in the menu."},
    {keyF7, anyshift, Where::everywhere, [](Game& g, int, int) { g.changesoundlevel(-1); }, HelpLine::sound,
     Told::always, "F7 and F8 make the sounds quieter and louder and say the level."},
    {keyF8, anyshift, Where::everywhere, [](Game& g, int, int) { g.changesoundlevel(1); }},
    {keyF9, anyshift, Where::everywhere, [](Game& g, int, int) { g.togglecues(); }, HelpLine::sound, Told::always,
     "F9 turns the cues off and on."},
};

}  // namespace

// A view of the static table, so it copies nothing and stays valid for the whole run. The rows of
// one help line need not be neighbours: Home, R and U all belong to HelpLine::menu, but U comes
// much later.
std::span<const Command> commands() { return table; }

// The pointer leads into the static table: the caller neither frees it nor has to copy the row.
const Command* findcommand(int keycode, int shift, Where where) {
    // The first fitting row wins. For F with shiftmask, the first F row wants exactly 0 and is
    // passed over, and the second one gives findenemy(-1).
    for (const Command& row : table)
        if (row.key == keycode && row.where == where && (row.shift == anyshift || row.shift == shift)) return &row;
    // Also reached for a key that has a row at another stage: keyhome looked up with
    // Where::everywhere ends here, because its row is for openmenu.
    return nullptr;
}
