// The placed wrecks in the slot's key-value store (a real SQLite file): the stored JSON, what is left
// out, unknown templates, the restore across restarts and the manager's guards.
#include <gtest/gtest.h>

#include <regex>

#include "Game/Core/SaveSystems/Obsolete/SerialArray.h"
#include "WreckWorld.h"
#include "engine/serialization/JsonUtility.h"

namespace {

using namespace WreckTests;

// Fixture for the stored side of the wrecks. Its tests share one generator with id 7, whose record
// sits under the key "7WRECK", and they look at that record either as raw text or by what a fresh
// manager places from it.
class Save : public WreckWorld {
protected:
    ShipWreckGenerator* Spot() {
        // One hull plus three pieces of debris, each with chance 1, so a fresh set has 1 + 3 = 4
        // pieces whatever the random draws are.
        return Generator("Spot", Vector3(100.0f, 0.0f, 50.0f), 7, {Data(hull, 1.0f, 1.0f), Data(debris, 3.0f, 1.0f)});
    }
    // Gives "absent" both when no store is open and when the key is missing, so a deleted record
    // can be told apart from one with an empty list.
    std::string Stored(const char* key = "7WRECK") {
        auto prefs = SlotPrefs();
        return prefs && prefs->HasKey(key) ? prefs->GetKey<std::string>(key) : "absent";
    }
    // A restart: the manager's scene is gone and the slot is opened afresh.
    void Restart() {
        // The loop repeats until the name is no longer found, so several objects of one name go
        // too. The templates stay, because the restored generator needs them to place its pieces
        // again.
        for (const char* name : {"WreckManager", "Spot"})
            while (Engine::SceneObject* o = runtime->FindObject(name)) runtime->DestroyImmediate(o);
        OpenSlot();
    }
};

TEST_F(Save, TheSlotKeyHoldsTheLiveActiveWrecksAsJsonInFieldOrder) {
    ShipWreckGenerator* spot = Spot();
    Manager({spot}, {Regular});
    // Four pieces are placed, then index 1 is switched off and index 2 destroyed. What remains is
    // the hull at 0 and the debris at 3, hence the two records expected below.
    ASSERT_EQ(spot->PlacedCount(), 4);
    // The loot logic switched one debris off, another is gone.
    spot->spawned[1].Get()->SetActive(false);
    runtime->DestroyImmediate(spot->spawned[2].Get());
    SaveSlot();

    const std::string json = Stored();
    // Positions come from random draws, so the pattern takes a sign, a decimal point and an
    // exponent instead of fixed digits.
    const std::string number = "[-0-9.eE]+";
    const std::string one =
        "\\{\"_path\":\"(ShipWreck|WreckDebris)\",\"extendedInfo\":\"\",\"position\":\\{\"X\":" + number +
        ",\"Y\":" + number + ",\"Z\":" + number + "\\},\"rotation\":\\{\"W\":" + number + ",\"X\":" + number +
        ",\"Y\":" + number + ",\"Z\":" + number + "\\},\"objectType\":\"\"\\}";
    // regex_match has to cover the whole string, so an extra field, another field order, added
    // whitespace or a third record fails here.
    EXPECT_TRUE(std::regex_match(json, std::regex("\\{\"SerialObjects\":\\[" + one + "," + one + "\\]\\}"))) << json;
    auto back = Engine::JsonUtility::FromJson<Patterns::SaveSystems::Obsolete::SerialArray>(json);
    ASSERT_TRUE(back.Ok()) << back.Error();
    ASSERT_EQ(back.Value().SerialObjects.size(), 2u);
    EXPECT_EQ(back.Value().SerialObjects[0].ObjectName(), "ShipWreck");
    EXPECT_EQ(back.Value().SerialObjects[1].ObjectName(), "WreckDebris");
    const Vector3 at = spot->spawned[0].Get()->GetTransform().Position();
    // Coordinates travel through decimal text, so they are compared with a small tolerance and not
    // bit for bit.
    EXPECT_NEAR(back.Value().SerialObjects[0].Position().x, at.x, 1e-4f);
    EXPECT_NEAR(back.Value().SerialObjects[0].Position().z, at.z, 1e-4f);
}

TEST_F(Save, ARestartDuringTheEventShowsTheSavedWrecksOnceAndSavesThemOnce) {
    ShipWreckGenerator* spot = Spot();
    Manager({spot}, {Regular});
    const auto before = Placed(*spot);
    ASSERT_EQ(before.size(), 4u);
    SaveSlot();
    const std::string first = Stored();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Restart();
        // Manager() starts the manager before it returns, so the draws must be scripted ahead of
        // it. They are cleared straight after, so that later placing is not tied to the script.
        Engine::Random::Script({0.0f, 0.1f, 0.9f});  // a fresh set would land elsewhere
        spot = Spot();
        Manager({spot}, {Regular});
        Engine::Random::ClearScript();
        EXPECT_EQ(Placed(*spot), before);
        SaveSlot();
        auto back = Engine::JsonUtility::FromJson<Patterns::SaveSystems::Obsolete::SerialArray>(Stored());
        ASSERT_TRUE(back.Ok());
        // Four and not eight: restored pieces replace the stored list on the next save instead of
        // being appended to it. The second run shows that the count does not grow with repeated
        // restarts.
        EXPECT_EQ(back.Value().SerialObjects.size(), 4u);
    }
    // A second event picking the active generator brings nothing more.
    managerRef.Get()->AddEvent("FIRST_WRECK", spot);
    EXPECT_EQ(Placed(*spot), before);
    EXPECT_FALSE(first.empty());

    // Once the event has ended the record goes, so the next event places a fresh set.
    Minutes(61);
    // Moving the clock is followed by showing the map, and the generator is expected to be
    // inactive after that. The save then removes the key, since an inactive generator has nothing
    // to keep.
    ShowMap();
    EXPECT_FALSE(spot->IsActive());
    SaveSlot();
    EXPECT_EQ(Stored(), "absent");
}

TEST_F(Save, ARecordNamingATemplateTheGeneratorLacksIsSkipped) {
    // The record has to be in the store before the manager starts, because that is when it is
    // read.
    SlotPrefs()->WriteKey<std::string>(
        "7WRECK",
        R"({"SerialObjects":[{"_path":"Ghost","extendedInfo":"","position":{"X":1.0,"Y":0.0,"Z":2.0},"rotation":{"W":1.0,"X":0.0,"Y":0.0,"Z":0.0},"objectType":""},)"
        R"({"_path":"WreckDebris","extendedInfo":"","position":{"X":110.5,"Y":0.0,"Z":60.25},"rotation":{"W":1.0,"X":0.0,"Y":0.0,"Z":0.0},"objectType":""}]})");
    ShipWreckGenerator* spot = Spot();
    Manager({spot}, {Regular});
    // The skipped entry is not made up for by a fresh piece. The other lands at its stored world
    // position, 110.5 and 60.25, shown as 11050 and 6025, with the generator's own place at 100
    // and 50 not added.
    EXPECT_EQ(Placed(*spot), std::vector<std::string>{"WreckDebris (11050, 6025)"});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "No wreck template Ghost"));
}

TEST_F(Save, AnUnreadableRecordIsLoggedAndAFreshSetPlaced) {
    // The text breaks off in the middle of a value, so it cannot be parsed at all, unlike the
    // unknown template above, which costs one entry.
    SlotPrefs()->WriteKey<std::string>("7WRECK", "{\"SerialObjects\":[{\"_path\":");
    ShipWreckGenerator* spot = Spot();
    Manager({spot}, {Regular});
    EXPECT_EQ(spot->PlacedCount(), 4);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "[ShipWreckGenerator] Cant read 7WRECK"));
    log.Clear();
    SaveSlot();
    auto back = Engine::JsonUtility::FromJson<Patterns::SaveSystems::Obsolete::SerialArray>(Stored());
    // The next save overwrites the broken text, so the error does not come back on the following
    // start.
    EXPECT_TRUE(back.Ok());
}

TEST_F(Save, WithoutGeneratorsAnActiveEventOnlyWarns) {
    WreckManager* manager = Manager({}, {First, Regular});
    // The delayed event reports at the manager's start, while the first-wreck event reports once
    // the map is shown, which is why the two warnings are checked on either side of ShowMap().
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[WreckManager] No generators for GAME_DELAYED_WRECK"));
    EXPECT_TRUE(manager->Active.empty());
    ShowMap();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, "[WreckManager] No generators for FIRST_WRECK"));
    EXPECT_TRUE(manager->Active.empty());
    SaveSlot();
    // Both events still count as active although no generator was there to be picked, and saving
    // in that state must get through.
    EXPECT_EQ(manager->Describe(), "none active; FIRST_WRECK active, GAME_DELAYED_WRECK active");
}

TEST_F(Save, AGeneratorNoEventPickedDeletesItsKey) {
    // An earlier run's record, readable but empty. With just the offline event present no event
    // picks the generator, so the save has to remove the key instead of leaving it.
    SlotPrefs()->WriteKey<std::string>("7WRECK", R"({"SerialObjects":[]})");
    Manager({Spot()}, {Offline});
    SaveSlot();
    EXPECT_EQ(Stored(), "absent");
}

}  // namespace
