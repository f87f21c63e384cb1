// What the program asks of the operating system: its own folder, a folder for the player's files,
// whether a folder can be written, and the signals a long run must survive. Each system's folder
// (posix/, win32/) implements these; every path is UTF-8.
#pragma once

#include <memory>
#include <string>

#include "contract/storage.h"

// The folder of the running program; the current folder when the system cannot say.
std::string executablefolder();
// The per-user folder for the game's files when the program folder cannot be written:
// $XDG_DATA_HOME/vantrel (~/.local/share/vantrel) or %APPDATA%\Vantrel. Empty when there is none.
// Not created here.
std::string userdatafolder();
// Whether the game may create and replace files in `folder`.
bool folderwritable(const std::string& folder);
// Files replaced so that they reach the disk before the old one is given up.
std::unique_ptr<Storage> makedurablestorage();
// Makes the signals that would end the program in the middle of a save harmless.
void preparesignals();
// Makes standard output and error carry exactly the bytes written (no CR added before LF).
void preparestandardstreams();
