#pragma once
// Initialization contracts: `IInitializable` (no data) and `IInitializableWith<T>` (the generic
// IInitializable<T>, which C++ cannot name like the plain one).
namespace Patterns::Modularity {

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

template <class T>
class IInitializableWith {
public:
    virtual ~IInitializableWith() = default;
    virtual void Initialize(T* data) = 0;
};

// A module that can be bound to an owner of type T.
template <class T>
using IInitializableModule = IInitializableWith<T>;

}  // namespace Patterns::Modularity
