// The item log over scripted game time: lines from pickups, dropped items, broken equipment and
// level-ups, the merge of a live line by its first argument, the expiry, and the HUD list that shows
// them (newest at the bottom, a merged line moved to the top, the localized arguments).
#include <gtest/gtest.h>

#include "../Storage/StorageFixture.h"
#include "Game/Character/Player/PlayerLevelManager.h"
#include "Game/Constants/BalanceConverter.h"
#include "Game/Drop/DropManager.h"
#include "Game/UI/ItemsLogUIController.h"
#include "Game/UI/LogController.h"
#include "engine/prefs/Prefs.h"
#include "engine/scenes/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Localization/LanguageManager.h"

using namespace StorageTests;
using Game::UI::LogController;
using Game::UI::LogEntity;

namespace {

// Sets up the log controller and the list that shows its entries. Tests raise the game's static
// events, the controller turns them into entries or merges them, and the list's views follow once
// a frame has run. Entries can be checked right after an event, shown lines after Frame.
class ItemLogTest : public StorageFixture {
protected:
    ItemLogTest() : StorageFixture(true) {
        // SetStore hands back the store that was in use, which the destructor puts in place again.
        previousPrefs = Engine::Prefs::SetStore(nullptr);
        languages = std::make_unique<Platform::LanguageManager>();
        // The translation key is built from the name the balance data gives the axe, so the entry
        // matches whatever that name is.
        const std::string axe = Game::Constants::BalanceConverter::ToName(kAxe).value_or("Axe");
        // Stone and the level-up text have no entry here. The expected lines show them
        // untranslated, as "Item11000002" and "New level reached!".
        languages->AddLanguage({"de-DE", "German"}, {{"Item.Item11000001", "Holz"},
                                                     {"Item." + axe, "Axt"},
                                                     {"Tips.dropped.", "fallen gelassen."},
                                                     {"Tips.broken.", "kaputt."}});
        languages->ChangeLanguage("de-DE");
        {
            Engine::Runtime::Batch batch(*runtime);
            auto* host = Engine::SceneObject::Create("ItemLogController");
            log = host->AddComponent<LogController>();
            host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>()->_controllers = {
                Engine::Ref<Engine::Component>(log)};
            auto* list = Engine::SceneObject::Create("ItemLog");
            auto* line = Engine::CreateChild(*list, "LogLine");
            Engine::CreateChild(*line, "Icon")->AddComponent<Engine::Image>();
            Engine::CreateChild(*line, "Text")->AddComponent<Engine::Text>();
            auto* image = line->AddComponent<Patterns::Portable::UI::UISlot::ImageUIModule>();
            line->AddComponent<Patterns::Portable::UI::UISlot::TextUIModule>()->Reset();
            auto* view = line->AddComponent<Game::UI::LogView>();
            view->Reset();
            image->image = line->GetTransform().Find("Icon")->Owner()->GetComponent<Engine::Image>();
            // The line is a template for the list's views and stays hidden. Lines() goes through
            // Views(), so the template is not counted among the shown lines.
            line->SetActive(false);
            ui = list->AddComponent<Game::UI::ItemsLogUIController>();
            ui->Reset();
            ui->prefab = view;
            ui->root = &list->GetTransform();
        }
        Frame();
    }
    ~ItemLogTest() override {
        // These events are static and outlive the fixture, so their listeners are dropped before
        // the runtime and its controllers go. The language manager is released after the runtime,
        // and the former store returns last.
        Game::Drop::DropManager::OnGotDrop().Clear();
        Game::Drop::DropManager::OnLooseDrop().Clear();
        runtime.reset();
        languages.reset();
        Engine::Prefs::SetStore(previousPrefs);
    }
    // Lets game time pass in frames of 0.1 s.
    void Pass(float seconds) {
        // Adding 0.1f repeatedly drifts a little, and the margin keeps that from causing an extra
        // frame: 0.5 s gives five frames. Zero seconds runs none.
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame(0.1f);
    }
    // The shown lines, top first.
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (auto* view : ui->Views()) out.push_back(view->TextModule()->TextComponent()->GetText());
        return out;
    }

    std::shared_ptr<Engine::PrefsStore> previousPrefs;
    std::unique_ptr<Platform::LanguageManager> languages;
    LogController* log = nullptr;
    Game::UI::ItemsLogUIController* ui = nullptr;
};

// The steps share one log and one clock. Counted from the first pickup, the stone of the second
// step comes at 0.51 s and is due at 2.51 s. The wood merged at 1.52 s lasts until 3.52 s, so the
// fourth step, shown at 2.74 s, finds wood alone.
TEST_F(ItemLogTest, LinesMergeWhileLiveAndExpire) {
    using Game::Drop::DropManager;
    auto got = [](int id, int n) { DropManager::OnGotDrop().Raise({Item(id, n)}); };
    auto lost = [](int id, int n) { DropManager::OnLooseDrop().Raise({Item(id, n)}); };
    auto level = [] { Game::Player::PlayerLevelManager::OnLevelUp().Raise(2.0f); };
    struct Step {
        const char* what;
        float after;  // seconds of game time before it
        std::function<void()> act;
        std::vector<std::string> shown;  // top first, once the step's frame has run
    };
    const std::vector<Step> steps = {
        {"3 wood", 0.0f, [&] { got(kWood, 3); }, {"Holz x3 "}},
        {"3 stone below it", 0.5f, [&] { got(kStone, 3); }, {"Holz x3 ", "Item11000002 x3 "}},
        {"2 more wood within 2 s: one line of 5, moved to the top",
         1.0f,
         [&] { got(kWood, 2); },
         {"Holz x5 ", "Item11000002 x3 "}},
        {"the stone line expires, the wood line lives 2 s after its merge", 1.2f, [] {}, {"Holz x5 "}},
        {"dropped wood adds to the live line in its first colour", 0.2f, [&] { lost(kWood, 4); }, {"Holz x9 "}},
        {"every line gone", 2.1f, [] {}, {}},
        {"dropped stone after that: a new reddish line",
         0.0f,
         [&] { lost(kStone, 2); },
         {"Item11000002 x2 fallen gelassen."}},
        {"two level-ups: two lines, never merged",
         0.1f,
         [&] {
             level();
             level();
         },
         {"Item11000002 x2 fallen gelassen.", "New level reached!", "New level reached!"}},
        {"the item line expires before the level lines", 2.5f, [] {}, {"New level reached!", "New level reached!"}},
        {"stone after its line expired: a new line, not extended",
         0.0f,
         [&] { got(kStone, 1); },
         {"New level reached!", "New level reached!", "Item11000002 x1 "}},
        {"the level lines live 5 s", 3.0f, [] {}, {}},
    };
    // Each step builds on the lines its predecessors left, so inserting, removing or reordering
    // one shifts what the later ones expect.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        Pass(step.after);
        step.act();
        // A very short frame lets the list catch up with the event while hardly moving the clock.
        Frame(0.01f);
        EXPECT_EQ(Lines(), step.shown);
    }
}

TEST_F(ItemLogTest, AMergeKeepsTheFirstLineAndLivesTwoSecondsFromIt) {
    Game::Drop::DropManager::OnGotDrop().Raise({Item(kWood, 3)});
    // Less than the 2 s life of the line, so the drops below still find it live.
    Pass(1.5f);
    Game::Drop::DropManager::OnLooseDrop().Raise({Item(kWood, 2), Item(kWood, 1)});
    ASSERT_EQ(log->Logs().size(), 1u);
    const auto& entry = log->Logs()[0];
    EXPECT_EQ(entry->TextColor, LogController::Received);
    EXPECT_EQ(entry->Format, "{0} x{1} ");
    // Both records of the one event are added in turn: 3 + 2 + 1 = 6. The colour and format remain
    // those of the pickup although the merged records were dropped.
    EXPECT_EQ(std::get<std::int32_t>(entry->Data[1]), 6);
    EXPECT_FLOAT_EQ(entry->DestroyTime, Engine::Time::GameTime() + 2.0f);
    // Without this check, the sprite comparison at the end would also pass with two null icons.
    ASSERT_TRUE(entry->Icon);
    Frame();
    ASSERT_EQ(ui->Views().size(), 1u);
    EXPECT_TRUE(ui->Views()[0]->ImageModule()->Image()->Owner()->ActiveSelf());
    EXPECT_EQ(ui->Views()[0]->ImageModule()->Image()->GetSprite(), entry->Icon);
}

TEST_F(ItemLogTest, ABrokenPieceAndTheArguments) {
    // The broken line names the localized item and merges only with lines of that name.
    auto axe = Item(kAxe, 1);
    Game::Character::EquipSystem::EquipController::OnEquipBroken().Raise(axe);
    ASSERT_EQ(log->Logs().size(), 1u);
    const auto& broken = log->Logs()[0];
    EXPECT_EQ(broken->TextColor, LogController::Reddish);
    EXPECT_EQ(broken->Format, "{0} x{1} kaputt.");
    // The broken line stores the translated name as its first argument, while a pickup stores the
    // record's own name. Merging compares that argument, so the same axe gives two lines.
    EXPECT_EQ(std::get<std::string>(broken->Data[0]), "Axt");
    Game::Drop::DropManager::OnGotDrop().Raise({Item(kAxe, 1)});  // the record's own name: another line
    EXPECT_EQ(log->Logs().size(), 2u);
    // The translated name matches the broken line, so this request is merged into it, 1 + 2 = 3,
    // even though its colour and format differ.
    log->CreateLogEntity(nullptr, "{0} x{1} ", LogController::Received, {std::string("Axt"), 2});
    EXPECT_EQ(log->Logs().size(), 2u);
    EXPECT_EQ(std::get<std::int32_t>(log->Logs()[0]->Data[1]), 3);

    // Digit-only texts are shown as they are, item names localized; no icon hides the image.
    struct Case {
        std::vector<LogEntity::Argument> data;
        const char* shown;
    };
    for (const Case& c : {Case{{std::string("Item11000001"), 7}, "Holz x7 "}, Case{{std::string("42"), 7}, "42 x7 "},
                          Case{{std::string(""), 0}, " x0 "}, Case{{std::string("Rope"), 1}, "Rope x1 "}}) {
        // The entry goes straight to the list and never enters the log, so there is no merging
        // here and the new view is the last one.
        auto entry = std::make_shared<LogEntity>(nullptr, "{0} x{1} ", LogController::Received, c.data);
        ui->DisplayLog(entry);
        auto* view = ui->Views().back();
        EXPECT_EQ(view->TextModule()->TextComponent()->GetText(), c.shown);
        EXPECT_FALSE(view->ImageModule()->Image()->Owner()->ActiveSelf());
    }
}

}  // namespace
