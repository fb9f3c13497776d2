#pragma once
// A fingerprint of what a slot database holds, for telling two runs of one script and seed apart:
// FNV-1a 32-bit over every table (the key-value store among them) in name order, each table's rows as
// canonical texts in sorted order. Left out, as they follow the wall clock: columns declared
// "datetime" and date texts inside values ("2024-05-01T12:00:00.0000000Z", "2024-05-01 12:00:00",
// "05/01/2024 12:00:00"). Floating-point values, in columns and in texts (JSON), count rounded to 3
// decimals.
#include <cstdint>
#include <optional>
#include <string>

namespace AppHost {

struct WorldState {
    std::uint32_t hash = 0;
    long long rows = 0;
    int tables = 0;
};

class WorldStateHash {
public:
    // None when the file cannot be read as a database (the reason is logged as an error).
    static std::optional<WorldState> OfSlot(const std::string& path);
    // The canonical form of a text value: date texts removed, decimal numbers rounded to 3 places.
    static std::string CanonicalText(const std::string& text);
    // "1a2b3c4d": 8 lower-case hexadecimal digits.
    static std::string Hex(std::uint32_t hash);
};

}  // namespace AppHost
