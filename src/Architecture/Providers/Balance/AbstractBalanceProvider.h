/*
 * Settles at compile time which row types a provider accepts, and leaves fetching the rows to the
 * derived class.
 */
#pragma once
// A balance provider of rows that are a TData (void: any type).
#include <type_traits>

#include "Architecture/Providers/Balance/IBalanceProvider.h"
#include "Architecture/Providers/State/AbstractDataProvider.h"

namespace Architecture::Providers::Balance {

template <class TData>
class AbstractBalanceProvider : public State::Providers::AbstractDataProvider<TData>, public IBalanceProvider {
public:
    using State::Providers::AbstractDataProvider<TData>::CanProvide;
    bool CanProvide(std::type_index type) const override {
        if constexpr (std::is_void_v<TData>) {
            return true;
        } else {
            // The exact match comes first, so TData itself is accepted without a registry lookup;
            // IsA then admits types registered as derived from it.
            return type == std::type_index(typeid(TData)) || Engine::TypeRegistry::IsA(type, typeid(TData));
        }
    }
    BalanceRows GetBalance(std::type_index type) override = 0;
};

}  // namespace Architecture::Providers::Balance
