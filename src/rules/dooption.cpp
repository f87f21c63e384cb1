// Carrying out a hero's option: its direction, the board's edge, the family it names, the finish.
#include <cctype>

#include "speech/channels.h"
#include "rules/tags.h"
#include "rules/board_queries.h"
#include "state/game_state.h"

using tags::startswith;

namespace {

const std::string directionprompt = "Enter N S E W to choose your direction, or leave blank to cancel.";

bool oneof(const std::string& text, const std::string& word) {
    return text == word + " North" || text == word + " South" || text == word + " West" || text == word + " East";
}

}  // namespace

void Game::dooption(std::string templist2) {
    if (selected < 1 || selected >= tableslots) return;

    if (templist2 == "Move" || templist2 == "Dive" || templist2 == "Hook" || startswith(templist2, "Throw ")) {
        if (speechmode == channelsapi) sayit(directionprompt);
        std::string answer = window.inputbox(directionprompt, "Choose direction");
        if (answer.empty()) {
            sayit("Canceled.");
            return;
        }
        for (char& c : answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (answer == "N") {
            templist2 += " North";
        } else if (answer == "S") {
            templist2 += " South";
        } else if (answer == "E") {
            templist2 += " East";
        } else if (answer == "W") {
            templist2 += " West";
        } else {
            window.msgbox("Canceled", "Vantrel");
            return;
        }
    }

    // Moves that would leave the board are refused; throws land back on it instead. A hero beyond an
    // edge (a place no mission set) may step back toward the board, never further out.
    const MobRecord& hero = Mob[selected];
    for (const char* word : {"Move", "Dive", "Hook"}) {
        const std::string w = word;
        if ((templist2 == w + " North" && hero.b <= 1) || (templist2 == w + " South" && hero.b >= maxb) ||
            (templist2 == w + " East" && hero.a >= maxa) || (templist2 == w + " West" && hero.a <= 1)) {
            window.msgbox("Canceled", "Vantrel");
            return;
        }
    }

    // The families in their fixed order; at most one matches an offered option.
    const std::string& t = templist2;
    bool finish = true;
    const auto before = healths();
    if (oneof(t, "Move")) domove(t);
    if (t == "Don't target anyone") dostopfighting();
    if (finish && startswith(t, "Combo ")) finish = docombo(t);
    if (finish && startswith(t, "Heal ")) finish = doheal(t);
    if (finish && t == "Second wind") finish = dosecondwind();
    if (finish && t == "Shield") finish = doshield();
    if (finish && startswith(t, "Grapnel ")) finish = dograpnel(t);
    if (finish && t == "Flip table") finish = doflip();
    if (finish && startswith(t, "Blast ")) finish = doblast(t);
    if (finish && startswith(t, "Bolas ")) finish = dobolas(t);
    if (finish && startswith(t, "Net ")) finish = donet(t);
    if (finish && startswith(t, "Pin ")) finish = dopin(t);
    if (finish && t == "Smoke bombs") finish = dosmoke();
    if (finish && startswith(t, "Headbutt ")) finish = doheadbutt(t);
    if (finish && startswith(t, "Throw ")) finish = dothrowperson(t);
    if (finish && startswith(t, "Throw table")) finish = dothrowtable(t);
    if (finish && startswith(t, "Kick ")) finish = dokick(t);
    if (finish && startswith(t, "Target ")) dotarget(t);
    if (finish && startswith(t, "Dust ")) finish = dodust(t);
    if (finish && oneof(t, "Dive")) dodive(t);
    if (finish && oneof(t, "Hook")) dohook(t);
    if (finish && oneof(t, "Throw chair")) finish = dothrowchair(t);
    cuewounds(before);
    if (!finish) return;

    for (int s = 1; s <= mobcount && s < tableslots; s++) {
        if (Mob[s].health > 0) engagedcheck(*this, s);
    }
    sayit(List1.item(0));
    drawscreen();
    listoptions();
}
