#include "runtime/base/VyrCurve.h"

#include "runtime/base/tests/ErrorCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Curve : public CapturingTest {};

TEST_F(Curve, BasicCurvesAtKnownPoints) {
    struct Case {
        int32_t type;
        float x;
        float want;
    } cases[] = {
        {0, 0.3f, 0.3f},      {1, 0.5f, 0.25f}, {1, 0.3f, 0.09f},   {2, 0.5f, 0.75f},   {2, 0.3f, 0.51f},
        {3, 0.25f, 0.15625f}, {3, 0.5f, 0.5f},  {4, 0.25f, 0.375f}, {4, 0.75f, 0.625f}, {4, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(vyrCurve_Calculate(c.type, c.x), c.want, 1e-6f) << "type " << c.type << " x " << c.x;
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(Curve, EndpointsAndMidpointsForEveryStrength) {
    for (int32_t type = 0; type <= 4; ++type) {
        for (float s = 0.0f; s <= 2.0f; s += 0.125f) {
            EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, 0.0f, s), 0.0f, 1e-6f) << type << " s " << s;
            EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, 1.0f, s), 1.0f, 1e-6f) << type << " s " << s;
            if (type >= 3) {
                EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, 0.5f, s), 0.5f, 1e-6f) << type << " s " << s;
            }
        }
    }
    EXPECT_TRUE(ErrorCapture::Take().empty());
}

TEST_F(Curve, StrengthOneIsTheBasicCurveAndZeroIsLinear) {
    for (int32_t type = 0; type <= 4; ++type) {
        for (float x = 0.0f; x <= 1.0f; x += 1.0f / 64) {
            EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, x, 1.0f), vyrCurve_Calculate(type, x), 1e-6f)
                << type << " x " << x;
            EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, x, 0.0f), x, 1e-6f) << type << " x " << x;
        }
    }
}

TEST_F(Curve, StrongerCurvesBendFurtherAndStayContinuousAcrossStrengthOne) {
    // At x = 0.25 the accelerating curve drops and the decelerating one rises as s grows.
    float previous_acc = 1.0f, previous_dec = 0.0f;
    for (float s = 0.0f; s <= 2.0f; s += 0.25f) {
        const float acc = vyrCurve_CalculateWithStrength(1, 0.25f, s);
        const float dec = vyrCurve_CalculateWithStrength(2, 0.25f, s);
        EXPECT_LT(acc, previous_acc + 1e-7f) << s;
        EXPECT_GT(dec, previous_dec - 1e-7f) << s;
        previous_acc = acc;
        previous_dec = dec;
    }
    for (int32_t type = 1; type <= 4; ++type) {
        for (float x : {0.1f, 0.4f, 0.6f, 0.9f}) {
            EXPECT_NEAR(vyrCurve_CalculateWithStrength(type, x, 1.0001f),
                        vyrCurve_CalculateWithStrength(type, x, 1.0f), 1e-3f)
                << type << " x " << x;
        }
    }
    // Known strong values: type 1 at s = 2 is x^4, type 2 at s = 2 is d(2 - d) with d = x(2 - x).
    EXPECT_NEAR(vyrCurve_CalculateWithStrength(1, 0.5f, 2.0f), 0.0625f, 1e-6f);
    EXPECT_NEAR(vyrCurve_CalculateWithStrength(2, 0.5f, 2.0f), 0.75f * 1.25f, 1e-6f);
}

TEST_F(Curve, OutOfRangeArgumentsAreReportedAndClamped) {
    EXPECT_EQ(vyrCurve_Calculate(1, 1.5f), 1.0f);
    EXPECT_EQ(vyrCurve_Calculate(1, -0.5f), 0.0f);
    EXPECT_EQ(vyrCurve_Calculate(9, 0.25f), 0.25f);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2015122168", "E2015122167", "E2015122166"}));

    EXPECT_EQ(vyrCurve_CalculateWithStrength(1, 2.0f, 1.0f), 1.0f);
    EXPECT_EQ(vyrCurve_CalculateWithStrength(1, -1.0f, 1.0f), 0.0f);
    EXPECT_NEAR(vyrCurve_CalculateWithStrength(1, 0.5f, -3.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(vyrCurve_CalculateWithStrength(1, 0.5f, 5.0f), 0.0625f, 1e-6f);
    EXPECT_EQ(vyrCurve_CalculateWithStrength(7, 0.25f, 1.0f), 0.25f);
    EXPECT_EQ(ErrorCapture::Take(), (std::vector<std::string>{"E2014010968", "E2014010967", "E2014010977",
                                                              "E2014010978", "E2014010966"}));
    EXPECT_EQ(vyrErr_GetNumErrors(VYRERR_LEVEL_ERROR), 8u);
}

}  // namespace
