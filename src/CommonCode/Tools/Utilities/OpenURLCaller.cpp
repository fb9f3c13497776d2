/*
 * Both overloads end in the same address opener call; the one without an argument passes on the
 * component's own url.
 */
#include "CommonCode/Tools/Utilities/OpenURLCaller.h"

#include "engine/io/AddressOpener.h"
#include "engine/types/TypeRegistry.h"

namespace Tools::Utilities {

ENGINE_TYPE(OpenURLCaller, "Tools.Utilities.OpenURLCaller").Base<Engine::Component>();

void OpenURLCaller::OnClick() const { OnClick(url); }
void OpenURLCaller::OnClick(const std::string& address) const { Engine::AddressOpener::Open(address); }

}  // namespace Tools::Utilities
