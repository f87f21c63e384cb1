// The game's side of the rules: the option list of a person, the message log, the list of a
// planner's plans, and the window's part of the rules' telling.
#include "rules/action_table.h"
#include "rules/dooption.h"
#include "rules/endturn.h"
#include "rules/enemy_review.h"
#include "rules/enemy_plans.h"
#include "campaign/story.h"
#include "speech/channels.h"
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

void Game::listenemyoptions(int t) {
    if (t < 1 || t >= tableslots) return;
    showplan(enemyplan(*this, t));
}

// The option list is cleared as well, as when the planner's options went through it.
void Game::showplan(const std::vector<std::string>& plan) {
    List3.clear();
    List2.clear();
    for (const std::string& entry : plan) List3.additem(entry);
}

void Game::enemyoption(const std::string& option) {
    std::vector<std::string> plan;
    planentries(*this, listmob, option, plan);
    for (const std::string& entry : plan) List3.additem(entry);
}

void Game::mobcheck() { ::mobcheck(*this, *this, *this); }

std::string Game::enemyapproach(int enemy) { return ::enemyapproach(*this, random, *this, enemy); }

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

void Game::endturn() { ::endturn(*this, random, *this); }

void Game::newlog() {
    listtext.clear();
    listcount = 0;
    List1.clear();
}

void Game::select(int hero) {
    if (hero != 0) selected = hero;
    showselected();
}

void Game::readlog() { sayit(listtext); }

void Game::showlog() {
    showbox(Summarylabel, true);
    setfocus(Focus::Summarylabel);
}

void Game::relist() { listoptions(0); }

void Game::drawboard() { drawscreen(); }

void Game::dooption(std::string option) { ::dooption(*this, *this, selected, std::move(option)); }

// The prompt is spoken first only where the voice speaks; the other channels read the dialog.
std::string Game::ask(const std::string& prompt, const std::string& title) {
    if (speechmode == channelvoice) sayit(prompt);
    return window.inputbox(prompt, title);
}

void Game::alert(const std::string& text) { window.msgbox(text, "Vantrel"); }

void Game::readnewest() { sayit(List1.item(0)); }
