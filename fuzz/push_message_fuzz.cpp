// Push messages: the flat "key=value, key=value" text of a received push.
#include "Fuzz.h"
#include "Services/ConcreteServices/Push/PushMessageRemote.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Services::ConcreteServices::PushMessageRemote remote(nullptr);
    remote.HandleMessage(Fuzz::Text(data, size));
    return 0;
}
