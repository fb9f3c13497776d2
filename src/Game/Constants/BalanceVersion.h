#pragma once
// The version of the balance configuration last downloaded, in the device preferences (-1 before the
// first). The balance loader writes it at start-up (`BalanceLoader::SetCachedVersion`); the balance
// system stamps each entity's design record with it. It lives here, below both, so that the game's
// systems read it without naming the start-up loaders.
#include "engine/prefs/Prefs.h"

namespace Game::Constants {

struct BalanceVersion {
    static constexpr const char* PrefsKey = "BALANCE_CONFIG_VERSION";

    static int Cached() { return Engine::Prefs::GetInt(PrefsKey, -1); }
    static void SetCached(int version) { Engine::Prefs::SetInt(PrefsKey, version); }
};

}  // namespace Game::Constants
