#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_framework/reflection/ClassRegistry.h"
#include "object_framework/values/Pelago2Converter.h"
#include "object_model/classes/base/ITwEmTimelineParam.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/fields/interfaces/TimelineParamFields.h"
#include "object_model/registration/ClassMetaBuilder.h"
#include "object_model/registration/tests/MetaFixture.h"

using namespace Vyrco::Pelago;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {
namespace {

// The interface record as its registration builds it with the timeline rows.
class TimelineParamFieldsTest : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        auto meta = BeginInterfaceMeta<ITwEmTimelineParam>(MetaContext::ForClass("ITwEmTimelineParam"));
        AddITwEmTimelineParamFields(meta);
        meta.Register();
    }
    const ClassTypeInfo& Info() const { return GetClassTypeInfo(ITwEmTimelineParam::StaticType()); }
};

TEST_F(TimelineParamFieldsTest, ThreeStoredFieldsOmittedAtTheirDefaultsWithoutAttributes) {
    const ClassTypeInfo& info = Info();
    EXPECT_TRUE(info.IsInterface());
    EXPECT_TRUE(info.GetBases().empty());
    EXPECT_EQ(info.GetOwn().GetFieldCount(), 3u);
    for (const char* key : {"IsExpandSubTrack", "EnableSubTrack", "Height"}) {
        SCOPED_TRACE(key);
        const Reflection::Field* field = info.GetOwn().FindOwnField(key);
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(field->IsPersistent());
        EXPECT_TRUE(field->IsOmitIfDefault());
        EXPECT_TRUE(field->HasSetter());
        EXPECT_TRUE(field->GetAttributes().empty());
    }
    EXPECT_EQ(info.GetField("Height").GetType(), TypeKey::Int());
    EXPECT_EQ(info.GetField("EnableSubTrack").GetType(), TypeKey::Bool());
}

TEST_F(TimelineParamFieldsTest, FieldsReadAndWriteTheInterfacePartOfACueSynthObject) {
    std::unique_ptr<TwEmCueSynthCue> cue(static_cast<TwEmCueSynthCue*>(TwEmCueSynthCue::Create()));
    const ClassTypeInfo& info = Info();
    const struct {
        const char* key;
        const char* fresh;
        const char* changed;
    } rows[] = {
        {"Height", "-1", "48"}, {"IsExpandSubTrack", "False", "True"}, {"EnableSubTrack", "False", "True"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const Reflection::Field& field = info.GetField(row.key);
        EXPECT_EQ(Pelago2Converter::ToString(cue.get(), field), row.fresh);
        ASSERT_TRUE(Pelago2Converter::Convert(cue.get(), field, row.changed));
        EXPECT_EQ(Pelago2Converter::ToString(cue.get(), field), row.changed);
    }
    const ITwEmTimelineParam& part = *cue;
    EXPECT_EQ(part.GetHeight(), 48);
    EXPECT_TRUE(part.GetIsExpandSubTrack());
    EXPECT_TRUE(part.GetEnableSubTrack());
}

}  // namespace
}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
