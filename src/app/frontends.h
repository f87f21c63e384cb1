// The front ends a Linux build may have, as the program calls them: each is implemented in its own
// folder of src/platform/, or by a stand-in in src/platform/absent/ when the build leaves it out.
#pragma once

#include "platform/linux_parts.h"
