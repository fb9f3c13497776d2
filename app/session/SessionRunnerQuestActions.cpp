// The session verbs of the quest journal, of the developer quest test panel and of fishing: waiting
// for a quest's state, taking a reward through the journal's buttons, running a test panel command, and
// one fishing attempt through the attack action and the pull button.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <limits>

#include "CommonCode/Patterns/ECS/GameEntity.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Character/Player/PlayerObject.h"
#include "Game/Drop/DropModule.h"
#include "Game/Fishing/FishingManager.h"
#include "Game/Fishing/FishingPullUIController.h"
#include "Game/Fishing/FishingUIController.h"
#include "QuestSceneContent.h"
#include "SessionRunner.h"
#include "SessionScript.h"
#include "Systems/QuestSystem/QuestTracker.h"
#include "Systems/QuestSystem/Tests/QuestTester.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

namespace AppHost {

namespace {

using Content::Scenes::QuestSceneContent;

// The quest's state now, or none without the tracker or the quest.
std::optional<Systems::QuestSystem::Configurations::QuestState> QuestStateOf(int id) {
    auto* tracker = Engine::Runtime::Current().FindObjectOfType<Systems::QuestSystem::QuestTracker>(true);
    // A missing tracker and an unknown id both end as an empty optional, so callers need only one
    // test.
    auto quest = tracker ? tracker->GetQuest(id) : nullptr;
    if (!quest) return std::nullopt;
    return quest->State();
}

// The drop module of the nearest object of the name, seen from `from`.
Game::Drop::DropModule* NearestDropModule(const std::string& name, const Engine::Vector3& from) {
    Game::Drop::DropModule* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    // Goes through all the runtime's objects, since the match is by exact name; objects about to
    // be destroyed are passed over.
    for (const auto& owned : Engine::Runtime::Current().Objects()) {
        Engine::SceneObject* object = owned.get();
        if (!object || object->Name() != name || object->DestroyPending()) continue;
        auto* entity = object->GetComponent<Patterns::ECS::GameEntity>();
        // An object with a GameEntity is asked only through that entity. There is no fallback to a
        // plain component if the entity lacks the module.
        auto* module = entity ? entity->Get<Game::Drop::DropModule>() : object->GetComponent<Game::Drop::DropModule>();
        if (!module) continue;
        const float d = Engine::Vector3::Distance(object->GetTransform().Position(), from);
        // Starting from infinity lets the first candidate in, and the strict comparison keeps the
        // earlier of two equally near ones.
        if (d < bestDistance) best = module, bestDistance = d;
    }
    return best;
}

}  // namespace

// The quest's id travels in step.count and the wanted state's name in step.argument. An unknown
// state name fails at once instead of waiting for something that cannot come.
void SessionRunner::WaitUntilQuest(const SessionStep& step) {
    const auto wanted = QuestSceneContent::StateNamed(step.argument);
    if (!wanted) throw StepFailed{"there is no quest state " + step.argument};
    inWait_ = true;
    // An empty state never equals the wanted one, so a quest that is not there yet is simply
    // waited for.
    const bool reached = WaitFor([&] { return QuestStateOf(step.count) == wanted; });
    inWait_ = false;
    if (reached) return;
    // Read again after the timeout, so the message shows where the quest stands, or that it does
    // not exist.
    const auto now = QuestStateOf(step.count);
    throw StepFailed{"quest " + std::to_string(step.count) + " did not reach " + step.argument + " (" +
                     (now ? QuestSceneContent::StateName(*now) : std::string("no such quest")) + ")" + TimedOut()};
}

// Every kind other than TakeReward goes to TakeCrafted.
void SessionRunner::TakeAny(const SessionStep& step) {
    if (step.kind == SessionStep::Kind::TakeReward)
        TakeReward(step);
    else
        TakeCrafted(step);
}

// Selects the quest by its info button and then presses the take button of the details, with a
// frame after each click so the interface can follow.
void SessionRunner::TakeReward(const SessionStep& step) {
    const std::string quest = "quest " + std::to_string(step.count);
    Engine::SceneObject* take = QuestSceneContent::TakeRewardButton();
    // A visible take button already proves the journal open; the window itself is looked up only
    // when the button is absent or hidden.
    if (!take || !take->ActiveInHierarchy()) {
        // the window shows the details panel only while it lists a quest
        auto* window = Engine::Runtime::Current().FindObject(QuestSceneContent::WindowName);
        if (!window || !window->ActiveInHierarchy()) throw StepFailed{"the journal is not open"};
    }
    Engine::SceneObject* info = QuestSceneContent::ViewInfoButton(step.count);
    if (!info) throw StepFailed{"the journal lists no " + quest};
    Click(info, quest + "'s info button");
    Frame();
    // Looked up anew because the earlier pointer dates from before this quest's details were
    // requested, and may have been null.
    take = QuestSceneContent::TakeRewardButton();
    auto* button = take ? take->GetComponent<Engine::Button>() : nullptr;
    if (!button || !take->ActiveInHierarchy() || !button->Interactable())
        throw StepFailed{"the reward of " + quest + " cannot be taken (the button is not usable)"};
    Click(take, "the journal's TakeReward button");
    Frame();
}

// Runs one command of the test panel by its label, with step.count as the quest id.
void SessionRunner::DeveloperQuest(const SessionStep& step) {
    using Systems::QuestSystem::Tests::QuestTester;
    auto* tester = Engine::Runtime::Current().FindObjectOfType<QuestTester>(true);
    if (!tester) throw StepFailed{"there is no quest test panel (it comes with --developer)"};
    const auto& commands = QuestTester::Commands();
    // Checked against the command table first, so that a misspelt label is answered with the list
    // of valid ones.
    if (std::none_of(commands.begin(), commands.end(), [&](const auto& c) { return step.argument == c.label; })) {
        std::string labels;
        // The first label gets only an opening quote and later ones a comma before it, so labels A
        // and B read "A", "B".
        for (const auto& c : commands) labels += (labels.empty() ? "\"" : ", \"") + std::string(c.label) + "\"";
        throw StepFailed{"the quest test panel has no command \"" + step.argument + "\" (it has " + labels + ")"};
    }
    // Set before the command runs, so that the panel already holds this step's id.
    tester->_questID = step.count;
    // Standard exceptions from the command become a StepFailed that names the command, so they
    // fail the step like any other refusal.
    try {
        tester->RunCommand(step.argument);
    } catch (const std::exception& e) {
        throw StepFailed{std::string("the quest test panel's \"") + step.argument + "\" failed: " + e.what()};
    }
    Frame();
}

// Plays one attempt in order: check the rod, turn to the spot, listen for the end, cast, wait for
// the pull window, pull, and wait for the result. The attempt may end at any point after the cast,
// so each wait also stops when it finishes.
void SessionRunner::Fish(const SessionStep& step) {
    using Game::Fishing::FishingManager;
    auto* player = Game::Player::PlayerObject::Instance();
    auto* attack = player ? player->Attack.Get() : nullptr;
    const auto& weapon = attack ? attack->EquippedWeapon() : nullptr;
    if (!weapon || weapon->AttackType() != Game::Character::PlayerAttack::AttackType::Fishing)
        throw StepFailed{"no fishing rod equipped"};
    auto* fishing = FishingManager::Instance();
    if (!fishing) throw StepFailed{"the scene has no fishing"};
    Engine::Transform& body = player->GetTransform();
    Game::Drop::DropModule* spot = NearestDropModule(step.argument, body.Position());
    if (!spot) throw StepFailed{"there is no " + step.argument + " with a drop module"};

    // Face it: the yaw from the body's forward to the spot, on the ground plane.
    const Engine::Vector3 to = spot->GetTransform().Position() - body.Position();
    const Engine::Vector3 forward = body.Forward();
    // The angle is measured from the z axis towards x. The difference can pass half a turn, and
    // remainder folds it into the short way round: a spot at 170 degrees seen from a heading of
    // -170 gives 340, which becomes -20.
    const float turn = (std::atan2(to.x, to.z) - std::atan2(forward.x, forward.z)) * 180.0f / 3.14159265f;
    const float degrees = std::remainder(turn, 360.0f);
    // Turns of half a degree or less are skipped.
    if (std::fabs(degrees) > 0.5f) {
        SessionStep look;
        look.kind = SessionStep::Kind::Look;
        look.x = degrees;
        Look(look);
    }

    int finished = 0;
    bool caught = false;
    // Subscribed before the cast, so that an attempt ending quickly is not missed.
    const auto finish = FishingManager::OnFinishFishing().Add([&](bool success) {
        ++finished;
        caught = success;
    });
    // The handler writes to locals of this function, so it must be removed on every way out,
    // including the throws below. The destructor does that, and being declared after those locals
    // it runs while they still exist.
    struct Unsubscribe {
        Engine::EventToken token;
        ~Unsubscribe() { FishingManager::OnFinishFishing().Remove(token); }
    } unsubscribe{finish};

    // The cast: the attack action, held until the cork has landed somewhere.
    if (!driver_.PressKey("C")) throw StepFailed{"could not press the attack key"};
    if (!WaitFor([&] { return fishing->IsActive() || finished > 0; }))
        throw StepFailed{"the cork hit no water" + TimedOut()};
    // The first pull window: the pull button usable.
    auto pullButton = [&]() -> Engine::SceneObject* {
        auto* screen = fishing->UiController.Get();
        auto* pull = screen ? screen->PullController() : nullptr;
        auto* button = pull ? pull->_pullButton.Get() : nullptr;
        return button && button->Owner()->ActiveInHierarchy() && button->Interactable() ? button->Owner() : nullptr;
    };
    inWait_ = true;
    const bool window = WaitFor([&] { return finished > 0 || pullButton() != nullptr; });
    inWait_ = false;
    if (!window) throw StepFailed{"no pull window opened" + TimedOut()};
    // Skipped when the attempt ended before a window opened; the next wait then passes at once and
    // the catch flag decides.
    if (finished == 0) Click(pullButton(), "the fishing screen's pull button");
    if (!WaitFor([&] { return finished > 0; })) throw StepFailed{"the fishing did not finish" + TimedOut()};
    // The outcome comes from the event's success flag, so an attempt that ran to its end still
    // fails the step if nothing was caught.
    if (!caught) throw StepFailed{"the fishing ended without a catch"};
}

}  // namespace AppHost
