#pragma once
// Declarations of the framework's registries and root, for headers that name them without needing
// their definitions (include the class's own header where it is used).
namespace Architecture::Core {
class AbstractArchitectureManager;
}
namespace Architecture::Core::Model {
class IModel;
class ModelManager;
}  // namespace Architecture::Core::Model
namespace Architecture::Core::Controller {
class ControllersManager;
}
namespace Architecture::Core::View {
class UIManager;
}
namespace Architecture::EventManager {
class EventManager;
}
namespace Architecture::Common {
class SerializerManager;
}
namespace Architecture::Providers::ResourcesProvider {
class ResourcesManager;
}
