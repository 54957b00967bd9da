#pragma once

#include "object_model/fields/tests/FieldMetaFixture.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing {

// Registers the cue-side class descriptions (cue synth, cue folders, cue-sheet folders, cue sheet,
// action track), then an empty record for each base they list whose own description is not registered
// yet, so that their class views resolve. The empty records are skipped for bases already registered.
void RegisterCueFieldMetas();

// FieldMetaFixture (the base object and its folders, bus maps, interfaces) plus the cue-side classes.
class CueFieldMetaFixture : public FieldMetaFixture {
protected:
    void SetUp() override {
        FieldMetaFixture::SetUp();
        RegisterCueFieldMetas();
    }
};

// The same with the context-marking translator installed before registration.
class TranslatedCueFieldMetaFixture : public TranslatedFieldMetaFixture {
protected:
    void SetUp() override {
        TranslatedFieldMetaFixture::SetUp();
        RegisterCueFieldMetas();
    }
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects::Testing
