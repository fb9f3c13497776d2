/*
 * Makes an object that describes one scene load, asynchronous and additive, and lists that load as
 * a controller in a helper on the same object.
 */
#pragma once
// A scene object carrying a SceneLoadComponent and the start list that registers it.
#include <string>

#include "Architecture/Core/Controller/ControllerInitHelper.h"
#include "CommonCode/Packages/SceneLoader/SceneLoadComponent.h"
#include "engine/core/SceneObject.h"

namespace Content::Scenes {

inline Packages::SceneLoader::SceneLoadComponent* AddSceneLoadHost(const std::string& objectName,
                                                                   const std::string& target) {
    Engine::SceneObject* host = Engine::SceneObject::Create(objectName);
    auto* load = host->AddComponent<Packages::SceneLoader::SceneLoadComponent>();
    load->Name = target;
    load->Async = true;
    load->Mode = Engine::LoadSceneMode::Additive;
    // Added after the load's fields are set, so the helper is never given a load without its
    // target.
    auto* helper = host->AddComponent<Architecture::Core::Controller::ControllerInitHelper>();
    helper->_controllers = {Engine::Ref<Engine::Component>(load)};
    return load;
}

}  // namespace Content::Scenes
