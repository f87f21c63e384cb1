// The back ends hand speech services well-formed UTF-8 with the game's own check.
#pragma once

#include "state/utf8text.h"
