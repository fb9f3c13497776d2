// The store stand-in's file of unconfirmed purchases: read back at every start.
#include "Fuzz.h"
#include "platform/Store/ScriptedStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::Store::ScriptedStore;
    std::string why;
    const auto file = ScriptedStore::ParsePendingFile(Fuzz::Text(data, size), &why);
    Fuzz::Expect(file.has_value() || !why.empty(), "a refused file says why");
    if (file) {
        // What was read writes back to the same purchases.
        const auto again = ScriptedStore::ParsePendingFile(ScriptedStore::FormatPendingFile(*file), &why);
        Fuzz::Expect(again && again->next == file->next && again->pending.size() == file->pending.size(),
                     "a read file round-trips");
    }
    return 0;
}
