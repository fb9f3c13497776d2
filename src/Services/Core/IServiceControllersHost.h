#pragma once
// Creates the plain service controllers of one service and runs their controller passes (wiring
// and model, Inject, Subscribe, Initialize) over exactly those; the services manager injects the
// service afterwards. The architecture root adapts its controllers manager to this;
// RegistryServiceControllersHost creates them through the type registry alone.
#include <memory>
#include <vector>

#include "engine/types/TypeRegistry.h"

namespace Services::Core {

class IServiceControllersHost {
public:
    virtual ~IServiceControllersHost() = default;
    // One new object per type, in the same order (null where a type cannot be created).
    virtual std::vector<std::shared_ptr<void>> CreateAndInitialize(const std::vector<const Engine::TypeInfo*>& types) = 0;
};

class RegistryServiceControllersHost : public IServiceControllersHost {
public:
    std::vector<std::shared_ptr<void>> CreateAndInitialize(const std::vector<const Engine::TypeInfo*>& types) override {
        std::vector<std::shared_ptr<void>> out;
        out.reserve(types.size());
        for (auto* t : types) out.push_back(t->Create());
        return out;
    }
};

}  // namespace Services::Core
