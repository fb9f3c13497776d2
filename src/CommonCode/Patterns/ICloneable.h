#pragma once
// Something that takes over the state of another of its kind.
namespace Patterns {

template <class T>
class ICloneable {
public:
    virtual ~ICloneable() = default;
    virtual void Copy(const T& source) = 0;
};

}  // namespace Patterns
