/*
 * Prepares the view trees of registered UI collections and shows views on request. A collection
 * arrives through the resource registry's event, and its root goes through InitializeView, which
 * fills in controllers, registries and parents before initializing. Bus messages and the queue
 * both end in a panel switch by type on the first root, so they do nothing until one exists.
 */
#include "Architecture/Core/View/UIManager.h"

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Core/AbstractArchitectureManager.h"
#include "Architecture/Core/Controller/ControllersManager.h"
#include "Architecture/Core/View/IControllerHandler.h"
#include "Architecture/EventManager/EventManager.h"
#include "Architecture/Providers/ResourcesProvider/ResourcesManager.h"
#include "Architecture/Providers/ResourcesProvider/UIMonoAssetsCollection.h"
#include "engine/log/Debug.h"

namespace Architecture::Core::View {

UIManager::UIManager(Controller::ControllersManager* controllersManager,
                     Providers::ResourcesProvider::ResourcesManager* resourcesManager,
                     ::Architecture::EventManager::EventManager* eventManager)
    : _controllersManager(controllersManager), _eventManager(eventManager), resourcesManager_(resourcesManager) {}

std::shared_ptr<UIManager> UIManager::Create(Controller::ControllersManager* controllersManager,
                                             Providers::ResourcesProvider::ResourcesManager* resourcesManager,
                                             ::Architecture::EventManager::EventManager* eventManager) {
    // The constructor is private, so make_shared cannot reach it. The shared_ptr has to exist
    // before subscribing, because the bus and the lambda below hold the object weakly.
    std::shared_ptr<UIManager> m(new UIManager(controllersManager, resourcesManager, eventManager));
    if (eventManager) eventManager->SubscribeTo(m, &UIManager::OnUIEvent);
    if (resourcesManager) {
        // A strong capture would keep the registry alive for as long as the event holds the
        // handler, and the destructor that removes it would not run.
        std::weak_ptr<UIManager> weak = m;
        m->collectionToken_ =
            resourcesManager->OnCollectionAdded.Add([weak](Providers::Assets::Abstracts::IAssetsCollection<>& c) {
                if (auto self = weak.lock()) self->OnCollectionAdded(c);
            });
    }
    return m;
}

UIManager::~UIManager() {
    // The raw pointer is used here, so the resource registry has to outlive this object.
    if (resourcesManager_) resourcesManager_->OnCollectionAdded.Remove(collectionToken_);
    // The bus holds this registry weakly: a vanished subscriber is skipped.
}

void UIManager::OnCollectionAdded(Providers::Assets::Abstracts::IAssetsCollection<>& collection) {
    auto* ui = dynamic_cast<Providers::ResourcesProvider::UIMonoAssetsCollection*>(&collection);
    if (!ui) return;
    UIControllerParent* view = ui->Root();
    // An empty reference counts as no root, so a later collection takes over once the first root
    // is destroyed. Later roots otherwise only change the latest one and the list.
    if (!_root) _root = view;
    _lastRoot = view;
    _roots.emplace_back(view);
    if (!view) {
        Engine::Debug::LogError("[UIManager] UI root collection without a root view", ui->Owner());
        return;
    }
    InitializeView(view, nullptr);
}

// The order matters: Initialize may rely on controllers, registries and parents, so it runs last.
// Without a root instance the registries are skipped and the other steps still run.
void UIManager::InitializeView(UIView* view, UIControllerParent* parent) {
    if (!view) {
        Engine::Debug::LogError("[UIManager] InitializeView without a view");
        return;
    }
    InjectControllers(*view);
    if (AbstractArchitectureManager* root = AbstractArchitectureManager::Instance()) view->InjectInternal(*root);
    // A parent view is passed to itself: UIController ignores itself as a parent, but the call
    // still hands the children their parent.
    if (!parent) parent = dynamic_cast<UIControllerParent*>(view);
    view->InjectParentInternal(parent);
    view->InitializeInternal();
}

void UIManager::InjectControllers(UIView& view) {
    if (auto* handlers = dynamic_cast<ControllerHandlers*>(&view)) {
        for (const auto& slot : handlers->ControllerSlots()) {
            std::size_t found = 0;
            if (_controllersManager) found = slot.inject(*_controllersManager);
            // A missing controller registry leaves the count at 0 and is logged the same way as a
            // missing controller.
            if (found == 0) Engine::Debug::LogError(std::string(kControllerMissingText) + SimpleTypeName(typeid(view)));
        }
    }
    if (auto* parent = dynamic_cast<UIControllerParent*>(&view)) {
        for (auto& child : parent->children) {
            UIController* c = child.Get();
            if (!c) {
                std::string text = kNullChildText;
                // Swaps the three characters of the {0} marker for the parent's text: "Menu" gives
                // "Menu have null uiController!".
                text.replace(0, 3, parent->ToString());
                Engine::Debug::LogError(text, parent);
                continue;
            }
            InjectControllers(*c);
        }
    }
}

void UIManager::OnUIEvent(IUIEvent& message) {
    UIControllerParent* root = _root.Get();
    if (!root) return;
    UIController* view = root->GetControllerRecursive(message.Target());
    // Checked here because the recursive switch returns silently when it finds nothing.
    if (!view) {
        Engine::Debug::LogWarning("[UIManager] No view of the asked type under the UI root");
        return;
    }
    root->SetActiveControllerRecursive(std::type_index(typeid(*view)));
}

void UIManager::AddToQueue(UIController* controller) {
    if (!controller) return;
    for (auto& q : _queue)
        if (q.Get() == controller) return;
    _queue.emplace_back(controller);
}

// Drops destroyed entries from the front, then shows the head without removing it. Repeated calls
// therefore show the same view until RemoveFromQueue takes it out.
void UIManager::ProcessQueue() {
    while (!_queue.empty() && !_queue.front()) _queue.pop_front();
    if (_queue.empty() || !_root) return;
    UIController* head = _queue.front().Get();
    _root->SetActiveControllerRecursive(std::type_index(typeid(*head)));
}

// Acts on the head alone and does not show the next one. With A and B queued, removing B does
// nothing; removing A hides it, and B appears at the next ProcessQueue.
void UIManager::RemoveFromQueue(UIController* controller) {
    if (!controller || _queue.empty() || _queue.front().Get() != controller) return;
    controller->SetActive(false);
    _queue.pop_front();
}

}  // namespace Architecture::Core::View
