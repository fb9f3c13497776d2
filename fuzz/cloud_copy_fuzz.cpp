// A cloud copy of a slot database: any bytes are refused or taken, never a crash; what is taken starts
// with the SQLite header, and the scratch file is gone afterwards.
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "Fuzz.h"
#include "Packages/Cloud/CloudCopyCheck.h"
#include "engine/io/Files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string scratch = "/tmp/fuzz_cloud_copy_" + std::to_string(::getpid()) + ".check";
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string problem = Packages::Cloud::CloudCopyCheck::Problem(bytes, scratch);
    if (problem.empty())
        Fuzz::Expect(size >= 16 && std::memcmp(data, "SQLite format 3", 16) == 0,
                     "a copy without the header was taken");
    Fuzz::Expect(!Engine::Files::AnythingAt(scratch), "the scratch file was left behind");
    return 0;
}
