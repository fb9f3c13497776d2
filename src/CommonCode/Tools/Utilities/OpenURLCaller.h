#pragma once
// Opens a web address through the platform's address opener: its own `url`, or the one given.
#include <string>

#include "engine/core/Component.h"

namespace Tools::Utilities {

class OpenURLCaller : public Engine::Component {
public:
    std::string url;

    void OnClick() const;
    void OnClick(const std::string& address) const;
};

}  // namespace Tools::Utilities
