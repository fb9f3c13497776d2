#pragma once
// Shared static helpers: rounding, text, whole-file access, downloads and XML wrappers.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Texture.h"
#include "engine/routines/Routine.h"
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

    // ---- downloads: timed routines the caller starts; each is attempted once, never retried here.
    using ProgressFn = std::function<void(float)>;
    using TextFn = std::function<void(const std::string&)>;
    using BytesFn = std::function<void(const Engine::Bytes&)>;
    using TextureFn = std::function<void(std::shared_ptr<Engine::Texture>)>;
    // Text download. A failure is logged (url + " " + error) and reported only when an error callback
    // is given; without one it ends silently.
    static Engine::Routine WrappedWWWLoad(std::string url, ProgressFn progress, TextFn error, TextFn data);
    // Bytes download; a failure is always logged, then reported to the error callback when given.
    static Engine::Routine WWWLoad(std::string url, ProgressFn progress, TextFn error, BytesFn data);
    // Image download decoded into a texture; bytes that do not decode count as a failure.
    static Engine::Routine WWWLoad(std::string url, ProgressFn progress, TextFn error, TextureFn texture);
    // Reads a file of the packaged assets through the download object; a failed read is logged and
    // hands the callback what arrived (empty).
    static Engine::Routine GetFileInStreamingAssets(std::string path, TextFn callback);
    static Engine::Routine GetFileInStreamingAssets(std::string path, BytesFn callback);
    // Calls the action once after `time` seconds of scaled game time.
    static Engine::Routine DelayedAction(float time, std::function<void()> action);

private:
    static void WarnNoEnumMember(const std::string& text, const std::string& typeName);
};

class EditorExtensions {
public:
    // Decodes PNG or JPEG bytes into the texture; false (logged) when they do not decode.
    static bool LoadImage(Engine::Texture& texture, const Engine::Bytes& bytes) { return texture.LoadImage(bytes); }
};

}  // namespace Patterns
