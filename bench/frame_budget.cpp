// The game's own frame over the reference scene (1,000 world entities, a base of 300 parts, 20 full
// chests, the player fully equipped with a full inventory), one thread, 1/60 s a frame, while the
// player walks, and every second stands before an oak and swings the axe at it (what drops goes into
// the inventory, or spills). One iteration is one frame. Targets: mean at most 1 ms, 99th percentile
// at most 2 ms. The cost per frame of each phase comes from marker hooks at the ends of the hook lists
// and after the phase handlers; the start-up counter is the wall time from the process's start (as the
// system recorded it, libraries loaded included) to the end of the first frame with the reference
// scene built (target: at most 1 s); session_ms is the part from the session's start.
// Checked (--checked, bench/support/Checked.h): the p99 of the frame over a reference loop.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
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
#include "support/Checked.h"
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

// What the player does before each frame: every second stands before an oak (every fifth second
// the next standing one) and swings the axe at it, and walks a few steps between.
class Player {
public:
    explicit Player(const ReferenceSceneBuilder::Placed& placed)
        : placed_(placed), gamepad_(Engine::InputSystem::Current().GetGamepad()) {}
    void Before(std::size_t frame) {
        auto* player = Game::Player::PlayerObject::Instance();
        if (player && frame % 60 == 0) {
            if (frame % 300 == 0 || !Standing(placed_.trees[tree_])) {
                for (std::size_t n = 0; n < placed_.trees.size(); ++n) {
                    tree_ = (tree_ + 1) % placed_.trees.size();
                    if (Standing(placed_.trees[tree_])) break;
                }
            }
            gamepad_.SetVector2("leftStick", Engine::Vector2());
            if (Standing(placed_.trees[tree_])) StandBefore(*player, *placed_.trees[tree_]);
        } else if (player && frame % 60 == 10 && player->Attack) {
            player->Attack->Attack();
            ++swings;
        } else if (frame % 60 == 30) {
            gamepad_.SetVector2("leftStick", Engine::Vector2(0.3f, 1.0f));  // a few steps, turning
        }
    }
    void Stop() { gamepad_.SetVector2("leftStick", Engine::Vector2()); }
    int swings = 0;

private:
    const ReferenceSceneBuilder::Placed& placed_;
    Engine::Gamepad& gamepad_;
    std::size_t tree_ = 0;
};

// The 99th percentile of sorted frame times.
double P99(const std::vector<double>& sorted) {
    return sorted[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1];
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

    Player play(placed);
    std::vector<double> frames;
    std::array<double, SectionCount> sections{};
    const int errorsBefore = session.errorCount;
    for (auto _ : state) {
        play.Before(frames.size());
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
    play.Stop();
    if (session.errorCount > errorsBefore) state.SkipWithError(("errors while playing: " + session.Problem()).c_str());

    const double n = static_cast<double>(frames.size());
    std::vector<double> sorted = frames;
    std::sort(sorted.begin(), sorted.end());
    state.counters["mean_ms"] = std::accumulate(frames.begin(), frames.end(), 0.0) / n;
    state.counters["p99_ms"] = P99(sorted);
    state.counters["max_ms"] = sorted.back();
    for (int s = 0; s < SectionCount; ++s) state.counters[kSectionNames[s]] = sections[s] / n;
    state.counters["startup_ms"] = startUpMs;
    state.counters["session_ms"] = sessionMs;
    state.counters["entities"] = static_cast<double>(entities);
    state.counters["swings"] = play.swings;
}
BENCHMARK(BM_ReferenceFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);

double CpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

// The reference loop: passes over 100,000 small heap objects through a virtual call, as the hooks of
// a frame walk their components. Its processor time is what this machine and build do in the moment.
struct Node {
    virtual ~Node() = default;
    virtual void Tick() { ++n; }
    int n = 0;
};
class ReferenceLoop {
public:
    ReferenceLoop() {
        nodes_.reserve(100000);
        for (int i = 0; i < 100000; ++i) nodes_.push_back(std::make_unique<Node>());
    }
    double Ms() {
        const double start = CpuMs();
        for (int pass = 0; pass < 3; ++pass)
            for (auto& node : nodes_) node->Tick();
        benchmark::ClobberMemory();
        return CpuMs() - start;
    }

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

// Checked: the 99th percentile of the frame's processor time over the reference loop's, measured
// in turns (a loop after every tenth frame) over 300 frames of the same play. Processor time, as a
// loaded machine takes the processor away from a frame at random, which is no cost of the frame.
constexpr int kCheckedFrames = 300;
// The target: the 2 ms p99 over the loop's release figure (0.3 ms). The sanitizers slow the loop
// (all of it instrumented) far more than the frame (Bullet is not): 1.4-1.7 there, 2.0-2.7 in release.
constexpr double kFrameTarget = 6.5;
constexpr double kFrameMargin = Checked::kSanitized ? 4.5 : 15.0;
void BM_RatioFrameP99(benchmark::State& state) {
    Bench::GameSession session("frame-checked", 7);
    if (!session.Ready()) {
        Checked::Unmeasured(state, "the game did not reach the player: " + session.Problem());
        return;
    }
    Engine::Runtime& runtime = session.Runtime();
    const ReferenceSceneBuilder::Placed placed = ReferenceSceneBuilder::Build();
    for (int i = 0; i < 60; ++i) runtime.Step(Bench::GameSession::FrameDelta);  // warm
    ReferenceLoop reference;
    const int errorsBefore = session.errorCount;
    for (auto _ : state) {
        Player play(placed);
        std::vector<double> frames, loops;
        for (int frame = 0; frame < kCheckedFrames; ++frame) {
            play.Before(static_cast<std::size_t>(frame));
            const double start = CpuMs();
            runtime.Step(Bench::GameSession::FrameDelta);
            frames.push_back(CpuMs() - start);
            if (frame % 10 == 5) loops.push_back(reference.Ms());
        }
        play.Stop();
        if (session.errorCount > errorsBefore) Checked::Unmeasured(state, "errors while playing: " + session.Problem());
        std::sort(frames.begin(), frames.end());
        const double loop = Checked::Median(loops);
        state.counters["cpu_p99_ms"] = P99(frames);
        state.counters["reference_ms"] = loop;
        Checked::Ratio(state, "cpu_p99_over_reference", P99(frames) / loop, kFrameTarget, kFrameMargin);
    }
}
BENCHMARK(BM_RatioFrameP99)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return Checked::Main(argc, argv); }
