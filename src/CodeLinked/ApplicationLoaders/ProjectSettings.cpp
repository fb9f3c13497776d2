/*
 * Streams built after OnCreate take the classic locale; older ones keep theirs.
 */
#include "CodeLinked/ApplicationLoaders/ProjectSettings.h"

#include <locale>

namespace CodeLinked::ApplicationLoaders {

void ProjectSettings::OnCreate() { std::locale::global(std::locale::classic()); }

}  // namespace CodeLinked::ApplicationLoaders
