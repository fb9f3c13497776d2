#pragma once
// Device preferences guarded by a companion hash entry: a value whose companion does not match reads
// as the caller's default. Detection only: nothing is repaired or deleted on a mismatch.
//
// A guarded key K is stored as K (the value) and C(K) (the 32-bit hash of the value), where C(K) is the
// decimal text of the text hash of CompanionPrefix + K. Hashes: Engine::IntHash, FloatHash and TextHash
// (FNV-1a), the same in every run; changing any of them reads every earlier guarded value as its default.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/log/Debug.h"
#include "engine/prefs/Prefs.h"
#include "engine/text/Hash.h"
#include "engine/text/Invariant.h"

namespace Patterns::Portable::Extensions::Anticheat {

class SafePlayerPrefs {
public:
    // The program's own fixed prefix of companion keys (not a secret; it only has to stay the same).
    static constexpr std::string_view CompanionPrefix = "qv7Rk2Ws";

    SafePlayerPrefs() = default;

    // The companion key of `key`.
    static std::string HashKey(const std::string& key);

    // Both the value and its companion exist.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static void SetInt(const std::string& key, int value);
    // The default when the key is not guarded; a mismatch logs key + " Has Been Modified".
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    // A mismatch reads as the default without a log.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    // The stored companion, 0 when missing.
    static int GetHash(const std::string& key);

    // The invariant text form of the value, guarded by its text hash.
    template <class T>
    static void SetValue(const std::string& key, const T& value) {
        SetString(key, ToText(value));
    }
    // A mismatch logs key + " Has Been Modified"; a text that does not convert to T logs an error.
    // Both answer the default.
    template <class T>
    static T GetValue(const std::string& key, const T& defaultValue = T{}) {
        if (!HasKey(key)) return defaultValue;
        const std::string text = Engine::Prefs::GetString(key, ToText(defaultValue));
        if (Engine::Prefs::GetInt(HashKey(key), 0) != Engine::TextHash(text)) {
            LogModified(key);
            return defaultValue;
        }
        T out{};
        if (!FromText(text, out)) {
            Engine::Debug::LogError("[SafePlayerPrefs] -> " + key + ": cannot convert \"" + text + "\"");
            return defaultValue;
        }
        return out;
    }

private:
    static void LogModified(const std::string& key);

    template <class T>
    static std::string ToText(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            return Engine::Invariant::FormatBool(v);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            return Engine::Invariant::FormatInt(v);
        } else if constexpr (std::is_integral_v<T>) {
            return Engine::Invariant::FormatUInt(v);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::Invariant::FormatFloat(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            return Engine::Invariant::FormatDouble(static_cast<double>(v));
        } else {
            static_assert(std::is_convertible_v<T, std::string>, "no invariant text form for this type");
            return std::string(v);
        }
    }
    template <class T>
    static bool FromText(const std::string& text, T& out) {
        if constexpr (std::is_same_v<T, bool>) {
            auto v = Engine::Invariant::ParseBool(text);
            if (v) out = *v;
            return v.has_value();
        } else if constexpr (std::is_integral_v<T>) {
            auto v = Engine::Invariant::ParseInt64(text);
            if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                (*v > 0 && static_cast<std::uint64_t>(*v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
                return false;
            out = static_cast<T>(*v);
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            auto v = Engine::Invariant::ParseFloat(text);
            if (v) out = *v;
            return v.has_value();
        } else if constexpr (std::is_floating_point_v<T>) {
            auto v = Engine::Invariant::ParseDouble(text);
            if (v) out = static_cast<T>(*v);
            return v.has_value();
        } else {
            out = T(text);
            return true;
        }
    }
};

}  // namespace Patterns::Portable::Extensions::Anticheat
