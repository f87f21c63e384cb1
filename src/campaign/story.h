// Story text: the placeholders of the roster's names and pronouns and of "$S", and the pronouns.
#pragma once

#include <string>

#include "state/board_state.h"

// The text with "$A", "$B", "$C" (and their "HE", "HIM", "HIS" forms) replaced from roster slots
// 1 to 3 of the board and "$S" by `stext`.
std::string translate(const BoardState& board, const std::string& stext, std::string text);
std::string heorshe(int gender);
std::string himorher(int gender);
std::string hisorher(int gender);
