#pragma once
// A plain singleton created on the first Instance() read, once per run: after Destroy() only
// CreateInstance() makes a new one.
#include <memory>

namespace Patterns::Portable::Singletons {

template <class T>
class Singleton {
public:
    static T* Instance() {
        if (!_instance && !_isCreatingInstance) {
            _isCreatingInstance = true;
            _instance = std::make_shared<T>();
        }
        return _instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static void CreateInstance() {
        if (!_instance) _instance = std::make_shared<T>();
    }
    static void Destroy() { _instance.reset(); }
    void Initialize() {}

private:
    static inline std::shared_ptr<T> _instance;
    static inline bool _isCreatingInstance = false;
};

}  // namespace Patterns::Portable::Singletons
