#pragma once
// Integers to big-endian bytes (most significant first) and back, and length-prefixed UTF-8 texts.
// A read that would run past the end of the buffer (fewer than 8, 4 or 2 bytes at the offset, a
// negative offset, a length byte longer than what is left) throws std::out_of_range naming the read,
// the bytes it needs and the bytes there are; nothing is read past the end.
#include <cstdint>
#include <string>
#include <vector>

namespace Tools::Utilities {

class ConversionRules {
public:
    using Bytes = std::vector<std::uint8_t>;

    static Bytes LongToBytes(std::int64_t value);
    static std::int64_t BytesToLong(const Bytes& bytes);
    static Bytes IntToBytes(std::int32_t value);
    static std::int32_t BytesToInt(const Bytes& bytes);
    static Bytes ShortToBytes(std::int16_t value);
    // The first two bytes as a signed 16-bit value.
    static std::int16_t BytesToShort(const Bytes& bytes);

    static std::int32_t GetIntFromBytes(const Bytes& bytes, int offset);
    static std::int16_t GetShortFromBytes(const Bytes& bytes, int offset);
    // L = the unsigned byte at offset; the text = the next L bytes as UTF-8; offset moves past both.
    // On a range error the offset is left as it was.
    static std::string GetShortStringFromBytes(const Bytes& bytes, int& offset);

private:
    static void Need(const char* what, const Bytes& bytes, int offset, std::size_t count);
    static std::uint64_t ReadBigEndian(const Bytes& bytes, int offset, std::size_t count);
    static Bytes WriteBigEndian(std::uint64_t value, std::size_t count);
};

}  // namespace Tools::Utilities
