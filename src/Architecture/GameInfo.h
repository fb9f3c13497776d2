#pragma once
// The game's working name and version text.
namespace Game {
const char* WorkingName();
const char* VersionText();
}  // namespace Game
