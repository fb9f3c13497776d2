#pragma once
namespace Patterns::Modularity {

// Something that resets its content for reuse.
class IClear {
public:
    virtual ~IClear() = default;
    virtual void Clear() = 0;
};

}  // namespace Patterns::Modularity
