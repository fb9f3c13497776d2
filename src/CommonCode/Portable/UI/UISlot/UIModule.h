#pragma once
// Base of every UI slot module: a component bound to the slot (`UIModulesHandler`) that owns it.
#include "CommonCode/Patterns/Modularity/IClear.h"
#include "CommonCode/Patterns/Modularity/IInitializable.h"
#include "CommonCode/Patterns/Modularity/MonoModule.h"

namespace Patterns::Portable::UI::UISlot {

class UIModulesHandler;
class SimpleUISlot;

class UIModule : public Modularity::MonoModule<UIModulesHandler>,
                 public Modularity::IInitializable,
                 public Modularity::IClear {
public:
    using Modularity::MonoModule<UIModulesHandler>::Initialize;

    // The stored owner as a SimpleUISlot; none when the owner is a slot of another class.
    // (The second, non-virtual `Entity` read: C++ cannot overload a read by its result type.)
    SimpleUISlot* SlotEntity() const;

    // Editor reset: the owner becomes the SimpleUISlot on this module's own object. Builders call it
    // where an editor would have; it never runs on its own during play.
    virtual void Reset();

    // Self-registration: a module with no stored owner joins the SimpleUISlot on its own object.
    void OnCreate() override;

    void Initialize() override {}
    void Clear() override {}

protected:
    // False, with one error per module, when the widget this module drives is missing (a template
    // built without it): the module then does nothing instead of failing inside the slot kit.
    bool HasWidget(bool present, const char* widget);

private:
    bool reportedMissingWidget_ = false;
};

}  // namespace Patterns::Portable::UI::UISlot
