/*
 * Switches sibling panels and passes set-up down a tree of views. Switching works on `panels`,
 * whereas injection, parent links and initialization travel through `children`, so a view has to
 * be in both lists to be prepared and switchable. Reset fills `children`, which
 * CopyChildrenToPanels can then mirror. InjectParent has to run before
 * SetActiveControllerRecursive, because that climbs the Parent links.
 */
#include "Architecture/Core/View/UIControllerParent.h"

#include "engine/core/Transform.h"
#include "engine/types/TypeRegistry.h"

namespace Architecture::Core::View {

UIController* UIControllerParent::SetActiveController(UIController* controller) {
    UIController* shown = nullptr;
    for (auto& p : panels) {
        UIController* c = p.Get();
        if (!c) continue;
        // A null controller matches nothing, so each live panel is hidden. The loop runs on after
        // a match because later panels still need hiding.
        if (controller && c == controller) {
            c->SetActive(true);
            shown = c;
        } else {
            c->SetActive(false);
        }
    }
    return shown;
}

UIController* UIControllerParent::SetActiveController(Engine::SceneObject* panelObject) {
    UIController* shown = nullptr;
    for (auto& p : panels) {
        UIController* c = p.Get();
        if (!c) continue;
        if (panelObject && c->Owner() == panelObject) {
            c->SetActive(true);
            shown = c;
        } else {
            c->SetActive(false);
        }
    }
    return shown;
}

void UIControllerParent::SetActivePanel(bool state, Engine::SceneObject* panelObject) {
    for (auto& p : panels) {
        UIController* c = p.Get();
        if (!c) continue;
        c->SetActive(panelObject && c->Owner() == panelObject ? state : false);
    }
}

// With 3 panels, 0 to 2 pass, while -1 and 3 throw before any panel changes. A valid index whose
// entry is gone hides every live panel.
void UIControllerParent::SetActivePanel(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panels.size())
        throw std::out_of_range("Panel index " + std::to_string(index) + " is outside the " +
                                std::to_string(panels.size()) + " panels");
    SetActiveController(panels[static_cast<std::size_t>(index)].Get());
}

UIController* UIControllerParent::GetController(std::type_index type) const {
    for (auto& c : children)
        if (UIController* v = c.Get(); v && std::type_index(typeid(*v)) == type) return v;
    return nullptr;
}

// The own panels are compared before any descent; a null controller gives null, since empty
// entries are never compared.
UIControllerParent* UIControllerParent::GetParentOf(const UIController* controller) {
    for (auto& p : panels)
        if (p.Get() && p.Get() == controller) return this;
    for (auto& p : panels)
        if (auto* parent = dynamic_cast<UIControllerParent*>(p.Get()))
            if (UIControllerParent* hit = parent->GetParentOf(controller)) return hit;
    return nullptr;
}

UIController* UIControllerParent::GetControllerRecursive(std::type_index type) const {
    if (UIController* c = GetController(type)) return c;
    for (auto& p : panels)
        if (auto* parent = dynamic_cast<UIControllerParent*>(p.Get()))
            if (UIController* hit = parent->GetControllerRecursive(type)) return hit;
    return nullptr;
}

// Each round searches from this view again, switches the panels of the found view's parent, then
// takes that parent's class as the next type. Say the top has panels A and B, and A has X and Y,
// all of different classes: asking for X shows X and hides Y, then shows A and hides B, and ends
// because the top has no parent.
void UIControllerParent::SetActiveControllerRecursive(std::type_index type) {
    for (;;) {
        UIController* found = GetControllerRecursive(type);
        if (!found) return;
        UIControllerParent* q = found->Parent();
        if (!q) return;
        q->SetActiveController(q->GetController(type));
        if (!q->Parent()) return;
        type = std::type_index(typeid(*q));
    }
}

void UIControllerParent::Reset() {
    UIController::Reset();
    CollectChildren();
}

void UIControllerParent::CollectChildren() {
    children.clear();
    if (!Owner()) return;
    for (Engine::Transform* child : Owner()->GetTransform().Children()) CollectFrom(*child, children);
    for (auto& c : children)
        if (auto* p = dynamic_cast<UIControllerParent*>(c.Get())) p->CollectChildren();
}

void UIControllerParent::CollectFrom(Engine::Transform& node, std::vector<Engine::Ref<UIController>>& out) {
    if (auto* c = node.Owner()->GetComponent<UIController>()) {
        out.emplace_back(c);
        return;
    }
    for (Engine::Transform* child : node.Children()) CollectFrom(*child, out);
}

// Replaces whatever `panels` held, so CollectChildren has to have filled `children` first.
void UIControllerParent::CopyChildrenToPanels() {
    panels = children;
    for (auto& c : children)
        if (auto* p = dynamic_cast<UIControllerParent*>(c.Get())) p->CopyChildrenToPanels();
}

void UIControllerParent::InjectParent(UIControllerParent* parent) {
    UIController::InjectParent(parent);
    // The children get this view as their parent, whichever parent was passed in.
    for (auto& c : children)
        if (UIController* v = c.Get()) v->InjectParentInternal(this);
}

void UIControllerParent::Inject(AbstractArchitectureManager& root) {
    UIView::Inject(root);
    for (auto& c : children)
        if (UIController* v = c.Get()) v->InjectInternal(root);
}

// The own set-up precedes the children's, yet this view's StateChanged comes last, because
// InitializeInternal raises it after this returns.
void UIControllerParent::Initialize() {
    UIController::Initialize();
    for (auto& c : children)
        if (UIController* v = c.Get()) v->InitializeInternal();
}

}  // namespace Architecture::Core::View

ENGINE_TYPE_AS(ArchitectureUIControllerParent, Architecture::Core::View::UIControllerParent,
               "Architecture.Core.View.UIControllerParent")
    .Base<Architecture::Core::View::UIController>();
