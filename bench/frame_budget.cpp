// The game's own frame over the reference scene (1,000 world entities, a base of 300 parts, 20 full
// chests, the player fully equipped with a full inventory), one thread, 1/60 s a frame, while the
// player walks, and every second stands before an oak and swings the axe at it (what drops goes into
// the inventory, or spills). One iteration is one frame. Targets: mean at most 1 ms, 99th percentile
// at most 2 ms. The cost per frame of each phase comes from marker hooks at the ends of the hook lists
// and after the phase handlers; the start-up counter is the wall time from the process's start (as the
// system recorded it, libraries loaded included) to the end of the first frame with the reference
// scene built (target: at most 1 s); session_ms is the part from the session's start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <numeric>
#include <sstream>
#include <vector>

#include "CommonCode/Patterns/ECS/EntityManager.h"
#include "Game/Character/Humanoid/HumanoidController.h"
#include "Game/Character/Player/Attack/HumanoidAttack.h"
#include "Game/Core/ECS/Systems/BattleSystem.h"
#include "Game/Environment/EnvironmentObject.h"
#include "ReferenceSceneBuilder.h"
#include "engine/input/InputSystem.h"
#include "support/GameSession.h"

namespace {

// Milliseconds since the system started this process (/proc, in clock ticks: 10 ms steps).
double ProcessAgeMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long startTicks = 0;
    fields >> startTicks;  // field 22: start time after boot
    double uptime = 0;
    std::ifstream("/proc/uptime") >> uptime;
    return (uptime - static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000.0;
}

using Clock = std::chrono::steady_clock;
using Content::Scenes::ReferenceSceneBuilder;

// Where a frame's time goes, in the frame's order.
enum Section { Physics, Hooks, Systems, Routines, Animation, AfterFrame, EndOfFrame, SectionCount };
constexpr std::array<const char*, SectionCount> kSectionNames = {
    "physics_ms", "hooks_ms", "entity_systems_ms", "routines_ms", "animation_ms", "after_frame_ms", "end_of_frame_ms"};

// The marks of one frame.
struct Marks {
    Clock::time_point start, hooksBegin, systemsBegin, systemsEnd, hooksEnd, routinesEnd, animationEnd, afterEnd;
    bool systemsRan = false;
};
Marks marks;

// First and last of the per-frame and after-frame hooks; the entity systems' runner sits at -99.
struct FirstHook : Engine::Component {
    static constexpr int ExecutionOrder = -1000000;
    void OnFrame() override { marks.hooksBegin = Clock::now(); }
};
struct SystemsBegin : Engine::Component {
    static constexpr int ExecutionOrder = -100;
    void OnFrame() override { marks.systemsBegin = Clock::now(); }
};
struct SystemsEnd : Engine::Component {
    static constexpr int ExecutionOrder = -98;
    void OnFrame() override {
        marks.systemsEnd = Clock::now();
        marks.systemsRan = true;
    }
};
struct LastHook : Engine::Component {
    static constexpr int ExecutionOrder = 1000000;
    void OnFrame() override { marks.hooksEnd = Clock::now(); }
    void OnAfterFrame() override { marks.afterEnd = Clock::now(); }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The player before the tree, turned to face it.
void StandBefore(Game::Player::PlayerObject& player, const Engine::SceneObject& tree) {
    const Engine::Vector3 trunk = tree.GetTransform().Position();
    player.GetTransform().SetPosition(trunk - Engine::Vector3(0.0f, 0.0f, 1.5f));
    auto* attack = player.Attack.Get();
    auto* controller = player.HumanoidController.Get();
    if (!attack || !controller) return;
    const Engine::Vector3 look = attack->AimRay().direction;
    controller->LookDelta(Engine::Vector2(-std::atan2(look.x, look.z) * 57.29578f, 0.0f));
}

bool Standing(const Engine::Ref<Engine::SceneObject>& tree) {
    if (!tree || tree->DestroyPending()) return false;
    auto* object = tree->GetComponent<Game::Environment::EnvironmentObject>();
    return object && !object->Get<Game::Core::Development::Systems::BattleSystem::DeadComponent>();
}

void BM_ReferenceFrame(benchmark::State& state) {
    Bench::GameSession session("frame", 7);
    if (!session.Ready()) {
        state.SkipWithError(("the game did not reach the player: " + session.Problem()).c_str());
        return;
    }
    Engine::Runtime& runtime = session.Runtime();
    ReferenceSceneBuilder::Placed placed = ReferenceSceneBuilder::Build();
    runtime.Step(Bench::GameSession::FrameDelta);
    const double startUpMs = ProcessAgeMs();
    const double sessionMs = session.MsSinceStart();
    const std::size_t entities = Patterns::ECS::EntityManager::Instance()->Entities().size();

    Engine::SceneObject* probe = Engine::SceneObject::Create("FrameProbe");
    probe->AddComponent<FirstHook>();
    probe->AddComponent<SystemsBegin>();
    probe->AddComponent<SystemsEnd>();
    probe->AddComponent<LastHook>();
    runtime.AddPhaseHandler(Engine::FramePhase::Routines, [] { marks.routinesEnd = Clock::now(); });
    runtime.AddPhaseHandler(Engine::FramePhase::Animation, [] { marks.animationEnd = Clock::now(); });
    for (int i = 0; i < 60; ++i) runtime.Step(Bench::GameSession::FrameDelta);  // warm

    auto& gamepad = Engine::InputSystem::Current().GetGamepad();
    std::vector<double> frames;
    std::array<double, SectionCount> sections{};
    std::size_t treeIndex = 0;
    int swings = 0;
    const int errorsBefore = session.errorCount;
    for (auto _ : state) {
        const auto frame = frames.size();
        auto* player = Game::Player::PlayerObject::Instance();
        if (player && frame % 60 == 0) {
            // Every fifth second the next standing oak.
            if (frame % 300 == 0 || !Standing(placed.trees[treeIndex])) {
                for (std::size_t n = 0; n < placed.trees.size(); ++n) {
                    treeIndex = (treeIndex + 1) % placed.trees.size();
                    if (Standing(placed.trees[treeIndex])) break;
                }
            }
            gamepad.SetVector2("leftStick", Engine::Vector2());
            if (Standing(placed.trees[treeIndex])) StandBefore(*player, *placed.trees[treeIndex]);
        } else if (player && frame % 60 == 10 && player->Attack) {
            player->Attack->Attack();
            ++swings;
        } else if (frame % 60 == 30) {
            gamepad.SetVector2("leftStick", Engine::Vector2(0.3f, 1.0f));  // a few steps, turning
        }
        marks.systemsRan = false;
        marks.start = Clock::now();
        runtime.Step(Bench::GameSession::FrameDelta);
        const Clock::time_point end = Clock::now();
        frames.push_back(Ms(end - marks.start));
        const double systems = marks.systemsRan ? Ms(marks.systemsEnd - marks.systemsBegin) : 0.0;
        sections[Physics] += Ms(marks.hooksBegin - marks.start);
        sections[Systems] += systems;
        sections[Hooks] += Ms(marks.hooksEnd - marks.hooksBegin) - systems;
        sections[Routines] += Ms(marks.routinesEnd - marks.hooksEnd);
        sections[Animation] += Ms(marks.animationEnd - marks.routinesEnd);
        sections[AfterFrame] += Ms(marks.afterEnd - marks.animationEnd);
        sections[EndOfFrame] += Ms(end - marks.afterEnd);
    }
    gamepad.SetVector2("leftStick", Engine::Vector2());
    if (session.errorCount > errorsBefore) state.SkipWithError(("errors while playing: " + session.Problem()).c_str());

    const double n = static_cast<double>(frames.size());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_ms"] = std::accumulate(frames.begin(), frames.end(), 0.0) / n;
    state.counters["p99_ms"] = sorted[static_cast<std::size_t>(std::ceil(0.99 * n)) - 1];
    state.counters["max_ms"] = sorted.back();
    for (int s = 0; s < SectionCount; ++s) state.counters[kSectionNames[s]] = sections[s] / n;
    state.counters["startup_ms"] = startUpMs;
    state.counters["session_ms"] = sessionMs;
    state.counters["entities"] = static_cast<double>(entities);
    state.counters["swings"] = swings;
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

BENCHMARK_MAIN();
