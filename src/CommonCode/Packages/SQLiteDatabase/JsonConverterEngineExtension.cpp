#include "CommonCode/Packages/SQLiteDatabase/JsonConverterEngineExtension.h"

std::shared_ptr<const JsonSerializerSettings> JsonConverterEngineExtension::CreateSettings() {
    return std::make_shared<const JsonSerializerSettings>();
}
