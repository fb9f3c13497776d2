/*
 * Checks how a player's shown name is put together from stored preferences and a six-digit id,
 * which typed names are accepted, and how the input field and the model keep in step. The fixture
 * swaps the preferences store and resets the player data on both sides of a test, because both are
 * static state that one test would otherwise hand to the next. Ids come from the random generator,
 * so tests that expect a given id script the draw before anything asks for a name. The field test
 * follows the whole path: text in the field, Check, the model, its update event and back to the
 * field.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Services/ConcreteServices/PlayerData/PlayerDataManager.h"
#include "Services/ConcreteServices/PlayerData/PlayerNameModel.h"
#include "Services/ConcreteServices/PlayerData/PlayerNameUIController.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/random/Random.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices::PlayerData;

class PlayerNameTest : public Testing::EngineFixture {
protected:
    PlayerNameTest() {
        // SetStore returns the store that was in use; it is kept so that the destructor can put it
        // back.
        previousStore = Engine::Prefs::SetStore(nullptr);
        PlayerDataManager::ResetPlayerData();
    }
    ~PlayerNameTest() override {
        // Scripted draws are static as well and could answer the next test's random calls if left
        // behind.
        Engine::Random::ClearScript();
        PlayerDataManager::ResetPlayerData();
        Engine::Prefs::SetStore(previousStore);
    }
    std::shared_ptr<Engine::PrefsStore> previousStore;
};

TEST_F(PlayerNameTest, FirstStartMakesOneSixDigitIdThatStays) {
    std::string name = PlayerNameModel::Name();
    EXPECT_TRUE(std::regex_match(name, std::regex("Survivor_[1-9][0-9]{5}"))) << name;
    std::string id = PlayerNameModel::PlayerId();
    EXPECT_EQ(Engine::Prefs::GetString("PLAYER_ID_KEY"), id);
    // A fresh draw would now give 123456, so an unchanged id shows that the stored one is used.
    Engine::Random::ScriptInts({123456});
    EXPECT_EQ(PlayerNameModel::PlayerId(), id) << "the id is made once";
    EXPECT_EQ(PlayerNameModel::Name(), name);
}

TEST_F(PlayerNameTest, IdRangeEndsBelow999999) {
    // Draws outside the range come out as its nearest end: 2000000 gives 999998, because 999999
    // itself is excluded, and 0 gives 100000.
    for (auto [drawn, expected] : {std::pair{2000000, "999998"}, std::pair{0, "100000"}}) {
        // Without this the second round would read back the id stored by the first, and its
        // scripted draw would not count.
        Engine::Prefs::DeleteKey("PLAYER_ID_KEY");
        Engine::Random::ScriptInts({drawn});
        EXPECT_EQ(PlayerNameModel::PlayerId(), expected);
    }
}

TEST_F(PlayerNameTest, CustomNameThenFallbacks) {
    // Scripted before the component exists, since adding it already makes the id and stores a name
    // built from it.
    Engine::Random::ScriptInts({424242});
    auto* model = Engine::SceneObject::Create("Name")->AddComponent<PlayerNameModel>();
    // Enabling took the local record, named after the name at that moment, as the automatic name.
    EXPECT_EQ(Engine::Prefs::GetString("PLAYER_NAME"), "Survivor_424242");

    std::vector<std::string> updates;
    model->OnNameUpdated.Add([&](const std::string& n) { updates.push_back(n); });
    model->SetName("Bob");
    EXPECT_EQ(PlayerNameModel::Name(), "Bob_424242");
    EXPECT_EQ(model->GetName(), "Bob_424242");

    model->SetName("");
    EXPECT_FALSE(PlayerNameModel::IsCustomNameInitialized()) << "an empty name deletes the key";
    EXPECT_EQ(PlayerNameModel::Name(), "Survivor_424242") << "falls back to PLAYER_NAME";

    // This write and the delete below go straight to the store, so they change what Name() returns
    // but raise no OnNameUpdated; the list checked at the end holds just the results of the two
    // SetName calls.
    Engine::Prefs::SetString("PLAYER_NAME", "Remote");
    EXPECT_EQ(PlayerNameModel::Name(), "Remote");
    Engine::Prefs::DeleteKey("PLAYER_NAME");
    EXPECT_EQ(PlayerNameModel::AutomaticName(), "_424242") << "custom name (empty) + \"_\" + id";
    EXPECT_EQ(PlayerNameModel::Name(), "Survivor_424242");
    EXPECT_EQ(updates, (std::vector<std::string>{"Bob_424242", "Survivor_424242"}));
}

TEST_F(PlayerNameTest, NameRules) {
    struct Case {
        const char* text;
        const char* message;  // empty: accepted
        // Compared only for accepted texts, so rejected cases leave it empty.
        const char* saved;
    };
    const Case cases[] = {
        {"Abcdefghijkl", "", "Abcdefghijkl"},             // 12 letters
        {"Abcdefghijklm", "MAX 12 CHARACTERS", ""},       // 13 letters
        {"Bob Smith", "LETTERS AND DIGITS", ""},          // a blank between two words
        {"Bob Smith Jones Wu", "MAX 12 CHARACTERS", ""},  // the length rule comes first
        {"R2D2", "", "R2D2"},
        {"Bob!", "LETTERS AND DIGITS", ""},
        {"J\xC3\xBCrgen", "", "J\xC3\xBCrgen"},  // accented letters are letters
        // the scripts of every language the game ships, counted in code points
        {"Иван", "", "Иван"},
        {"Νίκος", "", "Νίκος"},
        {"张伟", "", "张伟"},
        {"さくら", "", "さくら"},
        {"サクラ", "", "サクラ"},
        {"ユーザー１２", "", "ユーザー１２"},  // the long-vowel mark, full-width digits
        {"김민준", "", "김민준"},
        {"สมชาย", "", "สมชาย"},
        {"น้ำใจ", "", "น้ำใจ"},                                          // Thai vowel and tone marks
        {"王小明王小明王小明王小明", "", "王小明王小明王小明王小明"},  // 12 ideographs (36 bytes)
        {"王小明王小明王小明王小明王", "MAX 12 CHARACTERS", ""},
        {"张伟！", "LETTERS AND DIGITS", ""},  // full-width punctuation
        {"さくら・サクラ", "LETTERS AND DIGITS", ""},
        {"Bad\xFF", "LETTERS AND DIGITS", ""},       // broken text
        {"\xC0\xAF", "LETTERS AND DIGITS", ""},      // an overlong form
        {"\xED\xA0\x80", "LETTERS AND DIGITS", ""},  // a surrogate
        {"Ab\xE4\xB8", "LETTERS AND DIGITS", ""},    // cut short
    };
    for (const Case& c : cases) {
        std::string candidate;
        EXPECT_EQ(PlayerNameUIController::Validate(c.text, candidate), c.message) << c.text;
        if (!*c.message) {
            EXPECT_EQ(candidate, c.saved);
        }
    }
}

TEST_F(PlayerNameTest, FieldShowsMessagesAndSavesOnlyGoodNames) {
    Engine::Random::ScriptInts({500000});
    auto* obj = Engine::SceneObject::Create("NameUI");
    // The object stays inactive while its parts are added, so the controller is enabled only once
    // model and inputField are set; enabling is what fills the field with the current name.
    obj->SetActive(false);
    auto* model = obj->AddComponent<PlayerNameModel>();
    auto* field = obj->AddComponent<Engine::InputField>();
    auto* ui = obj->AddComponent<PlayerNameUIController>();
    ui->model = model;
    ui->inputField = field;
    obj->SetActive(true);
    EXPECT_EQ(field->GetText(), "Survivor_500000");

    field->SetText("Bob Smith");
    ui->Check(field);
    // The message replaces the typed text in the field itself, and the rejected name is not
    // stored.
    EXPECT_EQ(field->GetText(), "LETTERS AND DIGITS");
    EXPECT_FALSE(PlayerNameModel::IsCustomNameInitialized());

    field->SetText("Bob");
    ui->Check(field);
    EXPECT_EQ(PlayerNameModel::CustomName(), "Bob");
    EXPECT_EQ(field->GetText(), "Bob_500000") << "the field follows the model's updates";

    obj->SetActive(false);
    model->SetName("Ann");
    EXPECT_EQ(field->GetText(), "Bob_500000") << "a disabled field no longer listens";
}
