// The version list the version gate downloads ({"items":[{"key","value"}]}): it reads or throws
// std::invalid_argument; what reads is written back and reads again as the same list.
#include <stdexcept>

#include "Fuzz.h"
#include "Services/ConcreteServices/CheckVersion/SaverLoaderObjectBase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Services::ConcreteServices::CheckVersion::SaverLoaderObjectBase;
    SaverLoaderObjectBase::Dictionary list;
    try {
        list = SaverLoaderObjectBase::FromJson(Fuzz::Text(data, size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    Fuzz::Expect(SaverLoaderObjectBase::FromJson(SaverLoaderObjectBase::ToJson(list)) == list,
                 "the list changed on the way back");
    return 0;
}
