#pragma once
// The design-data configuration: a version and the design database files to store on the device.
#include <string>
#include <vector>

namespace Patterns::Loaders {

struct BalanceConfig {
    int version = 0;
    std::vector<std::string> BalanceFiles;
};

}  // namespace Patterns::Loaders
