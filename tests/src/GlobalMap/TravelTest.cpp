// Boat travel over a real navigation mesh: the route computation's failures, a paddled trip from the
// panel's button to its arrival, energy and its refill, a trip dropped by leaving the boat or replaced
// by a new one, and the trip's record in the slot.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Portable/Cameras/FollowTarget.h"
#include "CommonCode/Portable/UI/UISlot/SimpleUISlot.h"
#include "src/GlobalMap/TravelWorld.h"

namespace TravelTests {

// The baseline for the later tests. The minimum speed of 1 holds only until a trip has been
// activated; from then on it is the boat's push power.
TEST_F(Travel, TheSceneStartsIdleWithThePlayerAboardAndThePanelHidden) {
    EXPECT_EQ(boats->BoatController(), boat);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_FALSE(path->IsActive());
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_FALSE(timerText->Owner()->ActiveSelf());
    EXPECT_EQ(time->MinSpeed, 1.0f);
    EXPECT_EQ(path->teleportCost, 20);
}

// Two separate rules are at work. The current boat is taken only when there is none and is given
// up only by that same boat, while the marker moves to whichever boat was last reported active.
TEST_F(Travel, TheBoatManagerKeepsTheFirstBoatWhileTheMarkerFollowsTheLastOneReported) {
    auto* marker = SceneObject::Create("Marker")->AddComponent<Patterns::Portable::Cameras::FollowTarget>();
    // Hidden first, so that the later check proves SetActive switched it on.
    marker->Owner()->SetActive(false);
    boats->_PointerRoot = marker;
    SceneObject* hull = SceneObject::Create("OtherRaft");
    hull->GetTransform().SetPosition(Vector3(30.0f, 0.0f, 0.0f));
    auto* other = hull->AddComponent<BoatComponent>();

    boats->SetActive(other, true);
    EXPECT_EQ(boats->BoatController(), boat) << "a boat is current already";
    EXPECT_TRUE(marker->Owner()->ActiveSelf());
    EXPECT_EQ(marker->TargetTransform(), &other->GetTransform());
    boats->SetActive(other, false);
    EXPECT_EQ(boats->BoatController(), boat) << "only the current boat is forgotten";
    // The current boat goes and `other`, though reported earlier, is not promoted. It has to be
    // reported again to become current.
    boats->SetActive(boat, false);
    EXPECT_EQ(boats->BoatController(), nullptr);
    boats->SetActive(other, true);
    EXPECT_EQ(boats->BoatController(), other);
}

// Each row arranges one obstacle, clears the log, selects a new island and asks for a trip. It
// then checks the logged lines and that no trip came into being.
TEST_F(Travel, EveryRouteFailureIsLoggedAndStartsNoTrip) {
    // The target lies 2 m short of the dot toward the player. That is why the dot at 20000 is
    // logged as 19998, and why a dot at 2 puts the target at 0, where the boat already is, leaving
    // one corner. `lines` holds fragments that must occur somewhere in the log.
    const struct {
        const char* name;
        std::function<void(Travel&)> arrange;
        Vector3 dot;
        std::vector<std::string> lines;
    } cases[] = {
        {"no boat", [](Travel& t) { t.LeaveTheBoat(); }, {180, 0, 0}, {"!BoatManager.Instance BoatController"}},
        {"the boat off the mesh",
         [](Travel& t) { t.boat->GetTransform().SetPosition(Vector3(2000.0f, 0.0f, 0.0f)); },
         {180, 0, 0},
         {"[PathManager] Path cant be found. !isOnNavMesh !isActiveAndEnabled "}},
        {"no mesh point within 10000",
         nullptr,
         {20000, 0, 0},
         {"[BoatController] Sample Position Not Found", "[PathManager] -> Cant Find Path To: (19998"}},
        // The target comes out where the boat already is: the path keeps one corner.
        {"fewer than two corners", nullptr, {2, 0, 0}, {"[PathManager] -> Corners Empty... 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Travel& t = *this;
        // Rows with nullptr have an empty function, which must not be called.
        if (c.arrange) c.arrange(t);
        // The arranged state settles for two frames before the log is cleared, so messages caused
        // by arranging it are not taken for route failures.
        Step();
        Step();
        log.Clear();
        IslandInfo* island = Island(std::string("Island") + c.name, c.dot);
        Step();
        path->SetIslandData(island, c.dot);
        path->SwimToActive(true);
        for (int i = 0; i < 5; ++i) Step();
        for (const std::string& text : c.lines) EXPECT_TRUE(log.Has(text)) << text << "\n" << log.Dump();
        EXPECT_EQ(path->Data(), nullptr);
        EXPECT_TRUE(started.empty());
        // Unlike the other rows this one does not give up: the calculation stays pending and the
        // timer keeps its waiting text.
        if (std::string(c.name) == "fewer than two corners") {
            EXPECT_EQ(timerText->GetText(), "CALCULATING");
            EXPECT_TRUE(path->IsCalculating());
            // It keeps trying every frame until a new trip replaces it.
            const int tries = log.Count("[PathManager] -> Corners Empty... ");
            Step();
            // Exactly one more line per frame, so there is one attempt per frame and not several.
            EXPECT_EQ(log.Count("[PathManager] -> Corners Empty... "), tries + 1);
            // A new request to a reachable island must take over the pending calculation. The
            // count taken after the start then has to stand still, which shows the old attempts
            // have ended.
            Select(east);
            path->SwimToActive(true);
            ASSERT_TRUE(Started()) << log.Dump();
            EXPECT_EQ(started, std::vector<std::string>{"EastIsle"});
            const int after = log.Count("[PathManager] -> Corners Empty... ");
            Step();
            EXPECT_EQ(log.Count("[PathManager] -> Corners Empty... "), after);
        }
        // Back to the start for the next case.
        path->Initialize(std::shared_ptr<PathData>(), nullptr);
        started.clear();
        // Undoes what the rows did: one takes the player off the boat, another moves the boat 2000
        // m away. Boat and player return to the origin, the player 0.3 above it, and two frames
        // pass before the next row is arranged.
        Body().SetParent(&world->GetTransform());
        boat->GetTransform().SetPosition(Vector3());
        Body().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
        Step();
        Step();
    }
}

// Follows one trip from the button to its end. The later checks rely on state left by the earlier
// ones, so the order of the steps counts.
TEST_F(Travel, APaddledTripRunsByTheClockDrainsEnergyAndWearAndEndsOnlyAbove1) {
    Select(east);
    // About 180 m to the selected point; exactly the energy it needs.
    EXPECT_NEAR(path->EnergyValue(), 1.8f, 1e-3f);
    // The boundary case: energy equal to the need is enough. The need is distance over paddling
    // speed, 180 / 100 = 1.8, which fits the drain of one unit per second checked below.
    energyValue->SetValue(path->EnergyValue());
    EXPECT_TRUE(path->IsActive());
    panel->SwimButton(false);
    EXPECT_TRUE(log.Has("InfoPanelUIController-> SwimButton"));
    EXPECT_FALSE(path->IsActive()) << "the panel closes when the trip starts";
    EXPECT_FALSE(SmallDialog()->Panel->ActiveSelf());
    ASSERT_TRUE(Started()) << log.Dump();
    EXPECT_TRUE(log.Has("[PathManager] Initialize;"));
    EXPECT_TRUE(log.Has("[PathManager] -> PathPending..."));
    EXPECT_EQ(started, std::vector<std::string>{"EastIsle"});

    // A borrowed pointer to the manager's record. It is read only while the trip is running, as
    // the manager lets go of the record when the trip ends.
    PathData* trip = path->Data();
    ASSERT_NE(trip, nullptr);
    EXPECT_FALSE(trip->IsDrift);
    EXPECT_EQ(trip->Speed(), 100.0f);
    EXPECT_EQ(trip->HighSpeed, 100.0f);
    // Still 1, because the record was filled before the activation raised the minimum speed to the
    // push power.
    EXPECT_EQ(trip->LowSpeed, 1.0f);
    ASSERT_GE(trip->Path.size(), 2u);
    // The target: 2 m short of the dot toward the player, on the mesh.
    EXPECT_NEAR(trip->Path.back().x, 178.0f, 0.5f);
    // Duration is length over speed: about 178 m at 100 gives roughly 1.78 s, so the test can
    // reach the end by setting the clock.
    EXPECT_NEAR(trip->TotalTime().TotalSeconds(), trip->TotalDistance() / 100.0, 1e-3);
    EXPECT_EQ(time->MinSpeed, boat->PushPower) << "the drift speed comes from the boat once a trip is active";
    EXPECT_EQ(agent->Speed(), 100.0f);
    EXPECT_TRUE(timerText->Owner()->ActiveSelf());
    EXPECT_TRUE(line->Enabled());

    // A frame takes its time from the energy and |desired velocity| × time from the boat.
    Step();
    // Energy, durability and velocity are read right before the measured frame. Reading the
    // velocity afterwards could give a different value from the one the wear was computed with.
    const float energyBefore = energyValue->Value();
    const float durabilityBefore = boat->_durability.Value();
    const float speed = agent->DesiredVelocity().Magnitude();
    EXPECT_GT(speed, 0.0f);
    // A 0.1 s frame costs 0.1 energy. Wear depends on speed as well: at a desired velocity of 100
    // it would be 10.
    Step(0.1f);
    EXPECT_NEAR(energyValue->Value(), energyBefore - 0.1f, 1e-5f);
    EXPECT_NEAR(boat->_durability.Value(), durabilityBefore - speed * 0.1f, 1e-3f);
    // The boat stands where the share of the trip's time puts it, the line shows the path.
    EXPECT_NEAR((boat->GetTransform().Position() - trip->EvaluetePosition(trip->Progress())).Magnitude(), 0.0f, 2.0f);
    EXPECT_EQ(line->Positions(), trip->Path);
    EXPECT_EQ(timerText->GetText(), PathUIController::TimerText(trip->CurrentTime()));
    // Puts a record into the slot in mid-trip, so that its absence after the finish shows it was
    // removed and not just never written.
    save->Save();
    ASSERT_TRUE(Prefs()->HasKey(PathManager::SaveKey));

    // At the end time the progress is exactly 1, which is not yet above 1, so the trip must
    // survive this frame.
    clock->now = trip->EndTime;
    Frame(Dt);
    EXPECT_NE(path->Data(), nullptr) << "progress exactly 1 goes on";
    EXPECT_TRUE(finished.empty());
    // One millisecond more lifts the progress to about 1.0006, and the next frame finishes the
    // trip.
    clock->now = clock->now + TimeSpan::FromMilliseconds(1.0);
    Frame(Dt);
    // Finishing clears the record, reports the island once, deletes the saved key and hides the
    // timer and the line.
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_EQ(finished, std::vector<std::string>{"EastIsle"});
    EXPECT_TRUE(log.Has("[PathManager] -> Finish! [PathData] Path Count "));
    EXPECT_FALSE(Prefs()->HasKey(PathManager::SaveKey));
    EXPECT_FALSE(timerText->Owner()->ActiveSelf());
    EXPECT_FALSE(line->Enabled());
    EXPECT_GT(boat->GetTransform().Position().x, 150.0f);
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(Travel, PaddlingWithTooLittleEnergyOpensTheRefillDialogAndStartsNothing) {
    Select(east);
    // Just 0.01 below the need, the other side of the boundary used in the trip test above.
    energyValue->SetValue(path->EnergyValue() - 0.01f);
    // Read back after setting, so the last check compares with the value actually held.
    const float had = energyValue->Value();
    panel->SwimButton(false);
    Dialogue::GameDialogUIConroller* dialog = SmallDialog();
    EXPECT_TRUE(dialog->Panel->ActiveSelf());
    EXPECT_EQ(dialog->_titleText->GetText(), "REFILL ENERGY");
    EXPECT_EQ(
        dialog->_messageText->GetText(),
        "Not enough energy. \n - Spend only 20 coins and fully restore energy. \n -Watch an ads restore 25 energy.");
    EXPECT_EQ(dialog->ActionText->GetText(), "20 Coins");
    EXPECT_EQ(dialog->CloseText->GetText(), "ADS");
    EXPECT_TRUE(path->IsActive()) << "the panel stays open";
    // Route calculation spreads over frames, so a trip started by mistake would not be visible at
    // once.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_FALSE(path->IsCalculating());

    // Drifting costs nothing, whatever the energy.
    panel->SwimButton(true);
    // The refusal must leave the selection usable: the same island can still be reached by
    // drifting, without selecting it again.
    ASSERT_TRUE(Started()) << log.Dump();
    EXPECT_TRUE(path->Data()->IsDrift);
    EXPECT_FLOAT_EQ(energyValue->Value(), had);
}

TEST_F(Travel, ARefillNeedsTheFullPriceAndThenPaddles) {
    // The price is 20. With exactly 20 coins none are left, energy goes to the full 100 and the
    // trip starts. With 19 nothing is charged and the energy stays at 1; there is no partial
    // refill.
    const struct {
        const char* name;
        int coins;
        int coinsAfter;
        float energyAfter;
        bool trip;
    } cases[] = {
        {"exactly the price", 20, 0, 100.0f, true},
        {"one coin short", 19, 19, 1.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Select(east);
        energyValue->SetValue(1.0f);
        Coins()->SetCurrency(c.coins);
        panel->SwimButton(false);
        ASSERT_TRUE(SmallDialog()->Panel->ActiveSelf());
        // Closes the dialog in both rows, whether or not the refill could be paid.
        SmallDialog()->ActionButton->Click();
        EXPECT_FALSE(SmallDialog()->Panel->ActiveSelf());
        EXPECT_EQ(Coins()->Currency(), c.coinsAfter);
        EXPECT_FLOAT_EQ(energyValue->Value(), c.energyAfter);
        EXPECT_EQ(Started(), c.trip) << log.Dump();
        if (c.trip) {
            EXPECT_FALSE(path->Data()->IsDrift);
            EXPECT_EQ(started, std::vector<std::string>{"EastIsle"});
        }
        // Drops the trip of the first row and clears the selection, so the second row cannot pass
        // or fail on leftovers.
        path->Initialize(std::shared_ptr<PathData>(), nullptr);
        path->SetIslandData(nullptr, Vector3());
        started.clear();
    }
}

// The drift speed comes from the shared minimum speed, which changes when a trip becomes active.
// The first drift therefore runs at 1 and any later one at the boat's push power, here 5.
TEST_F(Travel, DriftingUsesSpeed1UntilATripWasActivatedThenThePushPower) {
    Select(east);
    // The boat rides on the mesh a little off the origin.
    EXPECT_NEAR(path->DriftTime(), 180.0f, 0.5f);
    // Both times cover the same distance: about 180 s at drift speed 1, and a hundredth of that at
    // paddling speed 100.
    EXPECT_FLOAT_EQ(path->SwimTime(), path->DriftTime() / 100.0f);
    panel->SwimButton(true);
    ASSERT_TRUE(Started());
    EXPECT_EQ(path->Data()->Speed(), 1.0f);
    EXPECT_EQ(path->Data()->LowSpeed, 1.0f);

    started.clear();
    // Selecting and starting again while the first trip is still running replaces it. The replaced
    // trip must not be reported as finished.
    Select(north);
    panel->SwimButton(true);
    ASSERT_TRUE(Started());
    EXPECT_EQ(path->Data()->Speed(), 5.0f);
    EXPECT_EQ(path->Data()->LowSpeed, 5.0f);
    EXPECT_EQ(path->Data()->Destination.Name, "NorthIsle");
    EXPECT_TRUE(finished.empty()) << "the replaced trip does not finish";
}

// Records are handed straight to Initialize here, bypassing the route calculation, to reach states
// that it would not produce.
TEST_F(Travel, ATripOfNoLengthEndsOnTheNextFrameAndATripWithoutABoatIsRefused) {
    auto instant = std::make_shared<PathData>();
    instant->Path = {Vector3(20.0f, 0.0f, 5.0f), Vector3(20.0f, 0.0f, 5.0f)};
    instant->Destination = east->islandData.front();
    // No duration either, so the progress is above 1 from the start and the first frame ends the
    // trip.
    instant->StartTime = instant->EndTime = clock->now;
    instant->SetSpeed(100.0f);
    path->Initialize(instant, boat);
    ASSERT_EQ(path->Data(), instant.get());
    Step();
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_EQ(finished, std::vector<std::string>{"EastIsle"});
    const Vector3 at = boat->GetTransform().Position();
    // Zero length and zero duration both invite a division by zero, and a NaN would end up in the
    // boat's position.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NEAR(at.x, 20.0f, 1.0f);
    EXPECT_NEAR(at.z, 5.0f, 1.0f);

    finished.clear();
    // Copies the record and moves its end 60 s ahead, so that time cannot end this trip and only
    // the missing boat can.
    auto unboated = std::make_shared<PathData>(*instant);
    unboated->EndTime = clock->now + TimeSpan::FromSeconds(60.0);
    path->Initialize(unboated, nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, "Null Boat Error"));
    // Initialize logs the error but keeps the record. The next frame looks for the current boat
    // itself, which is why the player has to leave it before that frame.
    EXPECT_EQ(path->Data(), unboated.get()) << "kept until the next frame looks for the boat";
    EXPECT_FALSE(timerText->Owner()->ActiveSelf());
    LeaveTheBoat();
    Step();
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_TRUE(finished.empty());
}

// Dropping differs from finishing: the trip disappears from memory, but no arrival is reported and
// the saved record stays.
TEST_F(Travel, LeavingTheBoatDropsTheTripOnTheNextFrameWithoutFinishing) {
    Select(east);
    panel->SwimButton(false);
    ASSERT_TRUE(Started());
    // Saved while the trip runs, so the check at the end has a key to find.
    save->Save();
    for (int i = 0; i < 3; ++i) Step();
    ASSERT_NE(path->Data(), nullptr);
    LeaveTheBoat();
    Step();
    EXPECT_EQ(boats->BoatController(), nullptr);
    EXPECT_EQ(path->Data(), nullptr);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(Prefs()->HasKey(PathManager::SaveKey)) << "the record is overwritten by the next save only";
    EXPECT_FALSE(timerText->Owner()->ActiveSelf());
    EXPECT_EQ(log.Failures(), 0) << log.Dump();
}

TEST_F(Travel, ATripSavedIsResumedAndNoTripOrADamagedRecordActivatesNothing) {
    // Saving without a trip writes the nil document. Its text is kept and used again as the first
    // row of the table below.
    save->Save();
    const std::string none = Prefs()->GetKey<std::string>(PathManager::SaveKey);
    EXPECT_NE(none.find("xsi:nil=\"true\""), std::string::npos) << none;

    Select(north);
    panel->SwimButton(false);
    ASSERT_TRUE(Started());
    for (int i = 0; i < 3; ++i) Step();
    // A copy, because the running record is dropped before the loaded one is compared with it.
    const PathData running = *path->Data();
    log.Clear();
    save->Save();
    const std::string record = Prefs()->GetKey<std::string>(PathManager::SaveKey);
    EXPECT_TRUE(log.Has("<PathData")) << "the record is logged";
    EXPECT_NE(record.find("<Name>NorthIsle</Name>"), std::string::npos) << record;

    // Drops the trip first, so whatever Load brings back can only come from the saved text.
    path->Initialize(std::shared_ptr<PathData>(), nullptr);
    save->Load();
    ASSERT_NE(path->Data(), nullptr);
    EXPECT_EQ(path->Data()->Destination.Name, "NorthIsle");
    // The end is stored as a point in time and not as time left, so a resumed trip goes on by the
    // clock, including the time it was not loaded.
    EXPECT_EQ(path->Data()->EndTime, running.EndTime);
    EXPECT_EQ(path->Data()->Path, running.Path);
    EXPECT_TRUE(timerText->Owner()->ActiveSelf());

    // No row yields a trip; they differ in the log. The nil document is silent, a broken or
    // foreign document logs one error, and the last row a warning.
    const struct {
        const char* name;
        std::string text;
        int errors;
        bool warning;
    } cases[] = {
        {"the null document", none, 0, false},
        {"a damaged record", "<?xml version=\"1.0\"?><PathData><StartTime>soon", 1, false},
        {"another document", "<ArrayOfInt />", 1, false},
        {"an empty text", "", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes any trip before loading, so a null record afterwards says something about this
        // text alone.
        path->Initialize(std::shared_ptr<PathData>(), nullptr);
        Prefs()->WriteKey(PathManager::SaveKey, c.text);
        log.Clear();
        save->Load();
        EXPECT_EQ(path->Data(), nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), c.errors) << log.Dump();
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, "SaveGameFiles Not Found;"), c.warning) << log.Dump();
        if (!c.errors && !c.warning) {
            EXPECT_TRUE(log.Messages().empty()) << log.Dump();
        }
        // One more frame, so that a late activation would be noticed too.
        Step();
        EXPECT_EQ(path->Data(), nullptr);
    }
}

TEST_F(Travel, ThePanelShowsTheTipWithoutABoatAndTheTimesWithOne) {
    // The dot is 3725.4 m away. At drift speed 1 that is 3725.4 s, shown as 01:02:05; at paddling
    // speed 100 it is 37.254 s, shown as 00:00:37, and the energy shows as 37.
    path->SetIslandData(east, Vector3(3725.4f, 0.0f, 0.0f));
    EXPECT_TRUE(log.Has("InfoPanelUIController-> SetInfo"));
    EXPECT_EQ(panel->SwimEnergy->GetText(), "37");
    EXPECT_EQ(panel->NameText->GetText(), "EastIsle");
    EXPECT_EQ(panel->PvpText->GetText(), "Disabled");
    EXPECT_EQ(panel->TimerDrift->GetText(), "01:02:05");
    EXPECT_EQ(panel->TimerGo->GetText(), "00:00:37");
    EXPECT_TRUE(panel->_swimPanel->ActiveSelf());
    EXPECT_FALSE(panel->_tipPanel->ActiveSelf());
    panel->Close();
    EXPECT_FALSE(path->IsActive());

    LeaveTheBoat();
    Step();
    // A marker text: if it is still there after the selection, the panel left the timers alone
    // because there is no boat.
    panel->TimerDrift->SetText("untouched");
    path->SetIslandData(east, east->arrivalDots.front()->Position());
    EXPECT_TRUE(path->IsActive());
    // Without a boat the drift time and the energy are both -1, while the swim time is still the
    // drift time over 100, hence -0.01.
    EXPECT_EQ(panel->SwimEnergy->GetText(), "-1");
    EXPECT_EQ(path->DriftTime(), -1.0f);
    EXPECT_FLOAT_EQ(path->SwimTime(), -0.01f);
    EXPECT_EQ(panel->TimerDrift->GetText(), "untouched");
    EXPECT_FALSE(panel->_swimPanel->ActiveSelf());
    EXPECT_TRUE(panel->_tipPanel->ActiveSelf());
    // Selecting no island is the way to close the panel through the path manager.
    path->SetIslandData(nullptr, Vector3());
    EXPECT_FALSE(path->IsActive());
}

TEST_F(Travel, ThePanelShowsOneIconPerResourceRowOfTheSelectedIslandOnly) {
    // The icons are looked up by item name in the packaged design database.
    const char* content = std::getenv("ISLES_CONTENT_DIR");
    // Stops the test before the null pointer would be passed on as a folder name.
    ASSERT_NE(content, nullptr) << "ISLES_CONTENT_DIR is not set";
    Engine::Paths::SetAssetsFolder(content);
    SceneObject* slotTemplate = SceneObject::Create("IconSlot");
    panel->_slotTemplate = slotTemplate->AddComponent<Patterns::Portable::UI::UISlot::SimpleUISlot>();
    // The template itself must not show as an icon; only the slots made from it should.
    slotTemplate->SetActive(false);
    panel->resourcesRoot = &Engine::CreateChild(*panel->Owner(), "Resources")->GetTransform();
    // Counts active children only, since slots returned to the pool may stay under the root while
    // hidden.
    const auto icons = [this] {
        int shown = 0;
        Engine::Transform* root = panel->resourcesRoot.Get();
        for (int i = 0; i < root->ChildCount(); ++i) shown += root->GetChild(i)->Owner()->ActiveSelf() ? 1 : 0;
        return shown;
    };
    // Three rows but two icons: a row whose resource is 0 gets none.
    IslandInfo* rich = Island("IslandRich", Vector3(100.0f, 0.0f, 0.0f),
                              {IslandData{"IslandRich", "Rich", Danger::Low, true, 10000001},
                               IslandData{"IslandRich", "Rich", Danger::Low, true, 0},
                               IslandData{"IslandRich", "Rich", Danger::Low, true, 10000004}});
    IslandInfo* poor = Island("IslandPoor", Vector3(-100.0f, 0.0f, 0.0f),
                              {IslandData{"IslandPoor", "Poor", Danger::Low, false, 10000006}});
    Step();
    path->SetIslandData(rich, Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(icons(), 2);
    EXPECT_EQ(panel->NameText->GetText(), "Rich");
    EXPECT_EQ(panel->PvpText->GetText(), "Enabled");
    // Going from two icons to one shows that the old ones are cleared; if they stayed, the count
    // would be 3.
    path->SetIslandData(poor, Vector3(-100.0f, 0.0f, 0.0f));
    EXPECT_EQ(icons(), 1) << "the earlier island's icons went back to the pool";
    EXPECT_EQ(panel->PvpText->GetText(), "Disabled");
}

}  // namespace TravelTests
