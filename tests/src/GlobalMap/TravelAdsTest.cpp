// The refill dialog's "ADS" button over a scripted ads back-end: a rewarded ad adds 25 energy (never
// above the maximum) and starts nothing; a failed or thrown request adds nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppRoot/ApplicationManager.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/GlobalMap/InfoPanelUIController.h"
#include "Game/GlobalMap/PathManager.h"
#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Services/Core/AbstractServiceControllersSettings.h"
#include "Services/Core/ServicesManager.h"
#include "Services/Core/ServicesManagerAccess.h"
#include "src/GlobalMap/TravelWorld.h"
#include "src/Services/ServicesTestSupport.h"

namespace TravelTests {

using namespace Services::ConcreteServices::Advertisement;
using Services::Core::Callback;

// An empty type list, so this settings entry adds no service controllers to the harness.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

// Notes the placement before calling `answer`, so a request that throws is still counted. `answer`
// must be set before the first request, as calling an empty std::function throws. An exception
// from it leaves Request directly and not through a task.
class ScriptedAds : public DummyAdvertiseBehaviour {
public:
    std::function<Engine::Task<Callback<AdsData>>(const std::string&)> answer;
    std::vector<std::string> requested;
    Engine::Task<Callback<AdsData>> Request(std::string placementId) override {
        requested.push_back(placementId);
        return answer(placementId);
    }
};

// The source lambda below captures nothing, so it reaches the fixture's manager through this
// pointer. It is set and cleared by the fixture and owns nothing.
Services::Core::ServicesManager* scriptedServices = nullptr;

class TravelAds : public Travel {
protected:
    // Order matters: the setting and the controllers entry go in before the manager is built from
    // the harness, and the service must exist after the three frames because its pointer is used
    // at once. Only then is the scripted back-end put in place of the service's own.
    TravelAds() {
        harness.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Advertisement.AdvertisementManager", true));
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        services = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        for (int i = 0; i < 3; ++i) Step();
        ads = std::make_shared<ScriptedAds>();
        services->GetService<AdvertisementManager>()->SetBehaviour(ads);
        scriptedServices = services.get();
        Services::Core::SetCurrentServicesManagerSource([] { return scriptedServices; });
    }
    ~TravelAds() override {
        // Back to the root's manager, as the game installs it.
        Services::Core::SetCurrentServicesManagerSource([]() -> Services::Core::ServicesManager* {
            auto* root = AppRoot::ApplicationManager::Instance();
            return root ? root->ServicesManager() : nullptr;
        });
        // Cleared after the source has been switched, so nothing asks for the manager while its
        // members are being destroyed.
        scriptedServices = nullptr;
    }

    // Declared before `services` so that it is destroyed after it: the manager was built on this
    // harness's bus and settings collection.
    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> services;
    std::shared_ptr<ScriptedAds> ads;
};

TEST_F(TravelAds, OnlyASuccessfulAdAddsEnergyAndNoAdStartsATrip) {
    // Returns a task that is already complete, with the placement echoed in its data.
    const auto granted = [](const std::string& id) {
        return Engine::FromResult(Callback<AdsData>(true, AdsData{AdsResult::Finished, id}, ""));
    };
    // 1 + 25 gives 26, while 90 + 25 would be 115 and is held to 100. The two unsuccessful rows
    // differ in how they fail: one returns a failed callback, the other throws before any task
    // exists.
    const struct {
        const char* name;
        std::function<Engine::Task<Callback<AdsData>>(const std::string&)> answer;
        float before, after;
    } cases[] = {
        {"granted", granted, 1.0f, 26.0f},
        {"granted near the top: held to the maximum", granted, 90.0f, 100.0f},
        {"failed",
         [](const std::string& id) {
             return Engine::FromResult(Callback<AdsData>(false, AdsData{AdsResult::Failed, id}, "NO_FILL"));
         },
         1.0f, 1.0f},
        {"thrown", [](const std::string&) -> Engine::Task<Callback<AdsData>> { throw std::runtime_error("sdk gone"); },
         1.0f, 1.0f},
    };
    // One selection serves all rows, since none of them starts a trip that would close the panel.
    Select(east);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads->answer = c.answer;
        ads->requested.clear();
        energyValue->SetValue(c.before);
        // 1.8 energy needed: the dialog opens (the panel stays open) whenever the energy is below it.
        if (energyValue->Value() < path->EnergyValue()) {
            // With 1 energy against 1.8 needed, the paddle button opens the refill dialog. Its
            // close button is the "ADS" button, so the click both hides the dialog and asks for
            // the ad.
            panel->SwimButton(false);
            ASSERT_TRUE(SmallDialog()->Panel->ActiveSelf());
            SmallDialog()->CloseButton->Click();
            EXPECT_FALSE(SmallDialog()->Panel->ActiveSelf());
        } else {
            // With 90 energy the paddle button would start a trip instead of opening the dialog,
            // so the ad is requested directly.
            path->WatchAds();
        }
        // Gives the answer time to be applied, and a wrongly started trip time to show up in the
        // checks below.
        for (int i = 0; i < 3; ++i) Step();
        // Compares the whole list, so a second request in the same row would fail too.
        EXPECT_EQ(ads->requested, std::vector<std::string>{"Android_Rewarded"});
        EXPECT_FLOAT_EQ(energyValue->Value(), c.after);
        EXPECT_TRUE(started.empty());
        EXPECT_EQ(path->Data(), nullptr);
        EXPECT_FALSE(path->IsCalculating());
    }
}

}  // namespace TravelTests
