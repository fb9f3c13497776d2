#pragma once
// Reading what the session's "dump screens" wrote: one line per graphic ("path | kind | x y w h |
// r g b a | what [| filled]") and the PNG the session's "capture" wrote.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/resources/Texture.h"

namespace Testing {

struct ScreenLine {
    std::string path, kind, what;
    bool filled = false;
    int x = 0, y = 0, w = 0, h = 0;
    float r = 0, g = 0, b = 0, a = 0;
};

inline std::vector<std::string> SplitBy(const std::string& text, const std::string& by) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t next; (next = text.find(by, at)) != std::string::npos; at = next + by.size())
        parts.push_back(text.substr(at, next - at));
    parts.push_back(text.substr(at));
    return parts;
}

inline std::vector<ScreenLine> ReadScreenDump(const std::string& path) {
    std::vector<ScreenLine> lines;
    std::ifstream in(path);
    for (std::string text; std::getline(in, text);) {
        auto parts = SplitBy(text, " | ");
        if (parts.size() < 5) continue;
        ScreenLine l{parts[0], parts[1], parts[4], parts.size() > 5};
        std::istringstream(parts[2]) >> l.x >> l.y >> l.w >> l.h;
        std::istringstream(parts[3]) >> l.r >> l.g >> l.b >> l.a;
        lines.push_back(l);
    }
    return lines;
}

inline std::shared_ptr<Engine::Texture> ReadPng(const std::string& path) {
    std::ifstream png(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    return Engine::Texture::Decode(bytes);
}

}  // namespace Testing
