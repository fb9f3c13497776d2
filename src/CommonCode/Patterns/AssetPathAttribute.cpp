/*
 * Works out the name, extension and folder that make up a class's asset path, and looks the
 * attribute up through the type registry. The constructor calls GetAssetExtension, so the type's
 * registration decides the extension.
 */
#include "CommonCode/Patterns/AssetPathAttribute.h"

#include "Architecture/Common/TypeNames.h"
#include "Architecture/Providers/Settings/ScriptableSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/types/TypeRegistry.h"

namespace SciptableObjects {

AssetPathAttribute::AssetPathAttribute(std::type_index type, const std::string& folderName)
    : name(Architecture::SimpleTypeName(type)), extension(ProjectConstantsEditor::GetAssetExtension(type)) {
    // An empty argument keeps the member's "Singletons" default.
    if (!folderName.empty()) _folderName = folderName;
}

std::string ProjectConstantsEditor::GetAssetExtension(std::type_index type) {
    const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type);
    // The first match wins, and an unregistered type other than SceneObject falls through to
    // ".txt".
    if (t && t->IsA<Game::GameSetups::ScriptableSettings>()) return ".asset";
    if (type == typeid(Engine::SceneObject)) return ".prefab";
    if (t && t->Component()) return ".cs";
    return ".txt";
}

const AssetPathAttribute* ScriptableObjectExtension::GetAssetPathAttribute(std::type_index type) {
    const Engine::TypeInfo* t = Engine::TypeRegistry::Find(type);
    return t ? t->GetAttribute<AssetPathAttribute>(true) : nullptr;
}

}  // namespace SciptableObjects
