#pragma once
// Shared static helpers: rounding, text, whole-file access, downloads and XML wrappers.
#include <algorithm>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/io/Files.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"

namespace Patterns {

// The members of an enumeration by name, for StringToEnum. Specialise beside the enumeration:
//   template <> struct EnumMembers<Color> { static constexpr std::pair<std::string_view, Color> List[] = {...}; };
template <class T>
struct EnumMembers;

class Base {
public:
    enum class SaveMode { Rewrite = 0 };

    // ---- numbers and vectors (rounding is half to even)
    static float Percents(float value, float min, float max);
    static float ClampAngle(float angle, float min, float max);
    static Engine::Vector3 Quantizate(const Engine::Vector3& vector, float factor);
    static Engine::Vector3 Round(const Engine::Vector3& vector, float accuracy);
    // A multiple of accuracy toward zero. An accuracy of 0 has no multiples: logged, value unchanged.
    static int Round(int value, int accuracy);
    static float Round(float value, float accuracy);
    static Engine::Vector3 Floor(const Engine::Vector3& vector, float accuracy);
    static Engine::Vector3 Clamp(const Engine::Vector3& vector, const Engine::Vector3& min, const Engine::Vector3& max);
    // 32 entries, entry i = bit i (least significant first).
    static std::vector<bool> ToBitArray(int value);
    static std::vector<bool> IntToBitArray(int value) { return ToBitArray(value); }
    static std::string ToBitString(const std::vector<bool>& bits);

    // ---- text
    // "h:" when hours >= 1, "m:" when minutes > 0, "s" when seconds >= 1; no leading zeros, days ignored.
    static std::string ToString(const Engine::TimeSpan& span);
    // Puts the symbol before every upper-case letter (the first one too).
    static std::string InsertSymbol(const std::string& text, const std::string& symbol);

    // The first member, in ascending value order, whose name contains the text (case-sensitive).
    // When none does: a warning, then the given default, else the first member.
    template <class T>
    static T StringToEnum(const std::string& text, std::span<const std::pair<std::string_view, T>> members,
                          std::optional<T> defaultValue = std::nullopt) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        std::vector<std::pair<std::string_view, T>> sorted(members.begin(), members.end());
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return static_cast<std::underlying_type_t<T>>(a.second) < static_cast<std::underlying_type_t<T>>(b.second);
        });
        for (const auto& [name, value] : sorted)
            if (name.find(text) != std::string_view::npos) return value;
        const T fallback = defaultValue ? *defaultValue : (sorted.empty() ? T{} : sorted.front().second);
        WarnNoEnumMember(text, Engine::detail::TypeDisplayName(typeid(T)));
        return fallback;
    }
    template <class T>
    static T StringToEnum(const std::string& text, std::optional<T> defaultValue = std::nullopt) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        return StringToEnum<T>(text, std::span<const std::pair<std::string_view, T>>(EnumMembers<T>::List),
                               defaultValue);
    }

    // ---- files
    // None for a missing or empty file; the text is logged and returned.
    static std::optional<std::string> LoadFile(const std::string& path);
    // Failures throw std::runtime_error with the reason.
    static void SaveFile(const Engine::Bytes& bytes, const std::string& path, SaveMode mode = SaveMode::Rewrite);
    static void SaveFile(const std::string& text, const std::string& path, SaveMode mode = SaveMode::Rewrite);

private:
    static void WarnNoEnumMember(const std::string& text, const std::string& typeName);
};

}  // namespace Patterns
