/*
 * Converts integers and short texts to and from bytes through one pair of big-endian helpers. The
 * public readers call Need before touching the buffer, because ReadBigEndian does no checking of
 * its own.
 */
#include "CommonCode/Tools/Utilities/ConversionRules.h"

#include <stdexcept>

namespace Tools::Utilities {

// The order of the tests matters: the subtraction is unsigned and would wrap if the offset were
// past the end. For 10 bytes, offset 8 and count 4, only 2 are left, so it throws.
void ConversionRules::Need(const char* what, const Bytes& bytes, int offset, std::size_t count) {
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(offset) < count)
        throw std::out_of_range(std::string("[ConversionRules] ") + what + " needs " + std::to_string(count) +
                                " bytes at offset " + std::to_string(offset) + ", the buffer holds " +
                                std::to_string(bytes.size()));
}

std::uint64_t ConversionRules::ReadBigEndian(const Bytes& bytes, int offset, std::size_t count) {
    std::uint64_t value = 0;
    // Bytes 01 02 become 1, then 1 * 256 + 2 = 258.
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[static_cast<std::size_t>(offset) + i];
    return value;
}

ConversionRules::Bytes ConversionRules::WriteBigEndian(std::uint64_t value, std::size_t count) {
    Bytes out(count);
    // Fills from the back, lowest byte first: 258 in two bytes sets out[1] = 2, then out[0] = 1.
    for (std::size_t i = 0; i < count; ++i) out[count - 1 - i] = static_cast<std::uint8_t>(value >> (8 * i));
    return out;
}

ConversionRules::Bytes ConversionRules::LongToBytes(std::int64_t value) {
    return WriteBigEndian(static_cast<std::uint64_t>(value), 8);
}
std::int64_t ConversionRules::BytesToLong(const Bytes& bytes) {
    Need("BytesToLong", bytes, 0, 8);
    return static_cast<std::int64_t>(ReadBigEndian(bytes, 0, 8));
}
ConversionRules::Bytes ConversionRules::IntToBytes(std::int32_t value) {
    return WriteBigEndian(static_cast<std::uint32_t>(value), 4);
}
std::int32_t ConversionRules::BytesToInt(const Bytes& bytes) { return GetIntFromBytes(bytes, 0); }
ConversionRules::Bytes ConversionRules::ShortToBytes(std::int16_t value) {
    return WriteBigEndian(static_cast<std::uint16_t>(value), 2);
}
std::int16_t ConversionRules::BytesToShort(const Bytes& bytes) { return GetShortFromBytes(bytes, 0); }

std::int32_t ConversionRules::GetIntFromBytes(const Bytes& bytes, int offset) {
    Need("GetIntFromBytes", bytes, offset, 4);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(ReadBigEndian(bytes, offset, 4)));
}
std::int16_t ConversionRules::GetShortFromBytes(const Bytes& bytes, int offset) {
    Need("GetShortFromBytes", bytes, offset, 2);
    // Narrowing to 16 bits before the signed cast restores the sign: FF FE is 65534, then -2.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(ReadBigEndian(bytes, offset, 2)));
}

std::string ConversionRules::GetShortStringFromBytes(const Bytes& bytes, int& offset) {
    Need("GetShortStringFromBytes (length)", bytes, offset, 1);
    const std::size_t length = bytes[static_cast<std::size_t>(offset)];
    // A length of 0 passes even when the length byte is the last one, and yields an empty text.
    Need("GetShortStringFromBytes (text)", bytes, offset + 1, length);
    const auto begin = bytes.begin() + offset + 1;
    std::string text(begin, begin + static_cast<std::ptrdiff_t>(length));
    // Moved only after both checks and the copy, so a throw leaves the caller's offset alone.
    // Bytes 02 48 69 give "Hi" and advance it by 3, ready for the next read.
    offset += 1 + static_cast<int>(length);
    return text;
}

}  // namespace Tools::Utilities
