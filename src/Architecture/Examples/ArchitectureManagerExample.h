#pragma once
// The framework's sample root: a second way to fill the root's steps. CreateEnvironment builds the
// state persistence driver over records in the preference store (JSON) at once, so persisted models
// get their records from the first registration on; CreateServices and CreateManagers do nothing.
//
// The balance injector over a balance-asset collection is not built: there is no such collection
// class yet, so the step is logged as skipped (BalanceSkippedMessage).
#include "Architecture/Core/AbstractArchitectureManager.h"

namespace Architecture::Examples {

class ArchitectureManagerExample : public Core::AbstractArchitectureManager {
public:
    static constexpr const char* BalanceSkippedMessage =
        "[ArchitectureManagerExample] No BalanceCollection: the BalanceManager step is skipped";

protected:
    void CreateEnvironment() override;
    void CreateServices() override {}
    void CreateManagers() override {}
};

}  // namespace Architecture::Examples

#include "engine/types/TypeRegistry.h"
ENGINE_TYPE_AS(ArchitectureExamplesArchitectureManagerExample, Architecture::Examples::ArchitectureManagerExample,
               "Architecture.Examples.ArchitectureManagerExample");
