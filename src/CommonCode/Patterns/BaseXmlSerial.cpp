/*
 * Non-template file writing behind WriteXml, throwing on failure.
 */
#include "CommonCode/Patterns/BaseXmlSerial.h"

namespace Patterns {

void Base::XmlSerial::WriteText(const std::string& path, const std::string& text, bool append) {
    std::string error;
    std::string all = text;
    // Appending rewrites the whole file as old text plus new; a missing file is simply created.
    if (append && Engine::Files::Exists(path)) {
        auto old = Engine::Files::ReadAllText(path, &error);
        if (!old) throw std::runtime_error("Cannot read " + path + ": " + error);
        all = *old + text;
    }
    if (!Engine::Files::WriteAllText(path, all, &error))
        throw std::runtime_error("Cannot write " + path + ": " + error);
}

}  // namespace Patterns
