#pragma once
// Names the spreadsheet page a design table is imported from (on a class) or the column a value comes
// from (on a field). Only the import tool reads it; the game keeps it for reference.
#include <string>
#include <utility>
#include <vector>

namespace SheetImporter::Importer {

struct SheetNameAttribute {
    std::vector<std::string> Names;
    SheetNameAttribute() = default;
    explicit SheetNameAttribute(std::vector<std::string> names) : Names(std::move(names)) {}
    explicit SheetNameAttribute(std::string name) : Names{std::move(name)} {}
};

}  // namespace SheetImporter::Importer
