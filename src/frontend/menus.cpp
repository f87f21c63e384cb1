// The spoken menus: the walking rules they share, and the Main, Hideout and Options menus.
#include "contract/keycodes.h"
#include "frontend/menu_tables.h"
#include "frontend/menucodes.h"
#include "state/game_state.h"
#include "state/sides.h"

namespace {

constexpr int mainentries = 5, creationentries = 6, hideoutentries = 4;
constexpr int mainload = 4, mainexit = 5;

}  // namespace

// `temp` is the number of the menu's entries; `flock` 0 wraps around at the ends, 1 stops there.
void Game::cycleme(int KeyCode, int, int temp, int flock) {
    if (KeyCode == keyleft || KeyCode == keyup) {
        menupos = menupos - 1;
        playsound("/sounds/menu/arrows.wav");
    } else if (KeyCode == keyright || KeyCode == keydown) {
        menupos = menupos + 1;
        playsound("/sounds/menu/arrows.wav");
    }
    if (menupos == menuposlast) {
        menupos = temp;
    } else if (flock == 0) {
        if (menupos <= 0) menupos = temp;
        else if (menupos > temp) menupos = 1;
    } else {
        if (menupos <= 0) menupos = 1;
        else if (menupos > temp) menupos = temp;
    }
}

// The first or the last entry, reached and spoken as an arrow reaches it from a menu just opened.
void Game::menuend(bool last) {
    menupos = 0;
    menus(last ? keyup : keydown, 0);
}

int Game::menuentries() const {
    switch (menu) {
        case menumain: return mainentries;
        case menucreation: return creationentries;
        case menuoptions: return List2.count();
        case menuupgrade: return upgradeentrycount;
        case menuhideout: return hideoutentries;
        default: return 0;
    }
}

void Game::menus(int KeyCode, int Shift) {
    if (menu < menumain || menu > menuhideout) return;
    // Enter sounds in every menu.
    if (KeyCode == keyenter) playsound("/sounds/menu/enter.wav");
    // Enter on a menu just opened steps to its first entry instead of carrying anything out.
    if (menupos == 0 && KeyCode == keyenter) KeyCode = keyright;
    // Walking, with wrap-around; other keys on a fresh menu land on the last entry.
    cycleme(KeyCode, Shift, menuentries(), 0);
    // Escape goes to the last entry where that entry leaves the menu.
    if (KeyCode == keyescape && (menu == menumain || menu == menucreation || menu == menuupgrade)) menupos = menuentries();
    // The entry acts: Enter carries it out, any other key speaks it.
    switch (menu) {
        case menumain: mainmenu(KeyCode, Shift); break;
        case menucreation: creationmenu(KeyCode, Shift); break;
        case menuoptions: optionsmenu(KeyCode, Shift); break;
        case menuupgrade: upgrademenu(KeyCode, Shift); break;
        case menuhideout: hideoutmenu(KeyCode, Shift); break;
        default: break;
    }
}

void Game::mainmenu(int KeyCode, int) {
    const bool enter = KeyCode == keyenter;
    switch (menupos) {
        case 1:
            if (!enter) {
                sayit("Start new game");
                return;
            }
            sayit("Welcome to your hideout.");
            menu = menuhideout;
            menupos = 0;
            return;
        case 2:
            if (!enter) {
                sayit("Test mission where you control 2 established heroes against many foes.");
                return;
            }
            keepcampaign();  // the test mission writes its own heroes over the roster
            menu = menunone;
            menupos = 0;
            mission = 0;
            startusout();
            return;
        case 3:
            if (!enter) {
                sayit("About");
                return;
            }
            sayit("I'm just testing to see if players are able to make sense of this game's mechanics and controls.  "
                  "I've enjoyed playing it, but I've been relying on visual input and don't know how well it will "
                  "translate into audio.  The readme.txt file should have the controls for how to play.");
            return;
        case mainload:
            if (!enter) {
                sayit("Load saved game");
                return;
            }
            loadgame("game.sav");  // says what happened; opens the Hideout when the game is loaded
            return;
        case mainexit:
            if (!enter) {
                sayit("Exit the game");
                return;
            }
            sayit("Good bye.");
            hold(1);
            endprogram();
            return;
        default: return;
    }
}

void Game::hideoutmenu(int KeyCode, int Shift) {
    const bool enter = KeyCode == keyenter;
    const int s = menupos;
    if (s >= 1 && s <= 3) {
        MobRecord& m = Mob[s];
        if (m.aliance == sideheroes) {
            const int p = m.upgradepoints;
            if (!enter) {
                if (p == 0) sayit(m.name + " has no upgrade points to spend.");
                else if (p == 1) sayit(m.name + " has 1 upgrade point.  Press Enter to spend it.");
                else sayit(m.name + " has " + std::to_string(p) + " upgrade points.  Press Enter to spend them.");
                return;
            }
            if (p <= 0) {
                if (p == 0) sayit("No upgrade points to spend.");
                return;  // a debt of points opens nothing to spend
            }
            selected = s;
            showselected();
            menu = menuupgrade;
            menupos = 0;
            sayit("Spend your points.");
            return;
        }
        // A place that holds no vigilante is free: the test mission leaves its first enemy in place 3.
        if (m.aliance != sidenone) m = MobRecord{};
        // Later vigilantes join as the campaign goes on.
        const bool heldback = (s == 2 && mission < 2) || (s == 3 && mission < thirdvigilantemission);
        if (!enter) {
            static const char* const ordinal[] = {"", "first", "second", "third"};
            if (heldback)
                sayit(std::string("Before recruiting your ") + ordinal[s] +
                      " vigilante, you must complete more missions.");
            else
                sayit(std::string("Press Enter to recruit your ") + ordinal[s] + " vigilante.");
            return;
        }
        if (heldback) return;
        selected = s;
        creating = s;
        m.name = "PersonMan";
        bonus1 = bonus2 = bonus3 = 1;
        menu = menucreation;
        menupos = 0;
        sayit("Create your character");
        return;
    }
    if (s != 4) return;
    // After the last mission there is nothing left to begin.
    if (mission >= lastmission) {
        sayit("All missions are complete.");
        return;
    }
    if (!enter) {
        sayit("Begin mission " + std::to_string(mission + 1) + ".");
        return;
    }
    if (Mob[1].aliance == sidenone) {
        sayit("You must create a vigilante before you can proceede.");
        return;
    }
    if (Shift == 0) {
        sayit("Hold Shift and press Enter to begin the next mission.");
        return;
    }
    mission = mission + 1;
    menu = menunone;
    menupos = 0;
    startusout();
}

void Game::optionsmenu(int KeyCode, int) {
    if (List2.count() == 0) {
        sayit("No more options this turn.  Press N to cycle to another character, or press E to end your turn.");
        return;
    }
    const std::string option = List2.item(menupos - 1);
    if (KeyCode == keyenter) {
        sayit("");
        dooption(option);
        return;
    }
    sayit(option + optiondescription(option));
    // The option list shows the entry just spoken as its selected line, which the Do button carries out.
    List2.select(menupos - 1);
}
