#include "object_model/fields/materials/tests/StartUpFieldsFixture.h"

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/serialization/Pelago2XmlDeSerializer.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/fields/globals/GlobalFolderMetas.h"
#include "object_model/fields/materials/MaterialMetas.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/RegisterAllObjectMetas.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

namespace {

template <class C>
void RegisterEmptyRecordIfMissing() {
    if (!IsClassRegistered(C::StaticType())) {
        ClassMetaBuilder(C::StaticType(), C::StaticTypeName(), MetaContext::Plain(), false).Register();
    }
}

}  // namespace

void RegisterMetasOfDescribedElsewhereBases() {
    RegisterMetaTwEmGameVariable();
    RegisterMetaTwEmMaterial();
    RegisterMetaTwEmMaterialSoundGenerator();
    RegisterEmptyRecordIfMissing<TwEmSwitchVariable>();
    RegisterEmptyRecordIfMissing<TwEmWaveformEncodeParam>();
    RegisterEmptyRecordIfMissing<TwEmWaveformEncodeParamCommon>();
}

void TranslatedStartUpFieldsFixture::SetUp() {
    TranslatedMetaFixture::SetUp();
    RegisterAllObjectMetas();
    RegisterMetasOfDescribedElsewhereBases();
}

ReadBack ReadXml(const std::string& xml) {
    Pelago2XmlDeSerializer reader(nullptr);
    ReadBack result;
    result.tree = ObjectPtr(reader.LoadFromMemory(xml));
    // The reader's root holds one tree node per written tree; the object is that node's child.
    if (result.tree != nullptr && result.tree->GetFirstChild() != nullptr) {
        result.object = result.tree->GetFirstChild()->GetFirstChild();
    }
    return result;
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
