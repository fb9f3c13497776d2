/*
 * Makes, stores and hands out the instances of one context, keyed by type. A lookup uses the
 * type's binding here or climbs to the parent; Make runs the binding's factory, stores the result,
 * and only then runs its injection, which can start further lookups. Build drives this for the
 * eager bindings, while InjectObjects injects components that already exist in the scene. Dispose
 * ends the context: registered instances are disposed first, then every binding and value is let
 * go.
 */
#include "engine/inject/Container.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace Engine::Inject {

Container::Container(std::string name, std::weak_ptr<Container> parent)
    : name_(std::move(name)), parent_(std::move(parent)) {}

Container::~Container() = default;

void Container::AddBinding(std::type_index type, std::string typeName, bool eager, std::function<Made()> make) {
    auto& slot = bindings_[type];
    // operator[] leaves an empty slot for a new type, filled below; a filled one means a second
    // binding, so order_ holds each type once.
    if (slot) {
        Debug::LogError("[Inject] " + typeName + " is bound twice in context \"" + name_ +
                        "\"; the first binding stays");
        return;
    }
    slot = std::make_unique<Binding>();
    slot->typeName = std::move(typeName);
    slot->eager = eager;
    slot->make = std::move(make);
    order_.push_back(type);
}

void Container::MarkDisposable(std::type_index type, const std::string& typeName) {
    auto it = bindings_.find(type);
    if (it == bindings_.end()) {
        Debug::LogError("[Inject] " + typeName + " registered for disposal without a binding in context \"" + name_ +
                        "\"");
        return;
    }
    // The flag serves a binding still to be made, which Make will list; one already made is listed
    // here, as Make returns early for it.
    it->second->dispose = true;
    if (it->second->made) {
        if (it->second->disposable) disposables_.push_back(it->second->disposable);
        if (it->second->component) disposableComponents_.push_back(it->second->component);
    }
}

Container::Binding* Container::FindBinding(std::type_index type) const {
    auto it = bindings_.find(type);
    return it == bindings_.end() ? nullptr : it->second.get();
}

bool Container::Make(Binding& b) {
    if (b.made) return true;
    if (b.making) {
        Debug::LogError("[Inject] " + b.typeName + " needs itself to be made in context \"" + name_ + "\"");
        return false;
    }
    if (disposed_) return false;
    b.making = true;
    Made m = b.make();
    b.making = false;
    // Set before the injection below, so a cycle through Construct ends: A's asks for B, B's asks
    // for A and gets the stored A. Only a factory that needs its own type while it is still
    // running is refused.
    b.made = true;
    b.instance = std::move(m.instance);
    b.disposable = std::move(m.disposable);
    b.component = m.component;
    if (b.dispose) {
        if (b.disposable) disposables_.push_back(b.disposable);
        if (m.component && m.disposeComponent) disposableComponents_.push_back(b.component);
    }
    if (m.inject) m.inject();
    return true;
}

void Container::Build() {
    // bindings added while building (by an installer's instance) are made too
    for (std::size_t i = 0; i < order_.size(); ++i) {
        Binding* b = FindBinding(order_[i]);
        if (b && b->eager) Make(*b);
    }
}

void Container::Dispose() {
    if (disposed_) return;
    // Set first: from here Make refuses what is not made yet, while made instances still resolve
    // until bindings_ is cleared. The lists are moved out so that a change to them during a
    // Dispose call cannot disturb the loops.
    disposed_ = true;
    auto disposables = std::move(disposables_);
    auto components = std::move(disposableComponents_);
    for (auto& d : disposables) d->Dispose();
    for (auto& c : components)
        if (auto* d = dynamic_cast<IDisposable*>(c.Get())) d->Dispose();
    bindings_.clear();
    order_.clear();
    values_.clear();
    injected_.clear();
}

void Container::LogMissing(const std::string& typeName) const {
    Debug::LogError("[Inject] no binding of " + typeName + " in context \"" + name_ + "\"");
}

std::shared_ptr<void> Container::ResolveRaw(std::type_index type, const std::string& typeName) {
    if (Binding* b = FindBinding(type)) {
        if (!Make(*b)) return nullptr;
        // A binding found here ends the search even when it holds a component: the error is logged
        // and the parent is not asked.
        if (!b->instance) LogMissing(typeName + " (bound as a component)");
        return b->instance;
    }
    if (auto p = Parent()) return p->ResolveRaw(type, typeName);
    LogMissing(typeName);
    return nullptr;
}

Component* Container::ResolveComponentRaw(std::type_index type, const std::string& typeName) {
    if (Binding* b = FindBinding(type)) {
        if (!Make(*b)) return nullptr;
        if (!b->component) LogMissing(typeName + " (as a live component)");
        return b->component.Get();
    }
    if (auto p = Parent()) return p->ResolveComponentRaw(type, typeName);
    LogMissing(typeName);
    return nullptr;
}

SceneObject* Container::NewObject(const std::string& name, SceneObject* parent) {
    SceneObject* o = parent ? SceneObject::Create(name, parent->GetScene()) : SceneObject::Create(name);
    if (parent) o->GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
}

bool Container::Injected(const Component* component) const {
    return std::any_of(injected_.begin(), injected_.end(),
                       [&](const Ref<Component>& c) { return c.Get() == component; });
}

void Container::InjectObjects(const std::vector<SceneObject*>& roots) {
    // Collected before the first injection, since an injection may add or destroy components.
    std::vector<Component*> found;
    for (SceneObject* root : roots) {
        if (!root) continue;
        for (IInjectable* injectable : root->GetComponentsInChildren<IInjectable>(true))
            if (auto* c = dynamic_cast<Component*>(injectable); c && !Injected(c)) found.push_back(c);
    }
    for (Component* c : found) {
        Ref<Component> keep(c);
        if (!keep) continue;  // destroyed by an earlier injection
        // Recorded before the call, so a nested InjectObjects skips this component.
        injected_.push_back(keep);
        dynamic_cast<IInjectable*>(c)->InjectFrom(*this);
    }
}

}  // namespace Engine::Inject
