/*
 * Turns typed preference entries into JSON text and back, and keeps that text in one file. The
 * constructor loads the file once: Load reads it, Parse checks it through ParseDocument, and
 * ReplaceAll installs the result. Save goes the other way, from entries_ through Serialize to an
 * atomic write, and only while dirty_ is set. Parsing is all or nothing, so one bad entry rejects
 * the whole file and the store starts empty.
 */
#include "engine/prefs/FilePrefsStore.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "engine/log/Debug.h"

namespace Engine {

namespace {
constexpr const char* kFormat = "isles-device-prefs";
constexpr int kVersion = 1;

// Decodes each sequence to its code point, since the bit patterns alone don't prove validity. E2
// 82 AC starts with cp 2, becomes 0x82 and then 0x20AC, which is accepted.
bool ValidUtf8(const std::string& s) {
    size_t i = 0, n = s.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(s[i]);
        int extra;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a sequence cut off by the end of the
        // string fails before it is read.
        if (i + static_cast<size_t>(extra) >= n) return false;
        for (int k = 1; k <= extra; ++k) {
            auto cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms, surrogates and values past the Unicode range. C0 80 decodes to
        // 0, below the 0x80 minimum for two bytes.
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

std::string ToHex(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() * 2);
    for (unsigned char c : s) {
        out.push_back(d[c >> 4]);
        out.push_back(d[c & 15]);
    }
    return out;
}

// Accepts either letter case, though ToHex writes lower case; 4f gives 4 * 16 + 15 = 79. On
// failure out may hold the bytes decoded so far.
bool FromHex(const std::string& h, std::string& out) {
    if (h.size() % 2) return false;
    auto val = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    out.clear();
    for (size_t i = 0; i < h.size(); i += 2) {
        int a = val(h[i]), b = val(h[i + 1]);
        if (a < 0 || b < 0) return false;
        out.push_back(static_cast<char>(a * 16 + b));
    }
    return true;
}

// The JSON library throws when it dumps a string that isn't valid UTF-8, so such text goes out as
// hex under a different name, which tells GetText how to read it.
void PutText(nlohmann::json& e, const char* name, const std::string& s) {
    if (ValidUtf8(s))
        e[name] = s;
    else
        e[std::string(name) + "Hex"] = ToHex(s);
}

// A false result means the member exists but is damaged. A missing member returns true with
// present false, so a caller that needs it must test both. If both names exist, the plain one
// wins.
bool GetText(const nlohmann::json& e, const char* name, std::string& out, bool& present) {
    present = false;
    if (auto it = e.find(name); it != e.end()) {
        present = true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    }
    if (auto it = e.find(std::string(name) + "Hex"); it != e.end()) {
        present = true;
        return it->is_string() && FromHex(it->get<std::string>(), out);
    }
    return true;
}
}  // namespace

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

std::string FilePrefsStore::Serialize(const std::map<std::string, PrefsValue>& entries) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : entries) {
        nlohmann::json e = nlohmann::json::object();
        PutText(e, "key", key);
        if (auto* i = std::get_if<int>(&value)) {
            e["int"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            // JSON has no NaN or infinity and the library would write null, which ParseDocument
            // rejects, hence the three names. Widening to double is exact: 0.1f goes out as
            // 0.10000000149011612 and narrows back to the same float.
            if (std::isnan(*f))
                e["float"] = "NaN";
            else if (std::isinf(*f))
                e["float"] = *f > 0 ? "Infinity" : "-Infinity";
            else
                e["float"] = static_cast<double>(*f);
        } else {
            PutText(e, "text", std::get<std::string>(value));
        }
        list.push_back(std::move(e));
    }
    nlohmann::json doc = {{"format", kFormat}, {"version", kVersion}, {"entries", std::move(list)}};
    return doc.dump(1, '\t') + "\n";
}

// Clears out on both sides of the attempt, so entries read before a failure never reach the
// caller.
bool FilePrefsStore::Parse(const std::string& text, std::map<std::string, PrefsValue>& out, std::string& reason) {
    out.clear();
    try {
        if (ParseDocument(text, out, reason)) return true;
    } catch (const nlohmann::json::exception& e) {
        // Members of an unexpected type or range: damaged like any other unreadable file.
        reason = std::string("unreadable member (") + e.what() + ")";
    }
    out.clear();
    return false;
}

bool FilePrefsStore::ParseDocument(const std::string& text, std::map<std::string, PrefsValue>& out,
                                   std::string& reason) {
    // With exceptions switched off, bad syntax comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    const auto format = doc.is_object() ? doc.find("format") : doc.end();
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != kFormat) {
        reason = "not a preferences file";
        return false;
    }
    auto version = doc.find("version");
    if (version == doc.end() || !version->is_number_integer() || version->get<int>() != kVersion) {
        reason = "unknown version";
        return false;
    }
    auto entries = doc.find("entries");
    if (entries == doc.end() || !entries->is_array()) {
        reason = "no entry list";
        return false;
    }
    for (size_t idx = 0; idx < entries->size(); ++idx) {
        const auto& e = (*entries)[idx];
        const std::string where = "entry " + std::to_string(idx);
        if (!e.is_object()) {
            reason = where + " is not an object";
            return false;
        }
        std::string key;
        bool present = false;
        if (!GetText(e, "key", key, present) || !present) {
            reason = where + " has no valid key";
            return false;
        }
        PrefsValue value;
        std::string text;
        // Members are tried in the order int, float, text, and the first one found decides: an
        // entry with a bad int fails even if it also has a float.
        if (auto it = e.find("int"); it != e.end()) {
            if (!it->is_number_integer()) {
                reason = where + " has a bad int";
                return false;
            }
            auto v = it->get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                reason = where + " has an int out of range";
                return false;
            }
            value = static_cast<int>(v);
        } else if (auto it = e.find("float"); it != e.end()) {
            if (it->is_number()) {
                double d = it->get<double>();
                // Checked as a double because narrowing a value beyond float's range is undefined;
                // 1e39 stops here.
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                    reason = where + " has a float out of range";
                    return false;
                }
                value = static_cast<float>(d);
            } else if (it->is_string() && it->get<std::string>() == "NaN") {
                value = std::numeric_limits<float>::quiet_NaN();
            } else if (it->is_string() && it->get<std::string>() == "Infinity") {
                value = std::numeric_limits<float>::infinity();
            } else if (it->is_string() && it->get<std::string>() == "-Infinity") {
                value = -std::numeric_limits<float>::infinity();
            } else {
                reason = where + " has a bad float";
                return false;
            }
        } else if (GetText(e, "text", text, present) && present) {
            value = text;
        } else {
            reason = where + " has no valid value";
            return false;
        }
        // A repeated key is no error; the later entry replaces the earlier one.
        out[key] = std::move(value);
    }
    return true;
}

void FilePrefsStore::Load() {
    Files::Delete(Files::TempNameFor(path_));  // left over from an interrupted save; the target is whole
    if (!Files::AnythingAt(path_)) return;
    std::string error;
    auto text = Files::ReadAllText(path_, &error);
    std::map<std::string, PrefsValue> entries;
    std::string reason;
    if (text && Parse(*text, entries, reason)) {
        ReplaceAll(std::move(entries));
        return;
    }
    // dirty_ stays false on this path too, so Save writes a new file only after an entry changes.
    if (!text) reason = error;
    std::string moveError;
    if (auto aside = Files::SetAside(path_, {}, &moveError)) {
        setAside_ = *aside;
        Debug::LogError("Preferences file " + path_ + " is corrupt (" + reason + "); set aside as " + *aside +
                        ", starting with empty preferences");
    } else {
        Debug::LogError("Preferences file " + path_ + " is corrupt (" + reason + ") and could not be set aside (" +
                        moveError + "); starting with empty preferences");
    }
}

bool FilePrefsStore::Save() {
    // The lock spans the write, so a value set from another thread can't land between Serialize
    // and the clearing of dirty_ and be taken for saved. dirty_ is cleared directly because
    // MarkSaved would lock the same non-recursive mutex again.
    std::lock_guard lock(mutex_);
    if (!dirty_) return true;
    const std::string text = Serialize(entries_);
    std::string error;
    if (!Files::WriteAtomic(path_, text.data(), text.size(), &error)) {
        Debug::LogError("Cannot save preferences: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace Engine
