#include "Architecture/Providers/State/BinaryDataSerializer.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "Architecture/Providers/State/JsonRecordText.h"
#include "engine/prefs/Prefs.h"

namespace Architecture::State::Providers {

namespace {
constexpr const char* kMark = "ISB1";
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void PutChunk(std::string& out, const std::string& chunk) {
    const auto n = static_cast<std::uint32_t>(chunk.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    out += chunk;
}

std::string TakeChunk(const std::string& in, std::size_t& pos) {
    if (in.size() - pos < 4) throw std::runtime_error("Binary record is truncated");
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= static_cast<std::uint32_t>(static_cast<unsigned char>(in[pos + i])) << (8 * i);
    pos += 4;
    if (in.size() - pos < n) throw std::runtime_error("Binary record is truncated");
    std::string chunk = in.substr(pos, n);
    pos += n;
    return chunk;
}
}  // namespace

std::string BinaryDataSerializer::ToBase64(const std::string& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const std::uint32_t v = (static_cast<unsigned char>(bytes[i]) << 16) |
                                (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                                static_cast<unsigned char>(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6) out.push_back(kAlphabet[(v >> s) & 63]);
    }
    if (i < bytes.size()) {
        std::uint32_t v = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out.push_back(kAlphabet[(v >> 18) & 63]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::string BinaryDataSerializer::FromBase64(const std::string& text) {
    if (text.size() % 4 != 0) throw std::runtime_error("Invalid Base64 length");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t v = 0;
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int d;
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                d = 0;
                ++pad;
            } else {
                if (pad) throw std::runtime_error("Invalid Base64 text");
                const char* p = c ? std::strchr(kAlphabet, c) : nullptr;
                if (!p) throw std::runtime_error("Invalid Base64 character");
                d = static_cast<int>(p - kAlphabet);
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

std::shared_ptr<void> BinaryDataSerializer::Deserialize(const DataType& type) {
    const std::string name = type.FullName();
    const std::string text = Engine::Prefs::GetString(name, defaultValue);
    if (text.empty()) return nullptr;
    const std::string bytes = FromBase64(text);
    if (bytes.compare(0, 4, kMark) != 0) throw std::runtime_error("Not a binary record");
    std::size_t pos = 4;
    const std::string stored = TakeChunk(bytes, pos);
    const std::string json = TakeChunk(bytes, pos);
    if (stored != name)
        throw std::runtime_error("Unable to cast object of type '" + stored + "' to type '" + name + "'");
    return RecordFromJson(json, type);
}

void BinaryDataSerializer::Serialize(const std::shared_ptr<void>& data, const DataType& type) {
    const std::string name = type.FullName();
    std::string bytes = kMark;
    PutChunk(bytes, name);
    PutChunk(bytes, RecordToJson(type, data.get()));
    Engine::Prefs::SetString(name, ToBase64(bytes));
}

}  // namespace Architecture::State::Providers
