// Start-up of the real game executable, headless: the game's first static initialiser to the menu and
// to the game scene (read from the game's summary), the whole run's wall time from the spawn (the
// loader's share among it), and the peak memory of the default session. Each iteration plays on a
// fresh data folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

struct Result {
    bool ok = false;
    double wallMs = 0, menuMs = 0, gameMs = 0, peakMb = 0;
    std::string out;
};

std::filesystem::path Temp(const std::string& name) {
    auto path = std::filesystem::temp_directory_path() / ("isles-bench-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path);
    return path;
}

Result Play(const std::string& script) {
    const auto dir = Temp("run");
    std::filesystem::create_directories(dir);
    const auto scriptPath = dir / "session.txt";
    std::ofstream(scriptPath) << script;
    const auto outPath = dir / "out.txt";
    std::vector<std::string> args = {ISLES_EXECUTABLE, "--data-dir", (dir / "data").string(), "--content-dir",
                                     ISLES_CONTENT_DIR};
    if (!script.empty()) args.insert(args.end(), {"--script", scriptPath.string()});
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Result result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, ISLES_EXECUTABLE, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        result.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
    }
    posix_spawn_file_actions_destroy(&actions);
    std::stringstream text;
    text << std::ifstream(outPath).rdbuf();
    result.out = text.str();
    std::smatch m;
    if (std::regex_search(result.out, m, std::regex("MenuScene after ([0-9]+) ms"))) result.menuMs = std::stod(m[1]);
    if (std::regex_search(result.out, m, std::regex("GameScene after ([0-9]+) ms"))) result.gameMs = std::stod(m[1]);
    std::filesystem::remove_all(dir);
    return result;
}

constexpr const char* kToTheGame =
    "choose incognito\nchoose slot 1\naccept privacy\nclick Canvas/Menu/Play\nwait until scene GameScene\nquit\n";

// The game's start to the menu and to the game scene (targets: under 300 ms and under 1 s).
void BM_StartUpToGameScene(benchmark::State& state) {
    double menu = 0, game = 0;
    for (auto _ : state) {
        const Result r = Play(kToTheGame);
        if (!r.ok) {
            state.SkipWithError(("the game run failed: " + r.out).c_str());
            return;
        }
        state.SetIterationTime(r.wallMs / 1000.0);
        menu += r.menuMs;
        game += r.gameMs;
    }
    state.counters["menu_ms"] = benchmark::Counter(menu, benchmark::Counter::kAvgIterations);
    state.counters["game_scene_ms"] = benchmark::Counter(game, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StartUpToGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The default session (start-up, a short game on the sample world, leave): wall time and peak memory.
void BM_DefaultSession(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        const Result r = Play("");
        if (!r.ok) {
            state.SkipWithError(("the game run failed: " + r.out).c_str());
            return;
        }
        state.SetIterationTime(r.wallMs / 1000.0);
        peak = std::max(peak, r.peakMb);
    }
    state.counters["peak_rss_mb"] = peak;
}
BENCHMARK(BM_DefaultSession)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
