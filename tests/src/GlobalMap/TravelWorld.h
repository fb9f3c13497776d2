/*
 * Builds a whole sailing scene in the constructor and takes it down in the destructor, so a test
 * begins with the scene wired and two frames already run. Tests act through Select, LeaveTheBoat
 * and the component pointers, then move time with Step, which advances the scripted clock and the
 * engine frame together. The path manager's static travel events are recorded by island name in
 * started and finished, which StepUntil conditions can poll. The clock, the persistent folder and
 * the preferences are static settings, so they are installed before the scene exists and reset
 * only after the runtime is gone.
 */
#pragma once
// The travel tests' world: the sea (a boating navigation mesh of 600 x 600 around the origin), the
// player aboard a raft at the origin, the map's boat manager and path manager with its controllers and
// panel, a dialog host, a slot key-value store and a game clock moved by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommonCode/Packages/SQLiteDatabase/DataBasePrefs.h"
#include "CommonCode/Patterns/BaseXmlSerial.h"
#include "CommonCode/Scriptable/Metrics/SerializedMetric.h"
#include "Dialogue/ErrorSceneBuilder.h"
#include "Dialogue/GameDialog.h"
#include "Dialogue/GameDialogInstance.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/CombatSystem/DamageReceiver.h"
#include "Game/Core/DataBase/DataBaseManager.h"
#include "Game/GlobalMap/BoatManager.h"
#include "Game/GlobalMap/InfoPanelUIController.h"
#include "Game/GlobalMap/IslandInfo.h"
#include "Game/GlobalMap/PathManager.h"
#include "Game/GlobalMap/PathSaveController.h"
#include "Game/GlobalMap/PathTimeController.h"
#include "Game/GlobalMap/PathUIController.h"
#include "Game/GlobalMap/PathVisualController.h"
#include "Game/Modules/GameInteractables/BoatComponent.h"
#include "Systems/TimeManager/TimeManager.h"
#include "Systems/Wallet/WalletsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Paths.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scenes/Templates.h"
#include "engine/ui/Text.h"
#include "src/GlobalMap/ScriptedClock.h"
#include "support/EngineFixture.h"

namespace TravelTests {

using Engine::DateTime;
using Engine::SceneObject;
using Engine::TimeSpan;
using Engine::Vector3;
using Game::Interaction::GameInteractables::BoatComponent;
using namespace Game::GlobalMap;
using Systems::TimeManager::TimeManager;

// Default frame length in seconds: StepUntil's default of 50 frames covers 50 x 0.05 = 2.5 seconds
// of game time.
constexpr float Dt = 0.05f;

// The sea (a boating navigation mesh of 600 x 600 around the origin), the player aboard a raft at
// the origin, the map's boat manager and path manager with its controllers and panel, and islands
// whose arrival dot lies on the sea.
class Travel : public Testing::EngineFixture {
public:
    Travel() {
        TimeManager::SetBehaviour(clock);
        // The folder is created before it is named as the persistent one, and both happen before
        // the preferences object is made, so stored data lands under the fixture's temporary
        // directory.
        std::filesystem::create_directories(temp.Path() / "data");
        Engine::Paths::SetPersistentFolder(temp.Str() + "/data");
        Game::DataBase::DataBaseManager::SetDataBasePrefs(
            std::make_shared<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs>());
        // Coarse cells: the sea is one flat box, and a fine mesh of it takes seconds to build.
        Engine::NavMeshSystem::Get().Settings().cellSize = 1.0f;
        {
            // The scene is built and its fields are wired while this batch is alive; it ends at
            // the closing brace, before the dialog lookup and the first frame.
            Engine::Runtime::Batch batch(*runtime);
            Dialogue::ErrorSceneBuilder::Build(*runtime->ActiveScene());
            world = SceneObject::Create("World");
            SceneObject* sea = SceneObject::Create("Sea");
            // The box is 1 high and centred at y = -0.5, so its top face, the water surface, lies
            // at y = 0 and reaches from -300 to 300 on x and z.
            sea->GetTransform().SetPosition(Vector3(0.0f, -0.5f, 0.0f));
            sea->AddComponent<Engine::BoxCollider>()->SetSize(Vector3(600.0f, 1.0f, 600.0f));
            sea->AddComponent<Engine::NavMeshSource>()->SetArea(3);

            boats = SceneObject::Create("Boats")->AddComponent<BoatManager>();

            SceneObject* body = SceneObject::Create("Player");
            // The player hangs under World, not under the raft, although it stands over the hull.
            // LeaveTheBoat returns it to this same parent.
            body->GetTransform().SetParent(&world->GetTransform());
            body->GetTransform().SetPosition(Vector3(0.0f, 0.3f, 0.0f));
            player = body->AddComponent<Game::Player::PlayerObject>();
            body->AddComponent<Game::CombatSystem::DamageReceiver>();

            SceneObject* hull = SceneObject::Create("Raft");
            auto* box = hull->AddComponent<Engine::BoxCollider>();
            // Half the height is 0.25, so the player at y = 0.3 is just above the hull's top face,
            // and x = z = 0 is inside its 2 x 4 footprint.
            box->SetSize(Vector3(2.0f, 0.5f, 4.0f));
            agent = hull->AddComponent<Engine::NavMeshAgent>();
            boat = hull->AddComponent<BoatComponent>();
            boat->_boxCollider = box;
            boat->_agent = agent;

            SceneObject* map = SceneObject::Create("GlobalMap");
            time = map->AddComponent<PathTimeController>();
            // The controller works on the fixture's own metric, so a test can change the energy
            // through energyValue and the controller sees the same object.
            time->_energy = energy;
            SceneObject* timerObject = Engine::CreateChild(*map, "Timer");
            timerText = timerObject->AddComponent<Engine::Text>();
            time->_timer = timerObject->AddComponent<PathUIController>();
            time->_timer->_timerText = timerText;
            visual = map->AddComponent<PathVisualController>();
            line = Engine::CreateChild(*map, "Line")->AddComponent<Engine::LineRenderer>();
            visual->_line = line;
            visual->_material = material;
            save = map->AddComponent<PathSaveController>();

            SceneObject* panelObject = Engine::CreateChild(*map, "InfoPanel");
            panel = panelObject->AddComponent<InfoPanelUIController>();
            panel->NameText = Engine::CreateChild(*panelObject, "Name")->AddComponent<Engine::Text>();
            panel->PvpText = Engine::CreateChild(*panelObject, "Pvp")->AddComponent<Engine::Text>();
            panel->SwimEnergy = Engine::CreateChild(*panelObject, "Energy")->AddComponent<Engine::Text>();
            panel->TimerDrift = Engine::CreateChild(*panelObject, "Drift")->AddComponent<Engine::Text>();
            panel->TimerGo = Engine::CreateChild(*panelObject, "Go")->AddComponent<Engine::Text>();
            panel->_swimPanel = Engine::CreateChild(*panelObject, "SwimPanel");
            panel->_tipPanel = Engine::CreateChild(*panelObject, "TipPanel");

            // Added after the time, visual and save controllers on the same object; only the info
            // panel, which sits on a child, is handed over by hand.
            path = map->AddComponent<PathManager>();
            path->_infoPanel = panel;

            // Both dots lie within the sea's 300 half-width, at straight distances of 180 and 150
            // from the raft.
            east = Island("EastIsle", Vector3(180.0f, 0.0f, 0.0f));
            north = Island("NorthIsle", Vector3(0.0f, 0.0f, 150.0f));
        }
        // The dialog built by ErrorSceneBuilder is published as the shared instance here, which is
        // what SmallDialog later asks.
        Dialogue::GameDialogInstance::SetInstance(runtime->FindObjectOfType<Dialogue::GameDialog>());
        // The event is static and the handler captures this, so the token is kept and the handler
        // must be removed before the fixture dies.
        startedToken =
            PathManager::OnTravelStarted().Add([this](const IslandData& island) { started.push_back(island.Name); });
        finishedToken =
            PathManager::OnTravelFinished().Add([this](const IslandData& island) { finished.push_back(island.Name); });
        // Two frames let start-up work run before the test body; the log is cleared after them so
        // that a test's log checks start from nothing. The clock is then 0.1 seconds past its
        // starting time.
        Step();
        Step();
        log.Clear();
    }
    // The order matters: handlers that capture this go first, then the static boat events are
    // emptied whoever subscribed to them. The runtime is destroyed while the preferences and the
    // clock are still installed, so components that shut down can still reach them.
    ~Travel() override {
        PathManager::OnTravelStarted().Remove(startedToken);
        PathManager::OnTravelFinished().Remove(finishedToken);
        BoatComponent::OnSetActive().Clear();
        BoatComponent::OnEnter().Clear();
        runtime.reset();
        Game::DataBase::DataBaseManager::SetDataBasePrefs(nullptr);
        TimeManager::SetBehaviour(nullptr);
        Engine::Paths::Reset();
    }

    // An island whose one arrival dot is at `dot`; its bounds give k = (10 + 10) / 10 = 2. The names
    // are none of the design table's, whose rows would replace these.
    IslandInfo* Island(const std::string& name, const Vector3& dot, std::vector<IslandData> rows = {}) {
        SceneObject* object = SceneObject::Create(name);
        // The island's own origin is 40 further along z than its dot, so the two cannot be
        // confused: NorthIsle has its dot at z = 150 and its origin at z = 190.
        object->GetTransform().SetPosition(dot + Vector3(0.0f, 0.0f, 40.0f));
        SceneObject* arrival = Engine::CreateChild(*object, name + "Dot");
        // Set after parenting, so the dot ends up at the given place and not shifted by the
        // parent's offset of 40.
        arrival->GetTransform().SetPosition(dot);
        auto* island = object->AddComponent<IslandInfo>();
        island->Size = Vector3(10.0f, 10.0f, 10.0f);
        island->arrivalDots = {Engine::Ref<Engine::Transform>(&arrival->GetTransform())};
        // Without rows the island gets a single low-danger row that carries its object name, which
        // is then the name found in started and finished. Given rows are used unchanged, so their
        // own names appear there instead.
        island->islandData =
            rows.empty() ? std::vector<IslandData>{IslandData{name, name, Danger::Low, false, 0}} : rows;
        return island;
    }

    // One frame of `dt` seconds, the game clock moved by as much first.
    void Step(float dt = Dt) {
        // The clock and the frame time are separate sources. A test that needs a long wait can
        // move clock->now by itself and then run one short frame.
        clock->now = clock->now + TimeSpan::FromSeconds(dt);
        Frame(dt);
    }
    // Frames until the condition holds; false after `limit` frames.
    bool StepUntil(const std::function<bool()>& condition, int limit = 50) {
        // The condition is checked before each frame and once more after the last, so one that
        // already holds costs no frame, and one met by the final frame still counts.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    // Looks at the whole list, so a test that starts a second journey must clear started first, or
    // this returns true at once.
    bool Started() {
        return StepUntil([this] { return !started.empty(); });
    }
    Engine::Transform& Body() { return player->GetTransform(); }
    // Travels to the first arrival dot, so the island needs at least one; Island gives each of its
    // islands exactly one.
    void Select(IslandInfo* island) { path->SetIslandData(island, island->arrivalDots.front()->Position()); }
    // Reparenting comes first, so the player no longer follows the boat if boarding had attached
    // it; the point (50, 50) is far outside the hull.
    void LeaveTheBoat() {
        Body().SetParent(&world->GetTransform());
        Body().SetPosition(Vector3(50.0f, 0.3f, 50.0f));
    }
    std::shared_ptr<Packages::SQLiteDatabase::DatabasePrefs::DataBasePrefs> Prefs() {
        return Game::DataBase::DataBaseManager::DataBasePrefs();
    }
    Dialogue::GameDialogUIConroller* SmallDialog() {
        return Dialogue::GameDialogInstance::Instance()->GetDialog(Dialogue::GameDialog::Size::Small);
    }
    std::shared_ptr<Systems::Wallet::CurrencyWallet> Coins() {
        return Systems::Wallet::WalletsManager::Instance()->GetWallet("HARD");
    }

    // Shared with TimeManager, so writing now on this object changes the time the game reads.
    std::shared_ptr<ScriptedClock> clock = std::make_shared<ScriptedClock>();
    // Must stay declared above energy, whose initializer uses it: members are initialized in
    // declaration order.
    std::shared_ptr<Patterns::RangedFloat::RangedFloatValue> energyValue =
        std::make_shared<Patterns::RangedFloat::RangedFloatValue>(0.0f, 100.0f, 100.0f);
    std::shared_ptr<SerializedMetric> energy = std::make_shared<SerializedMetric>(energyValue);
    Engine::MaterialPtr material = std::make_shared<Engine::Material>(nullptr, "PathLine");
    // These pointers do not own anything. The objects belong to the scene, so none may be used
    // once the destructor has reset the runtime.
    SceneObject* world = nullptr;
    Game::Player::PlayerObject* player = nullptr;
    BoatManager* boats = nullptr;
    BoatComponent* boat = nullptr;
    Engine::NavMeshAgent* agent = nullptr;
    PathManager* path = nullptr;
    PathTimeController* time = nullptr;
    PathVisualController* visual = nullptr;
    PathSaveController* save = nullptr;
    InfoPanelUIController* panel = nullptr;
    Engine::Text* timerText = nullptr;
    Engine::LineRenderer* line = nullptr;
    IslandInfo* east = nullptr;
    IslandInfo* north = nullptr;
    // Island names in the order the events came. The handlers only append, so a repeated journey
    // adds its name again.
    std::vector<std::string> started, finished;
    Engine::EventToken startedToken, finishedToken;
};

}  // namespace TravelTests
