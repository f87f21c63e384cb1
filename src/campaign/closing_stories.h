// The closing stories told after a won mission, paragraph by paragraph.
#pragma once

#include <string>
#include <vector>

// The paragraphs of the closing story of mission 0, 1 or 2, placeholders unreplaced; empty otherwise.
const std::vector<std::string>& closingparagraphs(int mission);
