// What the program asks of the operating system: its own folder, a folder for the player's files,
// whether a folder can be written, a hold on that folder for one program at a time, and the signals
// a long run must survive. Each system's folder (posix/, win32/) implements these; every path is
// UTF-8.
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
// A hold on a data folder for as long as it lives; the system lets go when the program ends,
// however it ends.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};
enum class FolderClaim {
    ours,         // `held` keeps it
    taken,        // another running program holds the folder
    unavailable,  // no hold can be made there (a folder that cannot be written): the program runs unguarded
};
// Claims `folder` through its file "vantrel.lock", so that two programs never play from one folder.
FolderClaim claimfolder(const std::string& folder, std::unique_ptr<FolderLock>& held);
// Makes the signals that would end the program in the middle of a save harmless.
void preparesignals();
// Makes standard output and error carry exactly the bytes written (no CR added before LF).
void preparestandardstreams();
