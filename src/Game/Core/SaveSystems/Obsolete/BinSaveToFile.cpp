/*
 * Keeps a table of keyed values in memory and converts it to and from a tagged binary file. The
 * first access loads the file through CurrentRecords; key operations then work on memory alone,
 * and changes reach the disk only through WriteAll. Encode and Decode mirror each other through
 * Writer and Reader, so a change to the layout has to be made in both. Failures surface as
 * BinSaveError.
 */
#include "Game/Core/SaveSystems/Obsolete/BinSaveToFile.h"

#include <cstring>

#include "Architecture/Providers/State/DataType.h"
#include "engine/io/Files.h"
#include "engine/log/Debug.h"
#include "engine/serialization/JsonUtility.h"

namespace Patterns::SaveSystems::Obsolete {

namespace {

constexpr char kMagic[4] = {'B', 'S', 'F', '1'};

// Writes each value as one tag byte followed by its payload. The 32-bit number 5 becomes 'I', 5,
// 0, 0, 0.
class Writer {
public:
    std::vector<std::uint8_t> out;
    void Byte(std::uint8_t b) { out.push_back(b); }
    template <class U>
    void Fixed(U v) {
        std::uint8_t raw[sizeof(U)];
        std::memcpy(raw, &v, sizeof(U));
        for (std::size_t i = 0; i < sizeof(U); ++i) out.push_back(raw[i]);  // the build targets are little-endian
    }
    // The length counts bytes and there is no terminator, so the text may contain zero bytes. "ab"
    // takes six bytes: four for the length 2, then the two letters.
    void Text(const std::string& s) {
        Fixed<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    void Value(const BinValue& v) {
        std::visit(
            [this](const auto& x) {
                using X = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<X, std::monostate>) {
                    Byte('N');
                } else if constexpr (std::is_same_v<X, bool>) {
                    Byte('B');
                    Byte(x ? 1 : 0);
                } else if constexpr (std::is_same_v<X, std::int32_t>) {
                    Byte('I');
                    Fixed(x);
                } else if constexpr (std::is_same_v<X, std::int64_t>) {
                    Byte('L');
                    Fixed(x);
                } else if constexpr (std::is_same_v<X, float>) {
                    Byte('F');
                    Fixed(x);
                } else if constexpr (std::is_same_v<X, double>) {
                    Byte('D');
                    Fixed(x);
                } else if constexpr (std::is_same_v<X, std::string>) {
                    Byte('S');
                    Text(x);
                } else if constexpr (std::is_same_v<X, std::vector<std::uint8_t>>) {
                    Byte('Y');
                    Fixed<std::uint32_t>(static_cast<std::uint32_t>(x.size()));
                    out.insert(out.end(), x.begin(), x.end());
                } else {
                    // This branch takes the one alternative not named above, the record. The type
                    // name goes in front of the JSON because the reader needs it to find the type
                    // again; a record whose type is no longer registered under that name makes
                    // Decode throw.
                    const Engine::TypeInfo* type = Engine::TypeRegistry::FindByFullName(x.typeName);
                    const auto* dataType =
                        type ? Architecture::State::Providers::DataType::Find(type->Type()) : nullptr;
                    if (!dataType || !x.value) throw BinSaveError("Cannot write record " + x.typeName);
                    Byte('R');
                    Text(x.typeName);
                    Text(Engine::JsonUtility::ToJson(dataType->Value(), x.value.get()));
                }
            },
            v);
    }
};

// Reads forward from at, which stays within the buffer because each read calls Need first. It
// keeps a reference to the bytes, so they must outlive it.
class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& b) : bytes(b) {}
    const std::vector<std::uint8_t>& bytes;
    std::size_t at = 0;

    void Need(std::size_t n) {
        // Compares with what is left instead of computing at + n, which could overflow. With 10
        // bytes and at = 8, asking for 4 finds 2 left and throws.
        if (bytes.size() - at < n) throw BinSaveError("Unexpected end of data at byte " + std::to_string(at));
    }
    std::uint8_t Byte() {
        Need(1);
        return bytes[at++];
    }
    template <class U>
    U Fixed() {
        Need(sizeof(U));
        U v;
        // Copied bytewise because at can be any offset, aligned for U or not.
        std::memcpy(&v, bytes.data() + at, sizeof(U));
        at += sizeof(U);
        return v;
    }
    std::string Text() {
        auto n = Fixed<std::uint32_t>();
        // Checked before the string is built, so a damaged length throws instead of causing a huge
        // allocation.
        Need(n);
        std::string s(reinterpret_cast<const char*>(bytes.data() + at), n);
        at += n;
        return s;
    }
    // The caller has already consumed the tag, which lets Decode treat 'H' itself; passed in here,
    // 'H' would count as unknown.
    BinValue Value(std::uint8_t tag) {
        switch (tag) {
            case 'N': return std::monostate{};
            case 'B': {
                std::uint8_t b = Byte();
                if (b > 1) throw BinSaveError("Bad truth value");
                return b == 1;
            }
            case 'I': return Fixed<std::int32_t>();
            case 'L': return Fixed<std::int64_t>();
            case 'F': return Fixed<float>();
            case 'D': return Fixed<double>();
            case 'S': return Text();
            case 'Y': {
                auto n = Fixed<std::uint32_t>();
                Need(n);
                std::vector<std::uint8_t> data(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                               bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
                at += n;
                return data;
            }
            case 'R': {
                std::string name = Text();
                std::string json = Text();
                const Engine::TypeInfo* type = Engine::TypeRegistry::FindByFullName(name);
                const auto* dataType = type ? Architecture::State::Providers::DataType::Find(type->Type()) : nullptr;
                if (!dataType) throw BinSaveError("Unknown record type " + name);
                auto value = dataType->Create();
                auto status = Engine::JsonUtility::FromJsonOverwrite(json, dataType->Value(), value.get());
                if (!status.Ok()) throw BinSaveError(status.Error());
                return BinRecord{name, value};
            }
            default: throw BinSaveError("Unknown value tag " + std::to_string(tag));
        }
    }
};

}  // namespace

// Layout: the four magic bytes, 'H', a 32-bit count, then key and value pairs. An empty table
// takes 9 bytes; a single key "a" holding true adds 5 for the key and 2 for the value, 16 in all.
std::vector<std::uint8_t> BinSaveToFile::Encode(const BinTable& table) {
    Writer w;
    for (char c : kMagic) w.Byte(static_cast<std::uint8_t>(c));
    w.Byte('H');
    w.Fixed<std::uint32_t>(static_cast<std::uint32_t>(table.size()));
    for (const auto& [key, value] : table) {
        w.Text(key);
        w.Value(value);
    }
    return w.out;
}

// Returns nullopt for valid data whose top value is not a table, and throws for data that cannot
// be read.
std::optional<BinTable> BinSaveToFile::Decode(const std::vector<std::uint8_t>& bytes) {
    Reader r(bytes);
    r.Need(sizeof kMagic);
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) throw BinSaveError("Not a save table file");
    r.at = sizeof kMagic;
    std::uint8_t tag = r.Byte();
    if (tag != 'H') {
        // The value is discarded; reading it proves it well formed and moves at to its end for the
        // check below.
        r.Value(tag);  // a well-formed value that is not a table
        if (r.at != bytes.size()) throw BinSaveError("Trailing bytes after the value");
        return std::nullopt;
    }
    BinTable table;
    auto count = r.Fixed<std::uint32_t>();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string key = r.Text();
        std::uint8_t valueTag = r.Byte();
        if (valueTag == 'H') throw BinSaveError("Nested tables are not supported");
        // If a key occurs twice, the later value wins.
        table[key] = r.Value(valueTag);
    }
    if (r.at != bytes.size()) throw BinSaveError("Trailing bytes after the table");
    return table;
}

// A missing file gives nullopt and one of fewer than 2 bytes an empty table; an unreadable or
// malformed one throws.
std::optional<BinTable> BinSaveToFile::Load() {
    if (!Engine::Files::Exists(FilePath)) return std::nullopt;
    std::string error;
    auto bytes = Engine::Files::ReadAllBytes(FilePath, &error);
    if (!bytes) throw BinSaveError(error);
    if (bytes->size() < 2) return BinTable{};
    try {
        return Decode(*bytes);
    } catch (const BinSaveError& e) {
        Engine::Debug::LogError(std::string("Exeption: ") + e.what());
        throw;
    }
}

BinTable& BinSaveToFile::CurrentRecords() {
    // If Load throws, _currentRecords stays unset and the next access tries the file again. Once
    // it is set, later changes to the file go unnoticed.
    if (!_currentRecords) {
        auto loaded = Load();
        _currentRecords = loaded ? std::move(*loaded) : BinTable{};
    }
    return *_currentRecords;
}

// Null writes the current records. A table passed in is written without becoming current, so
// GetKey goes on answering from the one in memory.
void BinSaveToFile::WriteAll(const BinTable* records) {
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding finishes before the file is touched, so a record that cannot be written leaves
        // the old file as it was.
        bytes = Encode(records ? *records : CurrentRecords());
    } catch (const BinSaveError& e) {
        Engine::Debug::Log(std::string("Exeption: ") + e.what());
        throw;
    }
    std::string error;
    if (!Engine::Files::WriteAllBytes(FilePath, bytes, &error)) throw BinSaveError(error);
}

void BinSaveToFile::SetKey(const std::string& key, BinValue value) { CurrentRecords()[key] = std::move(value); }

BinValue BinSaveToFile::GetKey(const std::string& key) {
    auto& table = CurrentRecords();
    auto it = table.find(key);
    // A missing key gives a default BinValue; HasKey tells it apart from a key that stores the
    // same value.
    return it != table.end() ? it->second : BinValue{};
}

void BinSaveToFile::DeleteKey(const std::string& key) { CurrentRecords().erase(key); }
bool BinSaveToFile::HasKey(const std::string& key) { return CurrentRecords().count(key) > 0; }

// A file that does not exist is no error. The records in memory are kept, so a later
// WriteAll(nullptr) writes them out again.
void BinSaveToFile::DeleteFile(const std::string& filePath) {
    std::string error;
    if (Engine::Files::Exists(filePath) && !Engine::Files::Delete(filePath, &error)) {
        Engine::Debug::Log("Exeption: " + error);
        throw BinSaveError(error);
    }
}

}  // namespace Patterns::SaveSystems::Obsolete
