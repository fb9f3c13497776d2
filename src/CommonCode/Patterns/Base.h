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
#include "engine/log/Debug.h"
#include "engine/log/RepeatedLog.h"
#include "engine/math/Vector3.h"
#include "engine/text/DateTime.h"
#include "engine/types/TypeRegistry.h"

namespace Patterns {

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

    // The first member of the registered enumeration T, in ascending value order, whose name contains
    // the text (case-sensitive). When none does: a warning, then the given default, else the first
    // member (an unregistered T logs an error and gives the default or T's zero value).
    template <class T>
    static T StringToEnum(const std::string& text, std::optional<T> defaultValue = std::nullopt) {
        static_assert(std::is_enum_v<T>, "T must be an enumerated type");
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find<T>();
        if (!type || !type->IsEnum()) {
            Engine::Debug::LogError("[Base] -> StringToEnum: " + Engine::detail::TypeDisplayName(typeid(T)) +
                                    " is not a registered enumeration");
            return defaultValue.value_or(T{});
        }
        auto members = type->EnumMembers();
        std::stable_sort(members.begin(), members.end(),
                         [](const Engine::EnumMember& a, const Engine::EnumMember& b) { return a.value < b.value; });
        for (const auto& m : members)
            if (m.name.find(text) != std::string::npos) return static_cast<T>(m.value);
        Engine::Debug::LogWarning("[Base] -> StringToEnum: no member of " + type->FullName() + " contains \"" + text +
                                  "\", using the default");
        if (defaultValue) return *defaultValue;
        return members.empty() ? T{} : static_cast<T>(members.front().value);
    }

    // The attribute M declared on the type, or none; logs what it found.
    template <class M>
    static const M* GetAttribute(const Engine::TypeInfo* type) {
        const M* a = type ? type->GetAttribute<M>() : nullptr;
        if (a) {
            Engine::Debug::Log("[Base] -> " + Engine::detail::TypeDisplayName(typeid(M)) + " on " + type->FullName());
        } else {
            Engine::Debug::Log("The attribute was not found.");
        }
        return a;
    }
    template <class T, class M>
    static const M* GetAttribute() {
        return GetAttribute<M>(Engine::TypeRegistry::Find<T>());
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
    // is given; without one it ends silently. A caller that retries passes its RepeatedLog, so the
    // same failure is logged once and counted.
    static Engine::Routine WrappedWWWLoad(std::string url, ProgressFn progress, TextFn error, TextFn data,
                                          Engine::RepeatedLog* repeats = nullptr);
    // Bytes download; a failure is always logged, then reported to the error callback when given.
    static Engine::Routine WWWLoad(std::string url, ProgressFn progress, TextFn error, BytesFn data,
                                   Engine::RepeatedLog* repeats = nullptr);
    // Image download decoded into a texture; bytes that do not decode count as a failure.
    static Engine::Routine WWWLoad(std::string url, ProgressFn progress, TextFn error, TextureFn texture);
    // Reads a file of the packaged assets through the download object; a failed read is logged and
    // hands the callback what arrived (empty).
    static Engine::Routine GetFileInStreamingAssets(std::string path, TextFn callback);
    static Engine::Routine GetFileInStreamingAssets(std::string path, BytesFn callback);
    // Calls the action once after `time` seconds of scaled game time.
    static Engine::Routine DelayedAction(float time, std::function<void()> action);

    class XmlSerial;  // CommonCode/Patterns/BaseXmlSerial.h
};

class EditorExtensions {
public:
    // Decodes PNG or JPEG bytes into the texture; false (logged) when they do not decode.
    static bool LoadImage(Engine::Texture& texture, const Engine::Bytes& bytes) { return texture.LoadImage(bytes); }
};

}  // namespace Patterns
