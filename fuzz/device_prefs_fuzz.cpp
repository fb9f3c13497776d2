// The device preference file: any text parses or is refused with a reason; what parses is written
// back and reads again as the same entries.
#include <cmath>
#include <cstring>

#include "Fuzz.h"
#include "engine/prefs/FilePrefsStore.h"

namespace {
bool Same(const Engine::PrefsValue& a, const Engine::PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        const float g = std::get<float>(b);
        return std::memcmp(f, &g, sizeof g) == 0 || (std::isnan(*f) && std::isnan(g));
    }
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::map<std::string, Engine::PrefsValue> entries;
    std::string reason;
    if (!Engine::FilePrefsStore::Parse(Fuzz::Text(data, size), entries, reason)) {
        Fuzz::Expect(!reason.empty(), "a refusal without a reason");
        return 0;
    }
    std::map<std::string, Engine::PrefsValue> again;
    Fuzz::Expect(Engine::FilePrefsStore::Parse(Engine::FilePrefsStore::Serialize(entries), again, reason),
                 "the written file does not read back");
    Fuzz::Expect(again.size() == entries.size(), "entries lost on the way back");
    for (const auto& [key, value] : entries)
        Fuzz::Expect(again.count(key) && Same(again[key], value), "an entry changed");
    return 0;
}
