#pragma once
// The model half of a controller's contract: its model and the model's type. Nothing implements it.
#include <typeindex>

namespace Architecture::Core::Controller {

template <class T>
class IModelHandler {
public:
    virtual ~IModelHandler() = default;
    virtual T* Model() const = 0;
    virtual std::type_index GetModelType() const = 0;
};

}  // namespace Architecture::Core::Controller
