#pragma once
// A slot whose module fields are wired the way the editor would: builders call Reset() once when
// they build the slot; each class names its module fields in WireModules().
#include "engine/core/Ref.h"
#include "CommonCode/Portable/UI/UISlot/UIModulesHandler.h"

namespace Patterns::Portable::UI::UISlot {

class ViewHandler : public UIModulesHandler {
public:
    using UIModulesHandler::Initialize;

    // Owner as UIModule::Reset sets it, gathering, then every module field: found on this object or
    // its descendants, else created here.
    void Reset() override;

protected:
    // The fields of this class and of its direct base, in declaration order.
    virtual void WireModules() {}

    template <class T>
    void Wire(Engine::Ref<T>& field) {
        T* found = dynamic_cast<T*>(UIModulesHandler::Find(Engine::ComponentType<T>()));
        if (!found) found = dynamic_cast<T*>(UIModulesHandler::Create(Engine::ComponentType<T>()));
        field = found;
    }
};

}  // namespace Patterns::Portable::UI::UISlot
