// The name of the new file that a save writes beside the old one before putting it in its place:
// a name of its own for every save of every running program, so that two saves of one file (two
// programs on one folder, or two threads) never write into the same new file.
#pragma once

#include <string>

// `path` + ".new-" + this run's number + "-" + the number of this save in the run.
std::string temporaryname(const std::string& path);
// The name the next save of `path` will take (for the tests that block it).
std::string nexttemporaryname(const std::string& path);
// Removes the new files that saves cut short by a crash left in `folder` beside the game's files.
// Only while this program holds the folder: another's save in progress would lose its new file.
void removeleftnewfiles(const std::string& folder);
