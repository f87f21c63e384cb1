// The option list of a person and the message log.
#include "rules/action_table.h"
#include "campaign/story.h"
#include "state/game_state.h"

void Game::listoptions(int person) {
    if (person == 0) person = selected;
    List2.clear();
    struct ToList : OptionSink {
        Game& game;
        explicit ToList(Game& g) : game(g) {}
        void add(std::string option) override { game.list2additem(option); }
    } tolist(*this);
    heroptions(*this, person, tolist);
}

void Game::list2additem(const std::string& option) {
    if (listmob == 0) {
        List2.additem(option);
    } else {
        enemyoption(option);
    }
}

void Game::list1additem(const std::string& text) {
    std::string line = translate(*this, stext, text);
    const size_t first = line.find_first_not_of(' ');
    line = first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(' ') - first + 1);

    Summarylabel.text.addtop(line);
    List1.inserttop(line);
    listtext += "  " + line;
    listcount = listcount + 1;
    sayit("");
    window.doevents();
}

void Game::log(const std::string& line) { list1additem(line); }

void Game::say(const std::string& text) { sayit(text); }
