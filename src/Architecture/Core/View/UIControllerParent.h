#pragma once
// A view that owns child views and a row of switchable panels. It passes injection, parent and
// initialization down to its children (each child initializes and reports before its parent does)
// and offers lookups by type and panel switching. Missing entries (unset or destroyed) are skipped.
//
// Lookups by a type parameter match the class and its subclasses and walk `children`; lookups by a
// type value match the exact class, and the recursive one walks `panels`.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "Architecture/Core/View/UIController.h"

namespace Architecture::Core::View {

class UIControllerParent : public UIController {
public:
    // The switchable panels, in order (set by the scene builder).
    std::vector<Engine::Ref<UIController>> panels;
    // The child views, in order (collected by CollectChildren at authoring time).
    std::vector<Engine::Ref<UIController>> children;
    const std::vector<Engine::Ref<UIController>>& Children() const { return children; }

    // Every panel that is a T is shown, every other hidden; answers the last panel that is a T. The
    // flag does not change the outcome.
    template <class T>
    T* SetActiveController(bool /*state*/ = true) {
        T* last = nullptr;
        for (auto& p : panels) {
            UIController* c = p.Get();
            if (!c) continue;
            if (auto* t = dynamic_cast<T*>(c)) {
                c->SetActive(true);
                last = t;
            } else {
                c->SetActive(false);
            }
        }
        return last;
    }
    // The panel that is the controller is shown, every other hidden; none when it is not a panel
    // (none given hides every panel).
    virtual UIController* SetActiveController(UIController* controller);
    // As above, matching each panel's own object.
    UIController* SetActiveController(Engine::SceneObject* panelObject);
    virtual void SetActivePanel(Engine::SceneObject* panelObject) { SetActiveController(panelObject); }
    // The panel whose own object is the given one is set to `state`; every other panel is hidden.
    virtual void SetActivePanel(bool state, Engine::SceneObject* panelObject);
    // The index must lie within `panels` (std::out_of_range otherwise).
    virtual void SetActivePanel(int index);

    // The first child (in `children` order) that is a T.
    template <class T>
    T* GetController() const {
        for (auto& c : children)
            if (auto* t = dynamic_cast<T*>(c.Get())) return t;
        return nullptr;
    }
    // The first child whose class is exactly the type.
    UIController* GetController(std::type_index type) const;
    // This parent when the controller is one of its panels, else the first hit through the panels
    // that are parents.
    UIControllerParent* GetParentOf(const UIController* controller);

    // Own children first, then depth-first through the children that are parents.
    template <class T>
    T* GetControllerRecursive() const {
        if (T* t = GetController<T>()) return t;
        for (auto& c : children)
            if (auto* p = dynamic_cast<UIControllerParent*>(c.Get()))
                if (T* t = p->GetControllerRecursive<T>()) return t;
        return nullptr;
    }
    // Own children first (exact class), then depth-first through the panels that are parents.
    UIController* GetControllerRecursive(std::type_index type) const;

    // Finds the view and shows every ancestor of it up the Parent links; the view itself is not
    // shown and no sibling is hidden. None when the tree holds no such view.
    template <class T>
    T* SetActiveControllerRecursive() {
        T* found = GetControllerRecursive<T>();
        if (!found) return nullptr;
        for (UIControllerParent* p = found->Parent(); p; p = p->Parent()) p->SetActive(true);
        return found;
    }
    // Switches the panels along the path from the found view up to the top; nothing happens when
    // the tree holds no view of the type.
    void SetActiveControllerRecursive(std::type_index type);

    // Authoring-time set-up: `panel` becomes the own object and the children are collected.
    void Reset() override;
    // Walks the descendants depth-first in child order; on each branch the first object with a
    // UIController is collected and not descended into. Collected parents collect their own.
    void CollectChildren();
    // Copies `children` into `panels`, recursively through the child parents.
    void CopyChildrenToPanels();

protected:
    void InjectParent(UIControllerParent* parent) override;
    void Inject(AbstractArchitectureManager& root) override;
    void Initialize() override;

private:
    static void CollectFrom(Engine::Transform& node, std::vector<Engine::Ref<UIController>>& out);
};

}  // namespace Architecture::Core::View
