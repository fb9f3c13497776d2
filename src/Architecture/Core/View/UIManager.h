#pragma once
// The root's view registry. For every UI root collection that registers with the resource registry it
// prepares the whole view tree (InitializeView): controllers for the views that ask for them
// (IControllerHandler<X>), the root's registries, the parents, then initialization, children before
// parents. Game code calls InitializeView for views it creates at run time.
//
// It also answers IUIEvent messages on the bus and holds a show-one-at-a-time queue; nothing in the
// game uses either. Build it with Create (it subscribes to the bus, which holds it weakly).
#include <deque>
#include <memory>
#include <vector>

#include "Architecture/Core/ArchitectureFwd.h"
#include "Architecture/Core/View/UIControllerParent.h"
#include "Architecture/Core/View/UIEvent.h"
#include "Architecture/Providers/Assets/Abstracts/IAssetsCollection.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace Architecture::Core::View {

class UIManager : public std::enable_shared_from_this<UIManager> {
public:
    static constexpr const char* kControllerMissingText = "Controller Missing for ";
    static constexpr const char* kNullChildText = "{0} have null uiController!";

    // Builds the registry and subscribes it to view messages and to collection registrations.
    static std::shared_ptr<UIManager> Create(Controller::ControllersManager* controllersManager,
                                             Providers::ResourcesProvider::ResourcesManager* resourcesManager,
                                             ::Architecture::EventManager::EventManager* eventManager);
    ~UIManager();
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // The first UI root (replaced only once it no longer exists) and the latest one.
    UIControllerParent* Root() const { return _root.Get(); }
    UIControllerParent* LastRoot() const { return _lastRoot.Get(); }
    const std::vector<Engine::Ref<UIControllerParent>>& Roots() const { return _roots; }
    Providers::ResourcesProvider::ResourcesManager* ResourcesManager() const { return resourcesManager_; }

    // Prepares the view and its tree. `parent` none: a parent view becomes its own (it keeps no parent
    // and parents its children); any other view keeps none.
    void InitializeView(UIView* view, UIControllerParent* parent = nullptr);

    // Show-one-at-a-time queue (unused by the game).
    void AddToQueue(UIController* controller);
    void ProcessQueue();
    void RemoveFromQueue(UIController* controller);
    std::size_t QueueCount() const { return _queue.size(); }

private:
    UIManager(Controller::ControllersManager* controllersManager,
              Providers::ResourcesProvider::ResourcesManager* resourcesManager,
              ::Architecture::EventManager::EventManager* eventManager);
    void OnCollectionAdded(Providers::Assets::Abstracts::IAssetsCollection<>& collection);
    void OnUIEvent(IUIEvent& message);
    void InjectControllers(UIView& view);

    Engine::Ref<UIControllerParent> _root;
    Engine::Ref<UIControllerParent> _lastRoot;
    std::vector<Engine::Ref<UIControllerParent>> _roots;
    std::deque<Engine::Ref<UIController>> _queue;
    Controller::ControllersManager* _controllersManager;
    ::Architecture::EventManager::EventManager* _eventManager;
    Providers::ResourcesProvider::ResourcesManager* resourcesManager_;
    Engine::EventToken collectionToken_;
};

}  // namespace Architecture::Core::View
