// Creating the Linux outside parts that the program hands to the game: voice, screen-reader link and
// sound device, each made in its folder of src/platform/ or by a stand-in in src/platform/absent/.
#pragma once

#include "platform/linux_parts.h"
