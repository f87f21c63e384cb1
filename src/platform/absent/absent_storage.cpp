// Implements makedurablestorage where the system offers no flush: files are replaced plainly.
#include "platform/outside.h"

std::unique_ptr<Storage> makedurablestorage() { return nullptr; }
