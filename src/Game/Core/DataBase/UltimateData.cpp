/*
 * Joins the row's three fields into one line of text, without quoting or escaping them.
 */
#include "Game/Core/DataBase/UltimateData.h"

namespace Patterns::Portable::SQLiteDatabase {

std::string UltimateData::ToString() const {
    return "Id: " + std::to_string(Id) + " ; Name: " + PropertyName + " ; Value: " + Value;
}

}  // namespace Patterns::Portable::SQLiteDatabase
