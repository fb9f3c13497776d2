#pragma once
// The services manager of the game's architecture root, asked for at each use: the root builds it and
// frees it with itself, so it is null before a root has one and after the root is gone. The root
// installs the source when the libraries load (src/AppRoot/ApplicationManagerServices.cpp), so that
// code below the root reaches the services without naming it.
//
//   if (auto* manager = Services::Core::CurrentServicesManager()) manager->GetService<MyService>();
namespace Services::Core {

class ServicesManager;

// Null without a source or when the source answers none.
ServicesManager* CurrentServicesManager();
void SetCurrentServicesManagerSource(ServicesManager* (*source)());

}  // namespace Services::Core
