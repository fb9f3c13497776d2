// Invariant numbers: every parser answers a value or none; a value written back reads as itself.
#include <cmath>

#include "Fuzz.h"
#include "engine/text/Invariant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Engine::Invariant;
    const std::string text = Fuzz::Text(data, size);
    // NaN never equals itself, so the comparison would fail on it. A text that no longer parses
    // fails too, because an empty optional never equals a value.
    if (auto d = ParseDouble(text); d && std::isfinite(*d))
        Fuzz::Expect(ParseDouble(FormatDouble(*d)) == *d, "a double does not read back");
    if (auto f = ParseFloat(text); f && std::isfinite(*f))
        Fuzz::Expect(ParseFloat(FormatFloat(*f)) == *f, "a float does not read back");
    if (auto i = ParseInt32(text)) Fuzz::Expect(ParseInt32(FormatInt(*i)) == *i, "an int does not read back");
    if (auto l = ParseInt64(text)) Fuzz::Expect(ParseInt64(FormatInt(*l)) == *l, "a long does not read back");
    // The input serves as the pattern as well, and 0.5 stands in when it is no number, so
    // arbitrary patterns still get formatted.
    FormatPattern(ParseDouble(text).value_or(0.5), text);
    ParseBool(text);
    return 0;
}
