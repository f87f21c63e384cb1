// Creating the Windows outside parts that the program hands to the game: voice, screen-reader link
// and sound device, each made in its file of src/platform/win32/.
#pragma once

#include "platform/win32/win32_parts.h"
