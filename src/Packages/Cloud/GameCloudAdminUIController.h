#pragma once
// The developer panel of the cloud copies: its actions do nothing yet; it names test data.
#include <string>

#include "engine/core/Component.h"

namespace Packages::Cloud {

class GameCloudAdminUIController : public Engine::Component {
public:
    std::string tempData_key = "TEST_KEY";
    std::string tempData = "TEST_STRING";

    void Save() {}
    void Load() {}
    void OpenIntent() {}
};

}  // namespace Packages::Cloud
