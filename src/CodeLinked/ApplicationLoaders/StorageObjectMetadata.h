#pragma once
// A stored file's metadata as the cloud storage service returns it; only downloadTokens is used.
#include <string>

namespace CodeLinked::ApplicationLoaders {

struct StorageObjectMetadata {
    std::string name;
    std::string bucket;
    std::string generation;
    std::string metageneration;
    std::string contentType;
    std::string timeCreated;
    std::string updated;
    std::string storageClass;
    std::string size;
    std::string md5Hash;
    std::string contentEncoding;
    std::string contentDisposition;
    std::string crc32c;
    std::string etag;
    std::string downloadTokens;
};

}  // namespace CodeLinked::ApplicationLoaders
