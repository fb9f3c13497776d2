// The command line: the input is the arguments, separated by NUL bytes.
#include <string>
#include <vector>

#include "Fuzz.h"
#include "Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    std::vector<std::string> args;
    std::size_t start = 0;
    // Each pass cuts the text before one NUL, so "a", NUL, "b" gives "a" here and leaves "b" for
    // the push below.
    for (std::size_t at; (at = text.find('\0', start)) != std::string::npos; start = at + 1)
        args.push_back(text.substr(start, at - start));
    // The tail is pushed even when empty: empty input still gives one empty argument.
    args.push_back(text.substr(start));
    const auto parsed = AppHost::ParseOptions(args);
    if (parsed.error.empty())
        Fuzz::Expect(parsed.options.timeLimitSeconds >= AppHost::FrameDelta, "a time limit below one frame");
    return 0;
}
