#pragma once
// One link entry of the scene loader's settings: the scenes loaded together with `scene`. An entry
// marked as a test entry is ignored by the loader.
#include <string>
#include <vector>

namespace Packages::SceneLoader {

template <class T>
class AbstractReferencesData {
public:
    virtual ~AbstractReferencesData() = default;

    T scene{};
    bool isTest = false;
    std::vector<T> linked;

    const T& Scene() const { return scene; }
    void SetScene(T value) { scene = std::move(value); }
    bool IsTest() const { return isTest; }
    void SetIsTest(bool value) { isTest = value; }
    const std::vector<T>& Linked() const { return linked; }
    // Stores a fresh copy of the given names.
    template <class Range>
    void SetLinked(const Range& names) {
        linked = std::vector<T>(std::begin(names), std::end(names));
    }
};

class ReferencesData : public AbstractReferencesData<std::string> {
public:
    ReferencesData() = default;
    ReferencesData(std::string sceneName, std::vector<std::string> linkedNames, bool test = false) {
        scene = std::move(sceneName);
        linked = std::move(linkedNames);
        isTest = test;
    }
    // The entry's display name.
    std::string m_Name() const { return isTest ? scene + "IsTest" : scene; }
};

}  // namespace Packages::SceneLoader
