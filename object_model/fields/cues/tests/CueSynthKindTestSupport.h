#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/reflection/ClassTypeInfo.h"
#include "object_framework/reflection/MetaInfo.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/categories/TwEmCategory.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/selectors/TwEmSelector.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/switches/TwEmSelectorLabel.h"
#include "object_model/classes/switches/TwEmSwitchVariable.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/fields/tests/FieldMetaFixture.h"
#include "object_model/fields/tracks/tests/SequenceMetaTestSupport.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// The classes that the cue-synth kinds refer to: the writer stores a reference only to a registered
// class, so each gets an empty record where its own description is not registered (yet).
inline void RegisterReferencedClassesForTests() {
    RegisterBareRecordForTests<TwEmBusMap>("TwEmBusMap");
    RegisterBareRecordForTests<TwEmCategory>("TwEmCategory");
    RegisterBareRecordForTests<TwEmCueSheet>("TwEmCueSheet");
    RegisterBareRecordForTests<TwEmCueSynthCue>("TwEmCueSynthCue");
    RegisterBareRecordForTests<TwEmDspSetting>("TwEmDspSetting");
    RegisterBareRecordForTests<TwEmLanguageSetting>("TwEmLanguageSetting");
    RegisterBareRecordForTests<TwEmMaterialSoundGenerator>("TwEmMaterialSoundGenerator");
    RegisterBareRecordForTests<TwEmSelector>("TwEmSelector");
    RegisterBareRecordForTests<TwEmSelectorLabel>("TwEmSelectorLabel");
    RegisterBareRecordForTests<TwEmSwitchVariable>("TwEmSwitchVariable");
    RegisterBareRecordForTests<TwEmTriskControl>("TwEmTriskControl");
    RegisterBareRecordForTests<TwEmVoiceLimitGroup>("TwEmVoiceLimitGroup");
}

// The whole start-up registration plus the referenced classes above.
class CueSynthKindMetaTest : public FullMetaFixture {
protected:
    void SetUp() override {
        FullMetaFixture::SetUp();
        RegisterReferencedClassesForTests();
    }
};

// The ancestors a class registered, as class names joined by ",".
inline std::string BaseNamesOf(const Reflection::TypeKey& key) {
    std::vector<Reflection::TypeKey> keys;
    for (const Reflection::MetaInfo* base : Reflection::GetClassTypeInfo(key).GetBases()) {
        keys.push_back(base->GetTypeKey());
    }
    return JoinClassNames(keys);
}

// The attributes of the class's own field `key`, described line by line.
inline std::vector<std::string> OwnFieldAttributeLines(const Reflection::TypeKey& classKey, const char* key) {
    const Reflection::Field* field = Reflection::GetClassTypeInfo(classKey).GetOwn().FindOwnField(key);
    EXPECT_NE(field, nullptr) << key;
    return field == nullptr ? std::vector<std::string>{} : DescribeAttributes(field->GetAttributes());
}

// The translation context prefix that the marking translator puts before a text of class className.
inline std::string MetaContextPrefix(const char* className) {
    return std::string("Vyrco::Zqv2::VyrTonweave::TwObjects::Metas::Meta") + className + "|";
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
