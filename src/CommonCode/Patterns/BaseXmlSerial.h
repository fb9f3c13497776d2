#pragma once
// XML wrappers over the engine's XML serializer (root named after the type, one element per field).
#include <optional>
#include <stdexcept>
#include <string>

#include "CommonCode/Patterns/Base.h"
#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/serialization/XmlSerializer.h"

namespace Patterns {

class Base::XmlSerial {
public:
    template <class M>
    static std::string GetXML(const M& object) {
        return Engine::XmlSerializer::Serialize(object);
    }

    // M's default for an empty text; a read error throws std::runtime_error with the reason.
    template <class M>
    static M ParceXML(const std::string& text) {
        if (text.empty()) return M{};
        auto r = Engine::XmlSerializer::Deserialize<M>(text);
        if (!r) throw std::runtime_error(r.Error());
        return r.TakeValue();
    }

    // None for an empty text; a read error is logged and gives a new default M.
    template <class M>
    static std::optional<M> SafeParceXML(const std::string& text) {
        if (text.empty()) return std::nullopt;
        auto r = Engine::XmlSerializer::Deserialize<M>(text);
        if (!r) {
            Engine::Debug::LogError(r.Error());
            return M{};
        }
        return r.TakeValue();
    }

    // None (logged) for a missing file or a read error.
    template <class M>
    static std::optional<M> ReadXml(const std::string& path) {
        if (!Engine::Files::Exists(path)) {
            Engine::Debug::LogError("File Not Found : " + path);
            return std::nullopt;
        }
        std::string error;
        auto text = Engine::Files::ReadAllText(path, &error);
        if (!text) {
            Engine::Debug::LogError(path + error);
            return std::nullopt;
        }
        auto r = Engine::XmlSerializer::Deserialize<M>(*text);
        if (!r) {
            Engine::Debug::LogError(path + r.Error());
            return std::nullopt;
        }
        return r.TakeValue();
    }

    // Replaces the file (or appends to it); failures throw std::runtime_error with the reason.
    template <class M>
    static void WriteXml(const std::string& path, const M& object, bool append = false) {
        WriteText(path, GetXML(object), append);
    }

private:
    static void WriteText(const std::string& path, const std::string& text, bool append);
};

}  // namespace Patterns
