#pragma once
// Stable 32-bit hashes for everything that reaches storage: the same value in every run and build.
#include <bit>
#include <cstdint>
#include <string_view>

namespace Engine {

// FNV-1a 32-bit over the bytes of the text (UTF-8 as stored): offset basis 2166136261, prime 16777619.
constexpr std::uint32_t Fnv1a32(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// The text hash as a signed 32-bit value (the form written to preference companions).
constexpr std::int32_t TextHash(std::string_view text) { return static_cast<std::int32_t>(Fnv1a32(text)); }

// An int hashes to itself.
constexpr std::int32_t IntHash(std::int32_t v) { return v; }

// A float hashes to its IEEE bit pattern; +0 and -0 hash alike, and every NaN hashes alike.
constexpr std::int32_t FloatHash(float v) {
    if (v == 0.0f) return 0;
    if (v != v) return 0x7FC00000;
    return static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v));
}

}  // namespace Engine
