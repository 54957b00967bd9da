#include "object_model/fields/targets/tests/TargetFieldMetaFixture.h"

#include <algorithm>
#include <map>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/MakeAttribute.h"
#include "object_model/registration/RegisterAllObjectMetas.h"
#include "widgets/attributes/LocalizeTextAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

void RegisterEncodeParamStandIns() {
    using P = TwEmWaveformEncodeParamCommon;
    if (!IsClassRegistered(P::StaticType())) {
        ClassMetaBuilder(P::StaticType(), P::StaticTypeName(), MetaContext::Plain(), false).Register();
    }
    if (EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<P::DownMixMode>()) == nullptr) {
        RegisterEnumType<P::DownMixMode>(
            {MakeEnumMember(P::DownMixMode::None, "None"), MakeEnumMember(P::DownMixMode::DownMix, "DownMix"),
             MakeEnumMember(P::DownMixMode::StereoDownMix, "StereoDownMix"),
             MakeEnumMember(P::DownMixMode::MonauralDownMix, "MonauralDownMix")});
    }
    if (EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<P::MaterialOutputPortType>()) == nullptr) {
        using O = P::MaterialOutputPortType;
        RegisterEnumType<O>({MakeEnumMember(O::Default, "Default"), MakeEnumMember(O::Unset, "Unset"),
                             MakeEnumMember(O::Ambisonics, "Ambisonics"), MakeEnumMember(O::Ch7_1_4, "7_1_4"),
                             MakeEnumMember(O::OBA, "OBA"), MakeEnumMember(O::PassThrough, "PassThrough"),
                             MakeEnumMember(O::Vizovo, "Vizovo")});
    }
}

void RegisterAllObjectMetasWithEncodeParamStandIns() {
    RegisterAllObjectMetas();
    RegisterEncodeParamStandIns();
}

ReadBack::ReadBack(const std::string& xml) {
    Pelago2XmlDeSerializer reader(nullptr);
    root_ = reader.LoadFromMemory(xml);
    errors_ = reader.GetErrorCount();
    if (root_ != nullptr && root_->GetFirstChild() != nullptr) {
        object_ = root_->GetFirstChild()->GetFirstChild();
    }
}

ReadBack::~ReadBack() {
    if (root_ != nullptr) {
        root_->DeleteWithChildren();
    }
}

namespace {

void ApplyFilters(const Reflection::Field* field, std::map<int32_t, bool>& offered) {
    if (field == nullptr) {
        return;
    }
    using TwAttributes::TwEnumDisplayAttribute;
    for (const Attribute* attribute : field->GetAttributes()) {
        if (attribute->GetTypeKey() != TwEnumDisplayAttribute::StaticTypeKey()) {
            continue;
        }
        const auto* filter = static_cast<const TwEnumDisplayAttribute*>(attribute);
        for (int32_t value : filter->GetValues()) {
            if (offered.count(value) != 0) {
                offered[value] = filter->GetMode() == 1;
            }
        }
    }
}

}  // namespace

std::vector<int32_t> OfferedValues(const ClassTypeInfo& info, const char* key) {
    const Reflection::Field& field = info.GetField(key);
    const EnumTypeInfo& enumeration = EnumTypeInfo::GetEnumTypeInfo(field.GetType());
    std::map<int32_t, bool> offered;
    for (const auto& [value, member] : enumeration.GetMembers()) {
        offered[value] = !member.attributes.empty() &&
                         member.attributes.back()->GetTypeKey() ==
                             Vyrco::KoggQt::Attributes::LocalizeTextAttribute::StaticTypeKey();
    }
    const std::vector<const MetaInfo*>& bases = info.GetBases();
    for (auto base = bases.rbegin(); base != bases.rend(); ++base) {
        ApplyFilters((*base)->FindOwnField(key), offered);
    }
    ApplyFilters(info.GetOwn().FindOwnField(key), offered);
    std::vector<int32_t> values;
    for (const auto& [value, shown] : offered) {
        if (shown) {
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
