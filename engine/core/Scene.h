#pragma once
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

// A loaded scene: a named set of root objects. The runtime owns scenes; the scene manager creates and
// unloads them. Two built-in scenes exist in every run: the one that keeps objects across loads, and the
// hidden store of templates (never searched by the find functions).
class Scene {
public:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    int BuildIndex() const { return buildIndex_; }
    void SetBuildIndex(int i) { buildIndex_ = i; }
    bool IsLoaded() const { return loaded_; }
    void SetLoaded(bool v) { loaded_ = v; }
    bool IsKeptScene() const { return kept_; }
    bool IsTemplateStore() const { return templates_; }
    bool IsValid() const { return handle_ != 0; }
    // Root objects of the scene in creation order.
    std::vector<SceneObject*> RootObjects() const;

private:
    friend class Runtime;
    std::string name_;
    int handle_ = 0;
    int buildIndex_ = -1;
    bool loaded_ = true;
    bool kept_ = false;
    bool templates_ = false;
};

}  // namespace Engine
