#include "runtime/cue/VyrVeskResampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/base/tests/ErrorCapture.h"

namespace {

class ResamplerTest : public CapturingTest {
protected:
    VyrVeskResampler* make(int32_t channels) {
        work_.assign(static_cast<size_t>(vyrVeskResampler_CalculateWorkSize(channels)), 0xFF);
        return vyrVeskResampler_Create(channels, work_.data(), static_cast<int32_t>(work_.size()));
    }
    std::vector<uint8_t> work_;
};

TEST_F(ResamplerTest, StepsAndFactorsOfTypicalRates) {
    VyrVeskResampler* r = make(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(vyrVeskResampler_CalculateWorkSize(2), 88);
    struct Case {
        int32_t in;
        int32_t out;
        int32_t step;
        int32_t factor;
    };
    for (const Case& c : {Case{48000, 48000, 4096, 0}, Case{96000, 8000, 32768, 0}, Case{44100, 48000, 3763, 1},
                          Case{0, 0, 4096, 0}, Case{24000, 48000, 2048, 2}, Case{48000, 44100, 4458, 0}}) {
        vyrVeskResampler_SetSamplingRates(r, c.in, c.out);
        EXPECT_EQ(vyrVeskResampler_GetStep(r), c.step) << c.in << "->" << c.out;
        EXPECT_EQ(vyrVeskResampler_GetFactor(r), c.factor) << c.in << "->" << c.out;
        EXPECT_EQ(vyrVeskResampler_IsActive(r), c.step != 4096 ? 1 : 0);
    }
    vyrVeskResampler_SetSamplingRates(nullptr, 1, 1);
    EXPECT_EQ(ErrorCapture::Take(), std::vector<std::string>{"E20231204395:Invalid parameter."});
}

TEST_F(ResamplerTest, UnityPassesSamplesThrough) {
    VyrVeskResampler* r = make(1);
    vyrVeskResampler_SetSamplingRates(r, 48000, 48000);
    const float in[] = {1, 2, 3, 4};
    const float* inputs[1] = {in};
    float out[4] = {};
    float* outputs[1] = {out};
    int32_t channels = 0;
    int32_t n = 4;
    vyrVeskResampler_Process(r, 1, 4, inputs, &channels, &n, outputs);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(vyrVeskResampler_CalculateNumInputSamples(r, 256), 256);
}

TEST_F(ResamplerTest, ShortBlockShiftsTheHistory) {
    VyrVeskResampler* r = make(1);
    vyrVeskResampler_SetSamplingRates(r, 48000, 24000);  // step 8192
    const float first[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const float* inputs[1] = {first};
    float out[16];
    float* outputs[1] = {out};
    int32_t channels = 0;
    int32_t n = 16;
    vyrVeskResampler_Process(r, 1, 8, inputs, &channels, &n, outputs);
    EXPECT_EQ(n, 4);  // (8 × 4096 - 0) / 8192
    EXPECT_EQ(std::vector<float>(out, out + 4), (std::vector<float>{1, 3, 5, 7}));
    const float second[3] = {9, 10, 11};
    inputs[0] = second;
    n = 16;
    vyrVeskResampler_Process(r, 1, 3, inputs, &channels, &n, outputs);
    const float* h = vyrVeskResampler_GetHistory(r, 0);
    EXPECT_EQ(std::vector<float>(h, h + 8), (std::vector<float>{4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(h[8], 9.0f);
}

TEST_F(ResamplerTest, RequestBeyondTheProducibleCountIsCut) {
    VyrVeskResampler* r = make(2);
    vyrVeskResampler_SetSamplingRates(r, 44100, 48000);
    std::vector<float> a(441);
    std::vector<float> b(441);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = static_cast<float>(i);
        b[i] = -static_cast<float>(i);
    }
    const float* inputs[2] = {a.data(), b.data()};
    std::vector<float> oa(1000);
    std::vector<float> ob(1000);
    float* outputs[2] = {oa.data(), ob.data()};
    int32_t channels = 0;
    int32_t n = 1000;
    vyrVeskResampler_Process(r, 2, 441, inputs, &channels, &n, outputs);
    EXPECT_EQ(n, (441 * 4096) / 3763 - 1);
    EXPECT_EQ(channels, 2);
    // A ramp stays a ramp: output k lies at input position k × 3763 / 4096.
    for (int32_t k = 0; k < n; ++k) {
        const float expected = static_cast<float>(k * 3763 >> 12) + static_cast<float>((k * 3763) & 4095) / 4096.0f;
        ASSERT_FLOAT_EQ(oa[k], expected) << k;
        ASSERT_FLOAT_EQ(ob[k], -expected) << k;
    }
}

TEST_F(ResamplerTest, BlocksJoinWithoutASeamAndNeverReadPastTheirInput) {
    // A sine cut into blocks sized by CalculateNumInputSamples matches one long conversion.
    VyrVeskResampler* whole = make(1);
    std::vector<uint8_t> second_work(static_cast<size_t>(vyrVeskResampler_CalculateWorkSize(1)));
    VyrVeskResampler* parts =
        vyrVeskResampler_Create(1, second_work.data(), static_cast<int32_t>(second_work.size()));
    vyrVeskResampler_SetSamplingRates(whole, 32000, 48000);
    vyrVeskResampler_SetSamplingRates(parts, 32000, 48000);
    std::vector<float> source(4000);
    for (size_t i = 0; i < source.size(); ++i) {
        source[i] = std::sin(0.01f * static_cast<float>(i));
    }
    std::vector<float> reference(6000);
    {
        const float* in[1] = {source.data()};
        float* out[1] = {reference.data()};
        int32_t ch = 0;
        int32_t n = 6000;
        vyrVeskResampler_Process(whole, 1, 4000, in, &ch, &n, out);
        reference.resize(static_cast<size_t>(n));
    }
    std::vector<float> joined;
    size_t pos = 0;
    while (joined.size() + 256 <= reference.size()) {
        const int32_t need = vyrVeskResampler_CalculateNumInputSamples(parts, 256);
        if (pos + static_cast<size_t>(need) > source.size()) {
            break;
        }
        // An exact-size copy of the block: a read past it would be caught by the sanitizer.
        std::vector<float> block(source.begin() + static_cast<ptrdiff_t>(pos),
                                 source.begin() + static_cast<ptrdiff_t>(pos) + need);
        const float* in[1] = {block.data()};
        std::vector<float> out(256);
        float* outs[1] = {out.data()};
        int32_t ch = 0;
        int32_t n = 256;
        vyrVeskResampler_Process(parts, 1, need, in, &ch, &n, outs);
        ASSERT_EQ(n, 256) << "a block sized by CalculateNumInputSamples gives the requested count";
        joined.insert(joined.end(), out.begin(), out.end());
        pos += static_cast<size_t>(need);
    }
    ASSERT_GT(joined.size(), 4000u);
    for (size_t k = 0; k < joined.size(); ++k) {
        ASSERT_NEAR(joined[k], reference[k], 1e-6f) << k;
    }
}

TEST_F(ResamplerTest, LastOutputOnTheLastInputSampleReadsNothingBeyond) {
    VyrVeskResampler* r = make(1);
    vyrVeskResampler_SetSamplingRates(r, 96000, 48000);  // step 8192: outputs at inputs 0, 2, 4, ...
    std::vector<float> in = {1, 2, 3, 4, 5};           // the third output lands on x[4], the last one
    const float* inputs[1] = {in.data()};
    float out[8] = {};
    float* outputs[1] = {out};
    int32_t ch = 0;
    int32_t n = 8;
    vyrVeskResampler_Process(r, 1, 5, inputs, &ch, &n, outputs);
    ASSERT_EQ(n, 2);  // (5 × 4096) / 8192
    const std::vector<float> exact(in.begin(), in.begin() + 4);
    vyrVeskResampler_Reset(r);
    const float* exact_in[1] = {exact.data()};
    n = 8;
    vyrVeskResampler_Process(r, 1, 4, exact_in, &ch, &n, outputs);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(out[1], 3.0f);
    // 1:1 with the rates set the other way round still walks the whole block without reading past it.
    vyrVeskResampler_SetSamplingRates(r, 8000, 8000);
    n = 4;
    vyrVeskResampler_Process(r, 1, 4, exact_in, &ch, &n, outputs);
    EXPECT_EQ(n, 4);
    EXPECT_EQ(out[3], 4.0f);
}

}  // namespace
