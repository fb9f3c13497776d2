#pragma once
// Polls the web requests in flight once per frame, in the Routines phase. Made on demand on an
// object kept across loads in the current runtime, and gone with that runtime.
#include <cstdint>

#include "engine/core/Component.h"

namespace Engine {

class Runtime;

class WebRequestPump : public Component {
public:
    void OnCreate() override;
    void OnDestroyed() override;
    // The pump of the current runtime, made when missing. Null without a runtime.
    static WebRequestPump* Ensure();

private:
    Runtime* runtime_ = nullptr;
    std::uint64_t token_ = 0;
};

}  // namespace Engine
