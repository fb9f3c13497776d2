/*
 * Swaps in another preference store and registers four languages before each test body runs, then
 * undoes both in the destructor. The tables are uneven, which lets a test tell a translation from
 * a fallback: Item.Stone has German and Russian text but no English one, Item.Empty exists with an
 * empty text, and Korean has no texts at all. Tests start in en-GB and may destroy the manager
 * themselves.
 */
#pragma once
// A headless engine with a fresh preference store and a language manager holding small tables.
#include <memory>

#include "engine/prefs/Prefs.h"
#include "platform/Localization/LanguageManager.h"
#include "support/EngineFixture.h"

namespace Testing {

class LocalizationFixture : public EngineFixture {
protected:
    LocalizationFixture() {
        // SetStore hands back the store it replaces; it is kept so that the destructor can
        // reinstate it.
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        languages = std::make_unique<Platform::LanguageManager>();
        languages->AddLanguage({"en-GB", "English"}, {{"Dialog.Ok", "Ok"}, {"Item.Empty", ""}});
        languages->AddLanguage({"de-DE", "German"}, {{"Item.Stone", "Stein"},
                                                     {"Item.Wood", "Holz"},
                                                     {"Item.Empty", ""},
                                                     {"Dialog.Ok", "OK"},
                                                     {"Dialog.Close", "Schliessen"},
                                                     {"Dialog.Not enough money!", "Nicht genug Geld!"},
                                                     {"Tips.Inventory is full!", "Inventar voll!"}});
        languages->AddLanguage({"ru-RU", "Russian"}, {{"Item.Stone", "Kamen"}});
        languages->AddLanguage({"ko", "Korean"}, {});
        languages->ChangeLanguage("en-GB");
    }
    ~LocalizationFixture() override {
        languages.reset();
        Engine::Prefs::SetStore(previousPrefs);
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::unique_ptr<Platform::LanguageManager> languages;
};

}  // namespace Testing
