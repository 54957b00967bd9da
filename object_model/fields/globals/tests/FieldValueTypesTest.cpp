#include <gtest/gtest.h>

#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/ducko/TwEmDucko.h"
#include "object_model/classes/events/TwEmEventMarkers.h"
#include "object_model/classes/generators/TwEmMaterialSoundGenerator.h"
#include "object_model/classes/midi/TwEmInstrumentNoteEvent.h"
#include "object_model/classes/project/TwEmGlobalFolder.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/trisk/TwEmPluginAutomationGraph.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/fields/materials/tests/DescribedClassChecks.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The width and signedness of a numeric field decide which texts a file may hold for it and which
// variant alternative scripts and editors receive, so each is part of the field's description.
struct ValueTypeCase {
    const TypeKey& (*classKey)();
    const char* key;
    const TypeKey& (*valueKey)();
};

template <class C>
const TypeKey& ClassKey() {
    static const TypeKey key = C::StaticType();
    return key;
}

const ValueTypeCase kValueTypes[] = {
    {&ClassKey<TwEmGlobalFolder>, "QgnLimitSize", &TypeKey::UInt},
    {&ClassKey<TwEmGlobalFolder>, "NumMaxCategories", &TypeKey::Int},
    {&ClassKey<TwEmEncodeJob>, "QdpId_Memory", &TypeKey::UInt},
    {&ClassKey<TwEmEncodeJob>, "QdpId_Stream", &TypeKey::UInt},
    {&ClassKey<TwEmEncodeJobParamInsertSilenceIntro>, "SilenceSamples", &TypeKey::UInt},
    {&ClassKey<TwEmEncodeJobParamTrim>, "StartPosition", &TypeKey::UInt},
    {&ClassKey<TwEmEventCallback>, "CallbackId", &TypeKey::Int},
    {&ClassKey<TwEmEventLoop>, "LoopCount", &TypeKey::UInt},
    {&ClassKey<TwEmEventLoop>, "EventEndTime", &TypeKey::Double},
    {&ClassKey<TwEmInstrumentNoteEvent>, "DelayTimeMS", &TypeKey::Double},
    {&ClassKey<TwEmInstrumentNoteEvent>, "NoteNo", &TypeKey::Int},
    {&ClassKey<TwEmMaterialSoundGenerator>, "ReloopDuration", &TypeKey::Int64},
    {&ClassKey<TwEmMaterialSoundGenerator>, "PrefetchTime", &TypeKey::UInt},
    {&ClassKey<TwEmMixerTrisk>, "DefaultControlValue", &TypeKey::Double},
    {&ClassKey<TwEmPluginAutomationGraph>, "ParameterIndex", &TypeKey::UInt},
    {&ClassKey<TwEmPreviewConfig>, "VeskExMaxPitch", &TypeKey::Float},
    {&ClassKey<TwEmPreviewConfig>, "OskelMaxRacks", &TypeKey::Int},
    {&ClassKey<TwEmDucko>, "HoldTime", &TypeKey::Short},
    {&ClassKey<TwEmDucko>, "DecrementTime", &TypeKey::Int},
    {&ClassKey<TwEmProjectV2>, "KeyCode", &TypeKey::UInt64},
    {&ClassKey<TwEmProjectV2>, "VersionSDKToExport", &TypeKey::UInt},
    {&ClassKey<TwEmProjectV2>, "ExportQskVersion", &TypeKey::UInt},
    {&ClassKey<TwEmProjectV2>, "LipSyncFrameRate", &TypeKey::Int},
};

class FieldValueTypeTest : public FullMetaFixture, public ::testing::WithParamInterface<ValueTypeCase> {};

TEST_P(FieldValueTypeTest, FieldHoldsItsDescribedValueType) {
    const ValueTypeCase& c = GetParam();
    const Reflection::Field& field = GetClassTypeInfo(c.classKey()).GetField(c.key);
    EXPECT_EQ(field.GetType(), c.valueKey()) << c.key << " is " << field.GetType().GetDebugName();
}

INSTANTIATE_TEST_SUITE_P(Fields, FieldValueTypeTest, ::testing::ValuesIn(kValueTypes),
                         [](const ::testing::TestParamInfo<ValueTypeCase>& info) {
                             return ClassNameOf(info.param.classKey()) + "_" + info.param.key;
                         });

// The size limit is an unsigned 32-bit count: limits above the signed range are kept and written.
TEST_F(FullMetaFixture, GlobalFolderSizeLimitTakesTheWholeUnsignedRange) {
    TwEmGlobalFolder folder;
    const Reflection::Field& limit = GetClassTypeInfo(TwEmGlobalFolder::StaticType()).GetField("QgnLimitSize");
    for (const char* text : {"2147483648", "4294967295"}) {
        ASSERT_TRUE(Pelago2Converter::Convert(&folder, limit, text)) << text;
        EXPECT_EQ(Pelago2Converter::ToString(&folder, limit), text);
        const std::string xml = WriteXml(&folder);
        EXPECT_NE(xml.find(std::string(" QgnLimitSize=\"") + text + "\""), std::string::npos) << xml;
    }
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
