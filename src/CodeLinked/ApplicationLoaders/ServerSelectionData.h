#pragma once
// The remembered save slot of the slot chooser, kept on the device under "DEFAULT_SERVER" (1 when
// absent).
#include "engine/prefs/Prefs.h"

namespace CodeLinked::ApplicationLoaders {

struct ServerSelectionData {
    static constexpr const char* Key = "DEFAULT_SERVER";
    static int DefaultServer() { return Engine::Prefs::GetInt(Key, 1); }
    static void SetDefaultServer(int value) { Engine::Prefs::SetInt(Key, value); }
};

}  // namespace CodeLinked::ApplicationLoaders
