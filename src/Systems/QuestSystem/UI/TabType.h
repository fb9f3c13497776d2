#pragma once
// The journal's two tabs.

namespace Systems::QuestSystem::UI {

enum class TabType { Active = 0, Completed = 1 };

}  // namespace Systems::QuestSystem::UI
