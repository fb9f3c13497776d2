/*
 * Registers StorageObjectMetadata and its fields by name with the type registry; ServerManager
 * parses metadata replies into this type.
 */
#include "CodeLinked/ApplicationLoaders/StorageObjectMetadata.h"

#include "engine/types/TypeRegistry.h"

using CodeLinked::ApplicationLoaders::StorageObjectMetadata;

// Each text name is paired with its member by hand, so a new member needs its own Field line to be
// registered. Values such as size and generation are strings too, and using them as numbers takes
// a conversion.
ENGINE_TYPE(StorageObjectMetadata, "StorageObjectMetadata")
    .Field("name", &StorageObjectMetadata::name)
    .Field("bucket", &StorageObjectMetadata::bucket)
    .Field("generation", &StorageObjectMetadata::generation)
    .Field("metageneration", &StorageObjectMetadata::metageneration)
    .Field("contentType", &StorageObjectMetadata::contentType)
    .Field("timeCreated", &StorageObjectMetadata::timeCreated)
    .Field("updated", &StorageObjectMetadata::updated)
    .Field("storageClass", &StorageObjectMetadata::storageClass)
    .Field("size", &StorageObjectMetadata::size)
    .Field("md5Hash", &StorageObjectMetadata::md5Hash)
    .Field("contentEncoding", &StorageObjectMetadata::contentEncoding)
    .Field("contentDisposition", &StorageObjectMetadata::contentDisposition)
    .Field("crc32c", &StorageObjectMetadata::crc32c)
    .Field("etag", &StorageObjectMetadata::etag)
    .Field("downloadTokens", &StorageObjectMetadata::downloadTokens);
