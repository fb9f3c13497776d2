#include "ProcessClock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace AppHost {
namespace {

// Seconds the process has been running: the boot clock now less the start time of
// /proc/self/stat (its 22nd field, in clock ticks since boot).
std::optional<double> ProcessAge() {
    std::ifstream in("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name (field 2) is in parentheses and may hold spaces: count from the last ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field; ++i) {
    }
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return std::nullopt;
    const long perSecond = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (perSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    const double age = static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
                       static_cast<double>(ticks) / static_cast<double>(perSecond);
    if (age < 0.0) return std::nullopt;
    return age;
}

}  // namespace

std::chrono::steady_clock::time_point ProcessStart() {
    static const std::chrono::steady_clock::time_point start = [] {
        const auto now = std::chrono::steady_clock::now();
        const auto age = ProcessAge();
        if (!age) return now;
        return now -
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(*age));
    }();
    return start;
}

}  // namespace AppHost
