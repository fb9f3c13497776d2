// The game's side of advertising: requests refused while the slot's ads are off, which answers run
// the caller's callback, the caller's chance and accumulated forms, the placement check, and the ads
// switch following the save slot.
#include <gtest/gtest.h>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Packages/Ads/AdvertiseCaller.h"
#include "Packages/Ads/AdvertiseParams.h"
#include "ShopScene.h"
#include "engine/random/Random.h"

using namespace ShopTests;
using Engine::LogLevel;
using Packages::Ads::AdvertiseCaller;
using Packages::Ads::AdvertiseParams;
using Packages::Ads::AdvertiseTypes;

namespace {

// Joins the ads controller to the service over the shop scene's recording back-end. A test calls a
// caller, the back-end notes the requested placement, the test supplies the answer, and after
// Settle() the callback counter shows the outcome.
class Advertising : public ShopScene {
protected:
    Advertising() {
        // As the first scene wires it: registered, and bound to the ads service.
        root->ControllersManager()->AddController(*adsController);
        adsController->Inject(services->GetService<Services::ConcreteServices::Advertisement::AdvertisementManager>());
    }
    // Scripted draws are global, so leftovers would reach the next test.
    ~Advertising() override { Engine::Random::ClearScript(); }

    // A caller whose placement is set before its creation hook, as a scene builder sets it.
    AdvertiseCaller* Caller(AdvertiseParams parameters = {AdvertiseCaller::RewardedPlacement,
                                                          {AdvertiseTypes::INTERSTITIAL}}) {
        auto* object = Engine::SceneObject::Create("Caller");
        // On an inactive object the creation hook waits until SetActive(true), which leaves time
        // to set the placement and callback. On an active object the hook runs inside
        // AddComponent, as the test of the unset placement relies on.
        object->SetActive(false);
        auto* caller = object->AddComponent<AdvertiseCaller>();
        caller->Parameters = std::move(parameters);
        caller->SetCallback([this] { ++callbacks; });
        object->SetActive(true);
        return caller;
    }

    // Shared by the callers a test makes, since each callback raises the same counter; a
    // table-driven test must reset it per row.
    int callbacks = 0;
};

// With the switch off, one rewarded video in the list is enough to let the request through, even
// next to a banner. With ads on, a skipped ad still runs the callback and a failed one does not.
TEST_F(Advertising, TheSwitchAndTheAnswerDecideWhetherTheCallbackRuns) {
    const struct {
        const char* name;
        bool adsOff;
        std::vector<AdvertiseTypes> types;
        std::optional<AdsResult> answer;  // none: the request is refused before the back-end
        int callbacks;
    } cases[] = {
        {"ads off, an interstitial", true, {AdvertiseTypes::INTERSTITIAL}, std::nullopt, 0},
        {"ads off, a rewarded video", true, {AdvertiseTypes::REWARDED_VIDEO}, AdsResult::Finished, 1},
        {"ads off, a banner with a rewarded video",
         true,
         {AdvertiseTypes::BANNER, AdvertiseTypes::REWARDED_VIDEO},
         AdsResult::Finished,
         1},
        {"ads on, finished", false, {AdvertiseTypes::INTERSTITIAL}, AdsResult::Finished, 1},
        {"ads on, skipped", false, {AdvertiseTypes::INTERSTITIAL}, AdsResult::Skipped, 1},
        {"ads on, failed", false, {AdvertiseTypes::INTERSTITIAL}, AdsResult::Failed, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        callbacks = 0;
        log.Clear();
        // The back-end's list grows across rows, so it is emptied; otherwise a refused row would
        // see the placement of the row before.
        ads->requested.clear();
        adsController->SetIsDisabled(c.adsOff);
        Caller({AdvertiseCaller::RewardedPlacement, c.types})->Call();
        if (c.answer) {
            ASSERT_EQ(ads->requested, std::vector<std::string>{"Android_Rewarded"});
            // The answer completes the request, but the callback belongs to the caller's task, so
            // it is counted after Settle().
            ads->Answer(*c.answer);
            Settle();
        } else {
            Settle();
            EXPECT_TRUE(ads->requested.empty());
        }
        // A refusal logs exactly one line and an accepted request logs none, so the count also
        // catches a request that was both refused and sent.
        EXPECT_EQ(log.Count("Ads was disabled."), c.answer ? 0 : 1);
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

TEST_F(Advertising, TypesAreAListNotBits) {
    const AdvertiseParams interstitial{"Default", {AdvertiseTypes::INTERSTITIAL}};
    EXPECT_EQ(interstitial.Types(), 2);
    EXPECT_TRUE(interstitial.HasType(AdvertiseTypes::INTERSTITIAL));
    EXPECT_FALSE(interstitial.HasType(AdvertiseTypes::REWARDED_VIDEO));
    // Types() folds the list into one number, here 144 for two entries. The reverse is not
    // offered: the constructor that takes such a number throws.
    EXPECT_EQ((AdvertiseParams{"x", {AdvertiseTypes::BANNER_TOP, AdvertiseTypes::REWARDED_VIDEO}}.Types()), 144);
    try {
        AdvertiseParams bits("Menu", 130);
        // Reached when the constructor returns normally, so a missing exception fails the test
        // instead of passing unnoticed.
        FAIL() << "the bits form is not supported";
    } catch (const Architecture::NotImplementedException& e) {
        EXPECT_STREQ(e.what(), "bits");
    }
}

// The request goes out when the draw is not above the chance: 0.3 against 0.3 passes and 0.31 does
// not. A chance of -1 behaves like 0, where a draw of exactly 0 still passes, and a chance of 5
// behaves like 1.
TEST_F(Advertising, ChanceAndAccumulationDecideWhenToRequest) {
    auto* caller = Caller();
    const struct {
        float chance, draw;
        bool requested;
    } cases[] = {
        {0.3f, 0.3f, true}, {0.3f, 0.31f, false}, {-1.0f, 0.0f, true}, {-1.0f, 0.01f, false}, {5.0f, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance << ", draw " << c.draw);
        ads->requested.clear();
        // One scripted draw per row, as each call with a chance uses one.
        Engine::Random::Script({c.draw});
        caller->Call(c.chance);
        EXPECT_EQ(ads->requested.size(), c.requested ? 1u : 0u);
        // The open ad is answered before the next row, so no row starts while an earlier request
        // is still pending.
        if (c.requested) ads->Answer(AdsResult::Finished);
    }
    Settle();

    ads->requested.clear();
    std::vector<std::size_t> after;
    for (int i = 0; i < 3; ++i) {
        // The chances add up to 0.4, 0.8 and 1.2, so the third call is the first to reach 1 and
        // send a request.
        caller->CallAgragate(0.4f);
        after.push_back(ads->requested.size());
    }
    EXPECT_EQ(after, (std::vector<std::size_t>{0, 0, 1}));
    EXPECT_EQ(caller->Aggregation(), 0.0f);  // the 0.2 over 1 is dropped

    // Shown and hidden by a flag: false cancels the placement and requests nothing.
    ads->requested.clear();
    // The bool argument selects the overload for showing and hiding, not the one taking a float
    // chance. The inverse call turns false into true, so it is the one that accounts for the
    // single request.
    caller->Call(false);
    caller->CallInverse(false);
    EXPECT_EQ(ads->requested.size(), 1u);
}

TEST_F(Advertising, AnUnsetPlacementIsReportedOnceAndStillRequested) {
    auto* object = Engine::SceneObject::Create("Caller");
    auto* caller = object->AddComponent<AdvertiseCaller>();
    // Checked before Call(), because the report comes from the creation hook.
    EXPECT_EQ(log.Count(LogLevel::Error, "Placement Not Set up: Default"), 1);
    caller->Call();
    EXPECT_EQ(ads->requested, std::vector<std::string>{"Default"});
    Caller()->Call();  // the rewarded placement is set up
    // The log is not cleared in between, so a total of 1 shows that neither the request nor the
    // properly set up caller reported again.
    EXPECT_EQ(log.Count(LogLevel::Error, "Placement Not Set up"), 1);
}

TEST_F(Advertising, WithoutABackEndTheCallersTaskLogsTheError) {
    services->GetService<Services::ConcreteServices::Advertisement::AdvertisementManager>()->SetBehaviour(nullptr);
    Caller()->Call();
    // The error arises inside the caller's task and not as an exception from Call(), so it appears
    // in the log once the task has run.
    Settle();
    EXPECT_TRUE(log.Has("Not Initialized Behaviour"));
    EXPECT_EQ(callbacks, 0);
}

TEST_F(Advertising, TheSwitchBelongsToTheSaveSlot) {
    using Game::DataBase::DataBaseManager;
    // Static so that the lambda can read it without a capture. A static keeps its value when the
    // test is repeated in one process, hence the assignment on the next line.
    static int slot = 1;
    slot = 1;
    DataBaseManager::SetSaveIdSource([] { return slot; });
    auto open = [&](int number) {
        // The number changes first, so the id source and the argument name the same slot while the
        // database is reopened.
        slot = number;
        DataBaseManager::Instance()->ReinitializeDatabase(number);
    };
    EXPECT_FALSE(adsController->IsDisabled());  // a new slot
    shop->ShopRewardsController()->Activate(std::make_shared<ShopBalance>(ShopBalance{1006, "NoAds", 1, 0, "NO_ADS"}));
    // The purchase must be saved in slot 1 before leaving it. Slot 2 then shows ads as a new slot
    // does, and going back reads the switch from slot 1.
    saves->SaveAll(1);
    ASSERT_TRUE(Patterns::SaveSystems::SaveController::LastSaveResult()->saved);
    open(2);
    EXPECT_FALSE(adsController->IsDisabled());
    open(1);
    EXPECT_TRUE(adsController->IsDisabled());
    DataBaseManager::SetSaveIdSource([] { return 1; });
}

}  // namespace
