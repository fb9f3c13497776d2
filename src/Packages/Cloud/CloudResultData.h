#pragma once
// The answer to one cloud load: the requested saved-game name and its content. IsSuccess holds
// exactly when there is content.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Packages::Cloud {

struct CloudResultData {
    CloudResultData() = default;
    CloudResultData(std::string name, std::vector<std::uint8_t> data)
        : Name(std::move(name)), Data(std::move(data)), IsSuccess(!Data.empty()) {}

    std::string Name;
    std::vector<std::uint8_t> Data;
    bool IsSuccess = false;
};

}  // namespace Packages::Cloud
