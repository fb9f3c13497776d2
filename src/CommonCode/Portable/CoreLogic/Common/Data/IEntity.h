#pragma once
// A record identified by an id of type T.
namespace Olm::Brennick::CoreLogic::Common::Data {

template <class T>
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual T Id() const = 0;
};

}  // namespace Olm::Brennick::CoreLogic::Common::Data
