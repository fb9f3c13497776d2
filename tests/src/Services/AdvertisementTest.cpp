// The ads service: started from the services list with the dummy back-end, and its requests over
// scripted back-ends (an answer at once or later, a failure, a thrown error, none at all).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Services/ConcreteServices/Advertisement/AdvertisementManager.h"
#include "Services/ConcreteServices/Advertisement/DummyAdvertiseBehaviour.h"
#include "Services/Core/ServicesManager.h"
#include "src/Services/ServicesTestSupport.h"
#include "support/EngineFixture.h"

using namespace Services::ConcreteServices::Advertisement;
using Services::Core::Callback;
using Services::Core::ServiceState;

namespace {

// Adds a settings entry without controller types, so that nothing but the services themselves is
// started.
struct NoControllers : Services::Core::AbstractServiceControllersSettings {
    std::vector<const Engine::TypeInfo*> ServiceControllerTypes() const override { return {}; }
};

// Answers each request the way it is told.
class ScriptedAds : public DummyAdvertiseBehaviour {
public:
    // Must be set before the first request; calling an empty std::function throws
    // std::bad_function_call, which would look like an error from the back-end.
    std::function<Engine::Task<Callback<AdsData>>(const std::string&)> answer;
    std::vector<std::string> requested;
    Engine::Task<Callback<AdsData>> Request(std::string placementId) override {
        // Recorded before the answer runs, so a request whose answer throws is still counted.
        requested.push_back(placementId);
        return answer(placementId);
    }
};

class AdvertisementTest : public Testing::EngineFixture {
protected:
    // Enables the service in the settings, builds the manager and runs three frames for the
    // start-up before asking for the service. The tests check the pointer for null before they use
    // it.
    std::shared_ptr<AdvertisementManager> Start() {
        harness.settings.Add(
            Services::Core::ServiceSettings("Services.ConcreteServices.Advertisement.AdvertisementManager", true));
        harness.collection->SettingsList().push_back(std::make_shared<NoControllers>());
        manager = std::make_unique<Services::Core::ServicesManager>(
            *harness.bus, harness.collection.get(), harness.controllers,
            std::make_shared<ServicesTests::MemorySerializer>());
        Frames(3);
        return manager->GetService<AdvertisementManager>();
    }
    // Puts success, result, placement and any error into one string, such as "failed Failed
    // Android_Rewarded (sdk gone)", so that a single comparison covers the whole answer.
    static std::string Text(const Callback<AdsData>& c) {
        return std::string(c.IsSuccess() ? "success " : "failed ") +
               Engine::TypeRegistry::EnumName(c.Data().AdsResult) + " " + c.Data().PlacemenId +
               (c.Error().empty() ? "" : " (" + c.Error() + ")");
    }

    // Declared before the manager and so destroyed after it, because the manager is built on the
    // harness's bus and collection.
    ServicesTests::ServicesHarness harness;
    std::unique_ptr<Services::Core::ServicesManager> manager;
};

TEST_F(AdvertisementTest, StartsWithTheDummyWhichGrantsEveryRequestAtOnce) {
    auto ads = Start();
    ASSERT_NE(ads, nullptr);
    EXPECT_FALSE(ads->IsNecessary());
    EXPECT_EQ(ads->State(), ServiceState::Success);
    EXPECT_TRUE(log.Has("[AdvertisementManager] CreatedApi DummyAdvertiseBehaviour")) << log.Dump();
    auto request = ads->Request("Android_Rewarded");
    // No frame has run since the request, so the dummy must hand back a task that is already
    // finished.
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(Text(request.Result()), "success Finished Android_Rewarded");
}

// Every row sends the same request through the callback form and the task form and expects both to
// agree. Errors thrown by the back-end must arrive as failed answers carrying their text, not as
// exceptions in the caller.
TEST_F(AdvertisementTest, EveryBackEndAnswerReachesTheCallerAndErrorsAsAFailure) {
    auto ads = Start();
    ASSERT_NE(ads, nullptr);
    auto scripted = std::make_shared<ScriptedAds>();
    // Replaces the dummy that was chosen at start-up, so all the requests below go to the scripted
    // one.
    ads->SetBehaviour(scripted);
    // Lives outside the table because the last row's lambda holds a reference to it, and its
    // sources must last until the loop completes them.
    std::vector<Engine::TaskCompletionSource<Callback<AdsData>>> pending;
    const struct {
        const char* name;
        std::function<Engine::Task<Callback<AdsData>>(const std::string&)> answer;
        const char* expected;
        const char* result;  // what the callback form hands on
    } cases[] = {
        {"skipped",
         [](const std::string& id) {
             return Engine::FromResult(Callback<AdsData>(true, AdsData{AdsResult::Skipped, id}, ""));
         },
         "success Skipped Android_Rewarded", "Skipped"},
        {"failed by the network",
         [](const std::string& id) {
             return Engine::FromResult(Callback<AdsData>(false, AdsData{AdsResult::Failed, id}, "NOT_INITIALIZED"));
         },
         "failed Failed Android_Rewarded (NOT_INITIALIZED)", "Failed"},
        {"thrown at the call",
         [](const std::string&) -> Engine::Task<Callback<AdsData>> { throw std::runtime_error("sdk gone"); },
         "failed Failed Android_Rewarded (sdk gone)", "Failed"},
        {"thrown while showing",
         [](const std::string&) {
             // Here the call itself succeeds and the error travels inside the task, unlike the row
             // before, where no task is ever returned.
             return Engine::Task<Callback<AdsData>>::FromException(
                 std::make_exception_ptr(std::runtime_error("show crashed")));
         },
         "failed Failed Android_Rewarded (show crashed)", "Failed"},
        {"answered frames later",
         [&pending](const std::string&) {
             // Both forms of the request come through here, so two sources are waiting by the time
             // the loop completes them.
             pending.emplace_back();
             return pending.back().GetTask();
         },
         "success Finished Android_Rewarded", "Finished"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scripted->answer = c.answer;
        scripted->requested.clear();
        std::vector<std::string> seen;
        // The callback form goes first and the task form second. Both run before any frame, so a
        // late answer finds two open requests.
        ads->RequestAdvertise("Android_Rewarded",
                              [&seen](AdsResult r) { seen.push_back(Engine::TypeRegistry::EnumName(r)); });
        auto request = ads->Request("Android_Rewarded");
        // Filled only by the row that answers later. It is not cleared between rows, so that row
        // has to stay last in the table.
        if (!pending.empty()) {
            // Two frames without an answer: neither form may finish or call back before its source
            // is completed.
            Frames(2);
            EXPECT_FALSE(request.IsDone());
            EXPECT_TRUE(seen.empty());
            for (auto& source : pending)
                source.TrySetResult(Callback<AdsData>(true, AdsData{AdsResult::Finished, "Android_Rewarded"}, ""));
        }
        // Gives both forms time to pass the answer on before they are checked.
        Frames(2);
        ASSERT_TRUE(request.IsDone());
        EXPECT_EQ(Text(request.Result()), c.expected);
        // Comparing the whole list also catches a callback that runs twice.
        EXPECT_EQ(seen, std::vector<std::string>{c.result});
        // One entry for each form. In the rows that throw, this shows that the back-end was really
        // asked and not tried a second time.
        EXPECT_EQ(scripted->requested, (std::vector<std::string>{"Android_Rewarded", "Android_Rewarded"}));
    }
}

TEST_F(AdvertisementTest, NoCallbackRequestsNothingAndNoBackEndAnswersFailed) {
    auto ads = Start();
    ASSERT_NE(ads, nullptr);
    auto scripted = std::make_shared<ScriptedAds>();
    scripted->answer = [](const std::string& id) {
        return Engine::FromResult(Callback<AdsData>(true, AdsData{AdsResult::Finished, id}, ""));
    };
    ads->SetBehaviour(scripted);
    // With nobody to tell the result to, no ad may be requested; the empty list shows that the
    // back-end was not reached.
    ads->RequestAdvertise("Android_Rewarded", nullptr);
    EXPECT_TRUE(scripted->requested.empty());

    // Takes the back-end away, which leads to two different outcomes: Behaviour throws, while
    // Request turns the same text into a failed answer.
    ads->SetBehaviour(nullptr);
    EXPECT_THROW(
        {
            try {
                // The inner catch compares the text and throws again so that the outer check still
                // sees the exception.
                ads->Behaviour();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Not Initialized Behaviour");
                throw;
            }
        },
        std::logic_error);
    auto request = ads->Request("Android_Rewarded");
    // The failure is known at once, so the task must be complete without any frame having run.
    ASSERT_TRUE(request.IsDone());
    EXPECT_EQ(Text(request.Result()), "failed Failed Android_Rewarded (Not Initialized Behaviour)");
}

}  // namespace
