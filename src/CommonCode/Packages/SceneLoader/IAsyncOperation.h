#pragma once
// One running scene load as the loader sees it.
#include <string>

namespace Packages::SceneLoader {

class IAsyncOperation {
public:
    virtual ~IAsyncOperation() = default;
    virtual bool IsDone() const = 0;
    virtual float Progress() const = 0;
    virtual int Priority() const = 0;
    // Why a finished operation did not do its work; empty when it did.
    virtual std::string Error() const { return {}; }
};

}  // namespace Packages::SceneLoader
