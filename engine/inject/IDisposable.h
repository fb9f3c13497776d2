#pragma once
// An instance a container ends: Dispose runs once, when the context that registered it ends.

namespace Engine::Inject {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace Engine::Inject
