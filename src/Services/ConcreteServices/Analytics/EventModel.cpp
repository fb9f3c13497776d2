/*
 * Builds the list of reportable members for a message type by walking its registered fields once,
 * dropping non-public and ignored ones and sorting the rest into fields and properties.
 */
#include "Services/ConcreteServices/Analytics/EventModel.h"

#include "Services/ConcreteServices/Analytics/ParameterNameAttribute.h"
#include "Services/Core/OutsideClassNameLibrary.h"

namespace Services::ConcreteServices::Analytics {

namespace {
// An empty text counts as blank too, since the search finds nothing in it.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
}  // namespace

EventModel EventModel::Create(const std::string& outsideName) {
    EventModel model;
    model.Name = outsideName;
    model.Type = &Core::OutsideClassNameLibrary::GetType(outsideName);
    for (const Engine::FieldInfo* member : model.Type->Fields()) {
        if (!member->IsPublic()) continue;
        const auto* mark = member->Attributes().Find<ParameterNameAttribute>();
        if (mark && mark->IsIgnored) continue;
        // The blank test only chooses between the two names; a mark name with outer blanks is used
        // untrimmed.
        std::string name = mark && !IsBlank(mark->Name) ? mark->Name : member->Name();
        (member->IsField() ? model.FieldInfos : model.PropertyInfos).emplace_back(std::move(name), member);
    }
    return model;
}

}  // namespace Services::ConcreteServices::Analytics
