// The start-up sequencer over a hand-built first scene: each gate holds the run until it passes,
// in order, and the completion event comes 1 second after the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "StartUpTestSupport.h"

using namespace StartUpTest;
using CodeLinked::ApplicationLoaders::DiskSpaceManager;
using CodeLinked::ApplicationLoaders::PrivacyPolicyUIController;
using CodeLinked::ApplicationLoaders::ServerManager;
using Patterns::SaveSystems::SaveController;

namespace {
const std::vector<std::string> kSteps = {
    "[PM] 1 CheckDiskSpace", "[PM] 2  _connectController", "[PM] 3 IsServicesInitialized",
    "[PM] 3 Operation",      "[PM] 4 ServerManager",       "[PM] 4 _privacyController",
    "[PM] OnComplete"};
}

class ProjectManagerTest : public StartUpFixture {
protected:
    // How many steps have been logged, checking they came in order.
    int StepsLogged() {
        std::vector<std::string> seen;
        for (const auto& m : log.Messages())
            if (std::find(kSteps.begin(), kSteps.end(), m.text) != kSteps.end()) seen.push_back(m.text);
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], kSteps[i]) << "step " << i;
        return static_cast<int>(seen.size());
    }
    void HoldsAt(int steps, int frames = 30) {
        for (int i = 0; i < frames; ++i) Frame();
        EXPECT_EQ(StepsLogged(), steps);
        EXPECT_EQ(completed, 0);
    }
};

TEST_F(ProjectManagerTest, EveryGateHoldsTheRunUntilItPassesInOrder) {
    space->freeBytes = DiskSpaceManager::MB - 1;
    Build();
    HoldsAt(1);
    // The gate being waited at, and why, for whoever reports a stuck start-up.
    EXPECT_EQ(pm->Gate(), "storage");
    EXPECT_NE(pm->GateProblem().find("less than 1 MB is free"), std::string::npos);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[PM] The start-up waits: less than 1 MB is free"), 1);
    EXPECT_EQ(errorCanvas->Title(), "Disk Space");
    EXPECT_EQ(errorCanvas->Message(), "There is no available disk space on device. \n Advice: Delete any app or photo");
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(login->_panel->ActiveSelf());  // not signed in yet
    EXPECT_FALSE(privacy->IsActive());

    space->freeBytes = DiskSpaceManager::MB;  // exactly 1 MB passes
    HoldsAt(2);                               // no loaders: straight to the sign-in gate
    EXPECT_EQ(pm->Gate(), "sign-in");

    login->_incognitoButton->Click();
    ASSERT_TRUE(RunUntil([&] { return StepsLogged() >= 4; }));
    EXPECT_FALSE(login->_panel->ActiveSelf());  // hidden once sign-in is done
    EXPECT_TRUE(pm->IsServicesInitialized);
    EXPECT_EQ(operation->initialized, 1);  // the empty entry was skipped
    HoldsAt(4);
    EXPECT_EQ(pm->Gate().rfind("operation ", 0), 0u) << pm->Gate();

    operation->done = true;
    HoldsAt(5);  // no slot chosen
    EXPECT_EQ(pm->GateProblem(), "no save slot chosen");
    EXPECT_FALSE(ServerManager::IsInited());

    ServerManager::Instance()->Initialize(2);
    EXPECT_EQ(SaveController::GlobalSaveId(), 2);
    EXPECT_TRUE(ServerManager::IsInited());
    HoldsAt(6);
    EXPECT_TRUE(privacy->IsActive());
    EXPECT_EQ(pm->Gate(), "consent");

    privacy->CloseButton->Click();
    EXPECT_EQ(Engine::Prefs::GetString("PRIVACY_POLICY"), "y");
    EXPECT_FALSE(privacy->IsActive());
    ASSERT_TRUE(RunUntil([&] { return StepsLogged() == 7; }, 5));
    for (int i = 0; i < 50; ++i) Frame();  // 50 frames < 1 s
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 20));
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(pm->IsRunning());
    EXPECT_EQ(pm->Gate(), "");
}

TEST_F(ProjectManagerTest, GatesAlreadyOpenPassWithTheirExtraFrames) {
    Engine::Prefs::SetString("PRIVACY_POLICY", "y");
    Build();
    operation->done = true;
    ServerManager::Instance()->Initialize(1);
    Auth()->AuthorizeIsIncognito(true);
    ASSERT_TRUE(RunUntil([&] { return completed == 1; }, 200));
    EXPECT_FALSE(privacy->IsActive());
    EXPECT_EQ(StepsLogged(), 7);
}

TEST_F(ProjectManagerTest, SignInAlreadyDoneHidesThePanelAtOnce) {
    Engine::Prefs::SetString("Services.ConcreteServices.Native.Authentication.AuthenticationData",
                             "{\"IsIncognito\":1}");
    Build(false);
    Frame();
    EXPECT_FALSE(login->_panel->ActiveSelf());
    // The services finished inside the root's creation, before the sequencer existed.
    ASSERT_TRUE(RunUntil([&] { return StepsLogged() >= 4; }, 120));
}

TEST_F(ProjectManagerTest, AnUnreadableStorageIsLoggedAndPasses) {
    space->error = "statvfs failed";
    Build();
    Frame();
    Frame();
    EXPECT_GE(StepsLogged(), 2);
    EXPECT_TRUE(
        log.Has(Engine::LogLevel::Error, "[DiskSpaceManager] Free storage unreadable, check skipped: statvfs failed"));
}
