#pragma once
// The checked mode of a benchmark program: `--checked` runs only its ratio benchmarks (those named
// BM_Ratio...), each measuring both sides of a ratio in this process, and the program fails when a
// ratio is above its margin. A margin lies well above the target, so that a loaded machine (which
// slows both sides alike) cannot break it, and well below what a change of complexity gives (a
// linear cost where a constant one belongs grows 10 or 100 times over the sizes compared).
// Absolute times are not checked. docs/frame-budget.md lists the margins.
//
// Without --checked the program runs as any benchmark program does, leaving the ratio benchmarks out
// unless a --benchmark_filter is given (--benchmark_filter=Ratio runs them with their figures).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// The dev preset builds with AddressSanitizer: the game's side of a ratio slows several times, the
// uninstrumented libraries on the other side (sqlite3, Bullet) do not, so some ratios have a margin
// of their own there.
#if defined(__SANITIZE_ADDRESS__)
#define ISLES_CHECKED_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ISLES_CHECKED_SANITIZED 1
#endif
#endif

namespace Checked {

#if defined(ISLES_CHECKED_SANITIZED)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

struct Failure {
    std::string name;
    double value, margin;
    bool measured = true;
};
inline bool& Enabled() {
    static bool on = false;
    return on;
}
inline std::vector<Failure>& Failures() {
    static std::vector<Failure> list;
    return list;
}

// Reports `value` as the counter `name` (with its target beside it); in checked mode a value above
// `margin` fails the program.
inline void Ratio(benchmark::State& state, const std::string& name, double value, double target, double margin) {
    state.counters[name] = value;
    state.counters[name + "_target"] = target;
    if (Enabled() && !(value <= margin)) Failures().push_back({name, value, margin});
}

// A ratio that could not be measured (its set-up failed): skips the benchmark, and in checked mode
// fails the program.
inline void Unmeasured(benchmark::State& state, const std::string& why) {
    state.SkipWithError(why.c_str());
    if (Enabled()) Failures().push_back({why, 0.0, 0.0, false});
}

// The median of a few measurements.
inline double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

inline int Main(int argc, char** argv) {
    std::vector<char*> args;
    static std::string filter = "--benchmark_filter=^BM_Ratio";
    static std::string once = "--benchmark_repetitions=1";
    static std::string others = "--benchmark_filter=^BM_([^R]|R[^a]|Ra[^t])";  // all but BM_Rat...
    bool filtered = false;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--checked") == 0) {
            Enabled() = true;
            continue;
        }
        if (std::strncmp(argv[i], "--benchmark_filter", 18) == 0) filtered = true;
        args.push_back(argv[i]);
    }
    if (Enabled()) {
        args.push_back(filter.data());
        args.push_back(once.data());
    } else if (!filtered) {
        args.push_back(others.data());
    }
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const Failure& f : Failures()) {
        if (f.measured)
            std::fprintf(stderr, "checked: %s = %.3f is above its margin %.3f\n", f.name.c_str(), f.value, f.margin);
        else
            std::fprintf(stderr, "checked: not measured: %s\n", f.name.c_str());
    }
    return Failures().empty() ? 0 : 1;
}

}  // namespace Checked
