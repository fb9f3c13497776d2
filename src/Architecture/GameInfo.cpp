/*
 * Returns string literals, valid for the whole run; callers must not free them.
 */
#include "Architecture/GameInfo.h"

namespace Game {
const char* WorkingName() { return "isles"; }
const char* VersionText() { return "0.1.0"; }
}  // namespace Game
