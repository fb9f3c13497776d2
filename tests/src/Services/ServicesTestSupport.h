#pragma once
// Test doubles for the services manager: a recorder of the start-up messages on a bus, an in-memory
// record store and a scriptable service.
#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/Settings/SettingsCollection.h"
#include "Architecture/Providers/State/AbstractDataSerializer.h"
#include "Services/Core/AbstractService.h"
#include "Services/Core/InitializationCheckService.h"
#include "Services/Core/ServicesInitializedEvent.h"
#include "Services/Core/ServicesSettings.h"
#include "engine/core/Runtime.h"

namespace ServicesTests {

// Subscribes itself to the start-up messages of a bus.
struct BusRecorder {
    std::vector<Services::Core::InitializationCheckService> checks;
    int initializedEvents = 0;
    std::vector<std::string> order;  // "check:<name>:<status>" and "initialized"
    void OnCheck(Services::Core::InitializationCheckService& m) {
        checks.push_back(m);
        order.push_back("check:" + m.ServiceName + ":" + std::to_string(static_cast<int>(m.Status)));
    }
    void OnInitialized(Services::Core::ServicesInitializedEvent&) {
        ++initializedEvents;
        order.push_back("initialized");
    }
    static std::shared_ptr<BusRecorder> On(Architecture::EventManager::EventManager& bus) {
        auto r = std::make_shared<BusRecorder>();
        bus.SubscribeTo(r, &BusRecorder::OnCheck);
        bus.SubscribeTo(r, &BusRecorder::OnInitialized);
        return r;
    }
};

// The registries a services manager needs, without a root: a bus (with a recorder on it), a
// controller registry without models and a settings collection holding `settings`.
struct ServicesHarness {
    std::shared_ptr<Architecture::EventManager::EventManager> bus =
        std::make_shared<Architecture::EventManager::EventManager>();
    Architecture::Core::Controller::ControllersManager controllers{nullptr, bus};
    std::shared_ptr<Game::GameSetups::SettingsCollection> collection =
        std::make_shared<Game::GameSetups::SettingsCollection>();
    std::shared_ptr<Services::Core::ServicesSettings> settingsAsset =
        std::make_shared<Services::Core::ServicesSettings>();
    Services::Core::ServicesSettings& settings = *settingsAsset;
    std::shared_ptr<BusRecorder> recorder = BusRecorder::On(*bus);
    ServicesHarness() { collection->SettingsList().push_back(settingsAsset); }
};

struct MemorySerializer : Architecture::State::Providers::AbstractDataSerializer<void> {
    using DataType = Architecture::State::Providers::DataType;
    std::map<std::string, std::shared_ptr<void>> stored;
    std::vector<std::string> writes;  // full names, in order
    std::shared_ptr<void> Deserialize(const DataType& type) override {
        auto it = stored.find(type.FullName());
        return it != stored.end() ? it->second : type.Create();
    }
    void Serialize(const std::shared_ptr<void>&, const DataType& type) override { writes.push_back(type.FullName()); }
};

enum class Outcome { Succeed, Fail, Throw };

// A service scripted attempt by attempt. A gate waits, frame by frame, for `retry` before each attempt.
class ScriptedService : public Services::Core::AbstractService {
public:
    bool necessary = true;
    bool gate = false;
    bool retry = false;
    std::deque<Outcome> outcomes;  // used up one per attempt; Succeed when empty
    std::vector<std::int64_t> attemptFrames;
    std::vector<std::string>* journal = nullptr;
    std::string name = "service";

    bool IsNecessary() const override { return necessary; }
    void Inject(Services::Core::ServicesManager&, Architecture::EventManager::EventManager&) override { ++injects; }
    Engine::Task<bool> Initialize() override {
        SetState(Services::Core::ServiceState::Initialization);
        if (gate) {
            while (!retry) co_await Engine::NextFrame{};
            retry = false;
        }
        attemptFrames.push_back(Engine::Runtime::Current().Time().frameCount);
        if (journal) journal->push_back(name);
        Outcome o = outcomes.empty() ? Outcome::Succeed : outcomes.front();
        if (!outcomes.empty()) outcomes.pop_front();
        if (o == Outcome::Throw) throw std::runtime_error(name + " exploded");
        SetState(o == Outcome::Succeed ? Services::Core::ServiceState::Success : Services::Core::ServiceState::Failed);
        co_return o == Outcome::Succeed;
    }
    int injects = 0;
};

class OtherScriptedService : public ScriptedService {};

}  // namespace ServicesTests

ENGINE_TYPE_AS(ServicesTests_ScriptedService, ServicesTests::ScriptedService, "ServicesTests.ScriptedService")
    .Base<Services::Core::AbstractService>();
ENGINE_TYPE_AS(ServicesTests_OtherScriptedService, ServicesTests::OtherScriptedService,
               "ServicesTests.OtherScriptedService")
    .Base<ServicesTests::ScriptedService>();
