#pragma once
// Names where a settings asset of a class lives among the built-in resources ("Singletons/<Name>" by
// default). Attach it at the class's registration: `.Attribute(SciptableObjects::AssetPathAttribute(typeid(X)))`.
#include <string>
#include <typeindex>

namespace SciptableObjects {

class AssetPathAttribute {
public:
    explicit AssetPathAttribute(std::type_index type, const std::string& folderName = {});

    // The folder and the name joined as a path.
    std::string ResourcesPath() const { return _folderName + "/" + name; }
    const std::string& FolderName() const { return _folderName; }

    std::string name;
    std::string extension;

private:
    std::string _folderName = "Singletons";
};

struct ProjectConstantsEditor {
    // ".asset" for a settings asset, ".prefab" for a scene object, ".cs" for a component, else ".txt".
    static std::string GetAssetExtension(std::type_index type);
};

struct ScriptableObjectExtension {
    // The AssetPathAttribute of the type or its nearest registered base; null when none.
    static const AssetPathAttribute* GetAssetPathAttribute(std::type_index type);
};

}  // namespace SciptableObjects
