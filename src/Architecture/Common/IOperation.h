#pragma once
// Something the start-up sequence waits for, frame by frame, until it is done.
#include <string>

namespace CodeLinked::ApplicationLoaders {

class IOperation {
public:
    virtual ~IOperation() = default;
    virtual bool IsDone() const = 0;
    // Why it is not done yet, when it knows (its last error); empty otherwise.
    virtual std::string Problem() const { return {}; }
};

}  // namespace CodeLinked::ApplicationLoaders
