#pragma once
// A value that a screen attaches to a slot: any object, or a typed one.
#include <any>

#include "CommonCode/Portable/UI/UISlot/UIModule.h"

namespace Patterns::Portable::UI::UISlot::Modules {

// The typed form (DataHandlerUIModule<T>); C++ cannot give the plain class and the template one name.
template <class T>
class DataHandlerUIModuleOf : public UIModule {
public:
    T Data{};
};

class DataHandlerUIModule : public DataHandlerUIModuleOf<std::any> {};

}  // namespace Patterns::Portable::UI::UISlot::Modules
