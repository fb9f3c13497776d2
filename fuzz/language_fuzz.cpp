// The language list ("Languages.json") and a language's table of texts.
#include "Fuzz.h"
#include "platform/Localization/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    Platform::LanguageManager::ParseList(text, "fuzz");
    Platform::LanguageManager::ParseTable(text);
    return 0;
}
