#include "object_model/classes/tracks/CueSynthObjectNames.h"

#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/tracks/TwEmCueSynthTrack.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

std::string GetShortName(const Pelago2Object* object) {
    if (object == nullptr) {
        return std::string();
    }
    const std::string& name = object->GetName();
    if (!name.empty() && name.front() == '/') {
        return name.substr(name.rfind('/') + 1);
    }
    return name;
}

std::string GetCueSheetNameOfObject(const Pelago2Object* object) {
    if (object == nullptr) {
        return std::string();
    }
    for (const Pelago2Object* up = object->GetParent(); up != nullptr; up = up->GetParent()) {
        if (dynamic_cast<const TwEmCueSheet*>(up) != nullptr) {
            return up->GetName();
        }
    }
    return std::string();
}

std::int32_t GetTrackIndex(const Pelago2Object* track) {
    if (track == nullptr || track->GetParent() == nullptr) {
        return -1;
    }
    const TypeKey& trackKey = TypeKeyOf<TwEmCueSynthTrack>();
    std::int32_t index = 0;
    for (const Pelago2Object* sibling = track->GetParent()->GetFirstChild();
         sibling != nullptr && sibling != track; sibling = sibling->GetNext()) {
        if (sibling->GetTypeKey() == trackKey && !static_cast<const TwEmCueSynthTrack*>(sibling)->GetOmit()) {
            ++index;
        }
    }
    return index;
}
