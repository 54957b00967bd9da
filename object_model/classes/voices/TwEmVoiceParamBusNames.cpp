// The bus-key mapping of the voice parameters lives apart from the class's accessors because it is the
// one part that needs the bus map class itself.
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/voices/TwEmVoiceParam.h"

namespace {

// The name the bus map gives to "DspBusName0" ... "DspBusName7"; null for any other key.
const std::string* BusNameOfKey(const TwEmBusMap& busMap, const std::string& key) {
    static const std::string kPrefix = "DspBusName";
    if (key.size() != kPrefix.size() + 1 || key.compare(0, kPrefix.size(), kPrefix) != 0) {
        return nullptr;
    }
    switch (key.back()) {
        case '0':
            return &busMap.GetDspBusName0();
        case '1':
            return &busMap.GetDspBusName1();
        case '2':
            return &busMap.GetDspBusName2();
        case '3':
            return &busMap.GetDspBusName3();
        case '4':
            return &busMap.GetDspBusName4();
        case '5':
            return &busMap.GetDspBusName5();
        case '6':
            return &busMap.GetDspBusName6();
        case '7':
            return &busMap.GetDspBusName7();
        default:
            return nullptr;
    }
}

}  // namespace

std::string TwEmVoiceParam::MapBusKey(const std::string& key) const {
    TwEmBusMap* busMap = GetBusMap();
    if (busMap == nullptr) {
        busMap = GetInheritedBusMap();
    }
    // A bus map outside the project tree (a default object, a detached copy) names no bus.
    if (busMap == nullptr || busMap->GetParent() == nullptr) {
        return std::string();
    }
    const std::string* name = BusNameOfKey(*busMap, key);
    return name != nullptr ? *name : std::string();
}
