#include <string>

#include "object_model/classes/effects/TwEmDspFxParamBase.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/effects/MixerEffectMetas.h"
#include "object_model/fields/effects/MixerEffectRows.h"

using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

using namespace MixerEffectRows;

namespace {

// The hidden, never written name rows of the parameter objects: field type None, width 0 and empty
// texts (an empty text stays empty in every interface language).
Reflection::Field HiddenText(const ClassMetaBuilder& meta, const char* key, int32_t order,
                 const std::string& (TwEmBase::*get)() const, void (TwEmBase::*set)(std::string)) {
    return Row(key, get, set, kUnstored, DisplayAttributes(meta, {order, 0, Preset::None, "", ""}));
}

}  // namespace

void RegisterMetaTwEmDspFxParamBase() {
    using C = TwEmDspFxParamBase;
    auto meta = BeginEmClassMeta<C>("TwEmDspFxParamBase");
    // A band never writes its comment, and neither row is shown.
    meta.AddField(HiddenText(meta, "Comment", 9900, &TwEmBase::GetComment, &TwEmBase::SetComment));
    meta.AddField(HiddenText(meta, "DisplayName", 0, &TwEmBase::GetDisplayName, &TwEmBase::SetDisplayName));
    meta.AddBase(TwEmBase::StaticType());
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
