// Language choice, lookups with their fallback to the key, the change event and the text components.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/ui/Dropdown.h"
#include "Systems/Localization/LocalizationController.h"
#include "Systems/Localization/LocalizationHelper.h"
#include "Systems/Localization/LocalizationText.h"
#include "Systems/Localization/LocalizationUIController.h"
#include "Systems/Localization/LocalizedTextUIModule.h"
#include "LocalizationTestSupport.h"

using namespace Systems::Localization;

namespace {

class LocalizationTest : public Testing::LocalizationFixture {
protected:
    // Adding the component does not yet choose a language. That happens in the first frame, which
    // leaves a test room to set DefaultCulture in between.
    LocalizationController* AddController() {
        return Engine::SceneObject::Create("Localization")->AddComponent<LocalizationController>();
    }
};

TEST_F(LocalizationTest, StartLanguageChoice) {
    struct Case {
        std::string stored, device, defaultCulture, expected;
    };
    // The fixture's tables cover en-GB, de-DE, ru-RU and ko, so fr-FR counts as unsupported. The
    // order of preference is the stored code, then a supported device language, then the default.
    const Case cases[] = {
        {"", "fr-FR", "en-GB", "en-GB"},       // unsupported device language: the default
        {"", "fr-FR", "ru-RU", "ru-RU"},       // ... or the scene's default
        {"", "de-DE", "en-GB", "de-DE"},       // supported device language
        {"ru-RU", "de-DE", "en-GB", "ru-RU"},  // the stored choice wins
    };
    for (const auto& c : cases) {
        // The start choice writes its result to the preferences. Without this wipe the en-GB
        // stored by the first row would win in the second, which expects ru-RU.
        Engine::Prefs::DeleteAll();
        // An empty string in the table means that no key is stored at all, not that an empty value
        // is.
        if (!c.stored.empty()) Engine::Prefs::SetString("Language", c.stored);
        languages->SetDeviceLanguageCode(c.device);
        // Takes back the language the previous row loaded. It runs before the listener is added,
        // so only the controller's own raise can end up in the list.
        languages->ChangeLanguage("en-GB");
        std::vector<std::string> raised;
        auto token =
            LocalizationController::OnLocalizationChanged.Add([&](const std::string& l) { raised.push_back(l); });

        auto* controller = AddController();
        // Has to be set before the frame below, because the start choice reads it there.
        controller->DefaultCulture = c.defaultCulture;
        Frame();  // first frame: the start choice

        EXPECT_EQ(Engine::Prefs::GetString("Language"), c.expected) << c.device;
        EXPECT_EQ(languages->CurrentLanguageCode(), c.expected);
        // Exactly one raise is expected, also in the first row, where en-GB is loaded already and
        // the choice changes nothing.
        EXPECT_EQ(raised, std::vector<std::string>{c.expected});
        // The event is static and the lambda holds a reference to this iteration's vector, so a
        // listener left behind would write to a dead object in the next row.
        LocalizationController::OnLocalizationChanged.Remove(token);
        runtime->DestroyImmediate(controller->Owner());
    }
}

TEST_F(LocalizationTest, SetLocaleOfTheLoadedLanguageStillStoresAndRaises) {
    auto* controller = AddController();
    int raised = 0;
    auto token = LocalizationController::OnLocalizationChanged.Add([&](const std::string&) { ++raised; });
    // The fixture has loaded en-GB and no frame has run, so both the stored value and the raise
    // come from this call alone.
    controller->SetLocale("en-GB");
    EXPECT_EQ(Engine::Prefs::GetString("Language"), "en-GB");
    EXPECT_EQ(raised, 1);
    controller->SetLocale("de-DE");
    EXPECT_EQ(languages->CurrentLanguageCode(), "de-DE");
    EXPECT_EQ(raised, 2);
    LocalizationController::OnLocalizationChanged.Remove(token);
}

TEST_F(LocalizationTest, LookupsFallBackToTheKey) {
    languages->ChangeLanguage("de-DE");
    // The helper puts the category in front: "Stone" is looked up as "Item.Stone" and gives
    // "Stein". On a failed lookup it returns the bare name, whereas GetValue further down returns
    // the full key it was given.
    EXPECT_EQ(LocalizationHelper::GetItemName("Stone"), "Stein");
    EXPECT_EQ(LocalizationHelper::GetItemName("Rock"), "Rock");  // no category prefix
    // Item.Empty is in the German table with an empty text. That counts as a failed lookup, so the
    // name is shown instead of a blank.
    EXPECT_EQ(LocalizationHelper::GetItemName("Empty"), "Empty");
    EXPECT_EQ(LocalizationHelper::GetTip("Inventory is full!"), "Inventar voll!");
    EXPECT_EQ(LocalizationController::GetValue("Item.Rock"), "Item.Rock");
    EXPECT_EQ(LocalizationController::GetValue("Item.Wood"), "Holz");

    // Starts with a visible leftover to show that a failed lookup clears the output instead of
    // leaving it untouched.
    std::string value = "stale";
    EXPECT_FALSE(LocalizationController::TryGetValue("Item.Empty", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(LocalizationController::TryGetValue("Item.Wood", value));
    EXPECT_EQ(value, "Holz");

    // Destroys the manager, so the lookups below run with no current one and still have to give
    // their fallbacks. The fixture's destructor copes with the pointer being empty already.
    languages.reset();  // no manager at all
    EXPECT_EQ(LocalizationHelper::GetItemName("Stone"), "Stone");
    EXPECT_EQ(LocalizationController::GetValue("Item.Stone"), "Item.Stone");
    value = "stale";
    EXPECT_FALSE(LocalizationController::TryGetValue("Item.Stone", value));
    EXPECT_EQ(value, "");
}

TEST_F(LocalizationTest, HieroglyphLanguagesMatchExactly) {
    EXPECT_FALSE(LocalizationController::IsHieroglyphLanguageActive());  // no controller
    AddController();
    // The code is compared as a whole, not by prefix: "ko" matches and "ko-KR" does not.
    const std::pair<const char*, bool> cases[] = {{"zh-TW", false}, {"ko-KR", false}, {"ko", true}, {"ja-JP", true}};
    for (auto [code, expected] : cases) {
        // Only the preference changes here, not the manager's language, so the answer comes from
        // the stored code and is worked out anew on each call.
        Engine::Prefs::SetString("Language", code);
        EXPECT_EQ(LocalizationController::IsHieroglyphLanguageActive(), expected) << code;
    }
}

TEST_F(LocalizationTest, LocalizedTextModuleKeepsTheLastElementAsItsKey) {
    auto* root = Engine::SceneObject::Create("Label");
    auto* label = root->AddComponent<Engine::Text>();
    auto* module = root->AddComponent<LocalizedTextUIModule>();
    // The label is wired by hand, and category is the prefix for each element: "Stone" becomes
    // "Item.Stone".
    module->_text = label;
    module->category = "Item.";
    module->SetFormat("{0} + {1}");
    languages->ChangeLanguage("de-DE");

    std::vector<std::string> texts{"Stone", "Wood"};
    // Each element is translated within the caller's vector and then put into the format, giving
    // "Stein + Holz". What the module remembers is the last key before translation, "Wood" and not
    // "Holz".
    module->SetText(texts);
    EXPECT_EQ(label->GetText(), "Stein + Holz");
    EXPECT_EQ(texts, (std::vector<std::string>{"Stein", "Holz"}));  // changed in place
    EXPECT_EQ(module->localizationKey, "Wood");

    // A refresh has one remembered key to fill in, so the format is cut to a single slot first.
    // The Russian table has no Item.Wood, hence the label falls back to "Wood".
    module->SetFormat("{0}");
    languages->ChangeLanguage("ru-RU");  // the refresh shows only the remembered key
    EXPECT_EQ(label->GetText(), "Wood");
    EXPECT_EQ(module->_currentLanguageCode, "ru-RU");
}

TEST_F(LocalizationTest, LocalizationTextFollowsChangesAndRetriesAnEmptyKey) {
    auto* root = Engine::SceneObject::Create("Caption");
    // Kept inactive while it is put together, so that the component is first enabled with its
    // label, category and key in place.
    root->SetActive(false);
    auto* label = root->AddComponent<Engine::Text>();
    label->SetText("old");
    auto* text = root->AddComponent<LocalizationText>();
    text->_label = label;
    text->_localizationCategory = "Item.";
    text->_localizationKey = "";
    root->SetActive(true);
    EXPECT_EQ(label->GetText(), "");  // the empty key itself
    // A failed first lookup leaves the language code empty, so the component does not count itself
    // as up to date and can try again later.
    EXPECT_EQ(text->currentLanguageCode, "");

    text->SetData("Item.", "Stone");
    // The English table has no Item.Stone, so this is the fallback to the key. The German table
    // then gives "Stein".
    EXPECT_EQ(label->GetText(), "Stone");
    languages->ChangeLanguage("de-DE");
    EXPECT_EQ(label->GetText(), "Stein");
    EXPECT_EQ(text->currentLanguageCode, "de-DE");

    root->SetActive(false);
    languages->ChangeLanguage("ru-RU");
    EXPECT_EQ(label->GetText(), "Stein");  // not listening while disabled
    // Enabling again has to catch up with the change missed meanwhile: the text was last drawn for
    // de-DE and the language is now ru-RU.
    root->SetActive(true);
    EXPECT_EQ(label->GetText(), "Kamen");
}

TEST_F(LocalizationTest, ChooserSetsTheChosenLanguage) {
    auto* controller = AddController();
    auto* root = Engine::SceneObject::Create("Chooser");
    root->SetActive(false);
    auto* dd = root->AddComponent<Engine::Dropdown>();
    // The option texts are the language codes themselves, and their order gives the indices
    // checked below: 0 is en-GB, 1 is de-DE, 2 is ru-RU.
    dd->AddOptions(std::vector<std::string>{"en-GB", "de-DE", "ru-RU"});
    auto* chooser = root->AddComponent<LocalizationUIController>();
    chooser->Reset();
    root->SetActive(true);
    EXPECT_EQ(dd->Value(), 0);

    // Choosing an option drives the controller, and the SetLocale call below goes the other way
    // and moves the dropdown. Both directions must settle without undoing each other.
    dd->SetValue(2);
    EXPECT_EQ(languages->CurrentLanguageCode(), "ru-RU");
    EXPECT_EQ(controller->CurrentLocale(), "ru-RU");
    controller->SetLocale("de-DE");
    EXPECT_EQ(dd->Value(), 1);
}

TEST(LanguageManagerTest, LoadsThePackagedTables) {
    Platform::LanguageManager manager;
    // Reads the tables shipped in the assets folder instead of the fixture's, which is why the
    // German tip below is worded differently from the one in the lookup test.
    ASSERT_TRUE(manager.LoadFolder(Engine::Paths::Join(Engine::Paths::AssetsFolder(), "Localization")));
    // Nothing has called ChangeLanguage yet, so loading a folder selects a language by itself.
    EXPECT_EQ(manager.CurrentLanguageCode(), "en-GB");
    ASSERT_GE(manager.SupportedLanguages().size(), 2u);
    ASSERT_TRUE(manager.ChangeLanguage("de-DE"));
    EXPECT_EQ(manager.GetText("Tips.Inventory is full!").value_or(""), "Das Inventar ist voll!");
    EXPECT_FALSE(manager.GetText("Tips.No such tip").has_value());
    // A refused change returns false and keeps the language that was loaded, as the next check
    // shows.
    EXPECT_FALSE(manager.ChangeLanguage("xx-XX"));
    EXPECT_EQ(manager.CurrentLanguageCode(), "de-DE");
}

// A malformed entry of the list is skipped with a line; the others still load.
TEST(LanguageManagerTest, AMalformedListEntryIsSkipped) {
    Testing::LogCapture log;
    Testing::TempDir folder;
    // Five entries, of which two load. "a" has a number as its name, "c" has no file and 7 is not
    // an object, while "b" shows that a missing name alone is accepted.
    std::ofstream(folder.Path() / "Languages.json")
        << R"([{"code":"a","file":"t.json","name":1},{"code":"b","file":"t.json"},{"code":"c"},7,)"
        << R"({"code":"d","file":"t.json","name":"D"}])";
    // Both loaded entries share this table. The number under "n" is left out without costing the
    // text under "k".
    std::ofstream(folder.Path() / "t.json") << R"({"texts":{"k":"v","n":3}})";
    Platform::LanguageManager manager;
    ASSERT_TRUE(manager.LoadFolder(folder.Str()));
    ASSERT_EQ(manager.SupportedLanguages().size(), 2u);
    // Skipped entries leave no gaps: "b" moves up to index 0 and "d" to index 1.
    EXPECT_EQ(manager.SupportedLanguages()[0].code, "b");
    EXPECT_EQ(manager.SupportedLanguages()[1].englishName, "D");
    EXPECT_EQ(manager.GetText("k").value_or(""), "v");
    EXPECT_FALSE(manager.GetText("n").has_value());
    // One line for each of "a", "c" and 7. The bad value inside the table is not a list entry and
    // adds nothing to this count.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[LanguageManager] Skipping a malformed language entry"), 3);
}

TEST(LanguageManagerTest, AMissingFolderIsReported) {
    // Has to exist before the load, or the error line would go by unseen.
    Testing::LogCapture log;
    Platform::LanguageManager manager;
    EXPECT_FALSE(manager.LoadFolder("/nonexistent/Localization"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[LanguageManager] Cannot read"));
    EXPECT_TRUE(manager.SupportedLanguages().empty());
}

}  // namespace
