// Session scripts (--script FILE): any bytes parse or fail with a ScriptError naming a line.
#include "Fuzz.h"
#include "SessionScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto script = AppHost::SessionScript::Parse(Fuzz::Text(data, size), "fuzz.txt");
        for (const auto& step : script.steps) Fuzz::Expect(step.line > 0, "a step without its line");
    } catch (const AppHost::ScriptError& e) {
        Fuzz::Expect(e.Line() > 0, "an error without its line");
    }
    return 0;
}
