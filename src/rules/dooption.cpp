// Carrying out a hero's option: its direction, the board's edge, the rows that act on it, the finish.
#include <algorithm>
#include <cctype>

#include "rules/action_table.h"
#include "rules/board_queries.h"
#include "rules/compass.h"
#include "rules/dooption.h"
#include "rules/wounds.h"

namespace {

// Takes the selected hero's option from its text to its effect. A direction is asked for where one
// is needed and added to the text, steps off the board are refused, and the text is then shown to
// the families in turn. The flag `finish` carries their answer: once one returns false the later
// ones are skipped and so is the closing refresh. Cancelling happens before any family runs, so it
// costs the hero nothing.
const std::string directionprompt = "Enter N S E W to choose your direction, or leave blank to cancel.";

// The direction word an answer to the prompt stands for; empty for any other answer.
std::string directionword(std::string answer) {
    for (char& c : answer) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const compass::Heading& h : compass::headings)
        if (answer.size() == 1 && answer[0] == h.word[0]) return " " + std::string(h.word);
    return "";
}

bool asksdirection(const HeroAction& row, const std::string& option) {
    return row.direction != Direction::none && (row.match == Match::direction ? option == row.word : matches(row, option));
}

// The step the option names would take the hero beyond the board's edge.
bool beyondedge(const HeroAction& row, const std::string& option, const MobRecord& hero, const BoardState& board) {
    if (row.direction != Direction::onboard) return false;
    for (const compass::Heading& h : compass::headings) {
        if (option != std::string(row.word) + " " + std::string(h.word)) continue;
        if ((h.db < 0 && hero.b <= 1) || (h.db > 0 && hero.b >= board.maxb) || (h.da > 0 && hero.a >= board.maxa) ||
            (h.da < 0 && hero.a <= 1))
            return true;
    }
    return false;
}

}  // namespace

void dooption(BoardState& board, Narrator& narrator, int hero, std::string option) {
    if (hero < 1 || hero >= tableslots) return;
    const auto rows = heroactions();

    if (std::any_of(rows.begin(), rows.end(), [&](const HeroAction& row) { return asksdirection(row, option); })) {
        const std::string answer = narrator.ask(directionprompt, "Choose direction");
        if (answer.empty()) {
            narrator.say("Canceled.");
            return;
        }
        const std::string direction = directionword(answer);
        if (direction.empty()) {
            narrator.alert("Canceled");
            return;
        }
        option += direction;
    }

    // Moves that would leave the board are refused; throws land back on it instead. A hero beyond an
    // edge (a place no mission set) may step back toward the board, never further out.
    for (const HeroAction& row : rows) {
        if (beyondedge(row, option, board.Mob[hero], board)) {
            narrator.alert("Canceled");
            return;
        }
    }

    const auto before = healths(board);
    const bool finish = perform(board, narrator, hero, option);
    cuewounds(board, narrator, before);
    if (!finish) return;

    for (int s = 1; s <= board.mobcount && s < tableslots; s++) {
        if (board.Mob[s].health > 0) engagedcheck(board, s);
    }
    narrator.readnewest();
    narrator.drawboard();
    narrator.relist();
}
