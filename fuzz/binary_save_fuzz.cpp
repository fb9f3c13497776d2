// The tagged binary save ("BSF1"): bytes decode or throw BinSaveError; a decoded table encodes to
// bytes that decode to the same table.
#include "Fuzz.h"
#include "Game/Core/SaveSystems/Obsolete/BinSaveToFile.h"

using Patterns::SaveSystems::Obsolete::BinSaveError;
using Patterns::SaveSystems::Obsolete::BinSaveToFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<Patterns::SaveSystems::Obsolete::BinTable> table;
    try {
        table = BinSaveToFile::Decode(std::vector<std::uint8_t>(data, data + size));
    } catch (const BinSaveError&) {
        return 0;
    }
    if (!table) return 0;
    const auto bytes = BinSaveToFile::Encode(*table);
    const auto again = BinSaveToFile::Decode(bytes);
    Fuzz::Expect(again.has_value(), "an encoded table does not decode");
    Fuzz::Expect(BinSaveToFile::Encode(*again) == bytes, "a table changed on the way back");
    return 0;
}
