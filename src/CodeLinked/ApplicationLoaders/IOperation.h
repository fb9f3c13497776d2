#pragma once
// Something the start-up sequence waits for, frame by frame, until it is done.

namespace CodeLinked::ApplicationLoaders {

class IOperation {
public:
    virtual ~IOperation() = default;
    virtual bool IsDone() const = 0;
};

}  // namespace CodeLinked::ApplicationLoaders
