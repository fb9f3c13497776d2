#pragma once
// Download callbacks bundled in one record.
#include <functional>
#include <string>

namespace Patterns {

class WebExtensions {
public:
    struct DownloadHandler {
        std::function<void(float)> progress;
        std::function<void(const std::string&)> error;
        std::function<void(const std::string&)> data;
    };
};

}  // namespace Patterns
