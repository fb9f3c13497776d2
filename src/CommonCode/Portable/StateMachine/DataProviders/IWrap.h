#pragma once
// A provider of one value of type T.
namespace Portable::StateMachine::DataProviders {

template <class T>
class IWrap {
public:
    virtual ~IWrap() = default;
    virtual T GetData() = 0;
};

}  // namespace Portable::StateMachine::DataProviders
