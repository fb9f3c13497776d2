#pragma once
// Contract of typed module lookup: `Get<M>(predicate)`, `FirstOrCreate<M>(predicate)`, `Create<M>()`,
// `Find<M>()`, `Destroy<M>()`. Member templates cannot be virtual, so implementers provide them as
// ordinary member templates and this marker only names the contract.
#include <type_traits>

namespace Patterns::Modularity {

template <class T>
class IManagableList {
public:
    virtual ~IManagableList() = default;
};

}  // namespace Patterns::Modularity
