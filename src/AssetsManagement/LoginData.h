#pragma once
// The login configuration; only its version is read.
#include <string>
#include <vector>

namespace Patterns::Loaders {

struct LoginData {
    int version = 0;
    float AppControl = 0.0f;
    std::vector<float> AwalibleVersions;
    std::string LoginInformation;
};

}  // namespace Patterns::Loaders
