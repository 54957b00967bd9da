// Test helper: a parameter layer with its own global block pool and records made in owned memory.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"
#include "runtime/config/VyrVeskExParameter.h"

class ParameterTest : public CapturingTest {
protected:
    void SetUp() override {
        CapturingTest::SetUp();
        UseBlocks(64);
    }
    void TearDown() override {
        for (VyrVeskExParameter* r : records_) {
            vyrVeskExParameter_Destroy(r);
        }
        records_.clear();
        vyrVeskExParameter_FinalizeLibrary();
        CapturingTest::TearDown();
    }
    /// Rebuilds the library with `blocks` parameter blocks (records made before are forgotten).
    void UseBlocks(int32_t blocks) {
        records_.clear();
        library_.assign(static_cast<size_t>(vyrVeskExParameter_CalculateWorkSizeForLibrary(blocks)), 0);
        vyrVeskExParameter_InitializeLibrary(blocks, library_.data(), static_cast<int32_t>(library_.size()));
    }
    VyrVeskExParameter* Make(int32_t kind = VYRVESKEX_PARAMETER_KIND_PLAYBACK, uint8_t trisks = 8, uint8_t cats = 4,
                             uint8_t sends = 8) {
        const VyrVeskExParameterSettings settings = {trisks, cats, sends, kind};
        const int32_t size = vyrVeskExParameter_CalculateBlockSize(trisks, cats, sends);
        memory_.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(size)));
        VyrVeskExParameter* r = vyrVeskExParameter_Create(&settings, memory_.back().get(), size);
        records_.push_back(r);
        return r;
    }
    static float F(VyrVeskExParameter* r, int32_t id) { return vyrVeskExParameter_ReadFloat(r, id, nullptr); }
    static bool IsUnset(VyrVeskExParameter* r, int32_t id) {
        return vyrVeskExParameter_GetValue(r, id) == kVyrVeskExParameterUnset;
    }

    std::vector<uint8_t> library_;
    std::vector<std::unique_ptr<uint8_t[]>> memory_;
    std::vector<VyrVeskExParameter*> records_;
};
