#include "runtime/spatial/VyrPanning.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kEpsilon = 1.1920929e-7f;      // 2^-23
constexpr float kMinLength = 0.008726535f;     // sin of half a degree
constexpr float kMinWeight = 1.17549435e-38f;  // 2^-126
constexpr float kDegToRad = 0.017453294f;      // single-precision π / 180
constexpr float kHalfRoot = 0.70710677f;       // √½
constexpr int32_t kNoSpeaker = 3;

struct Vec {
    float x;
    float y;
    float z;
};

// The speaker positions of the two triangulations, by speaker id (ids without a speaker stay zero).
constexpr Vec kSmall[9] = {
    {-0.5f, 0.0f, 0.866025f}, {0.5f, 0.0f, 0.866025f}, {0.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 0.0f},       {-0.866025f, 0.0f, -0.5f}, {0.866025f, 0.0f, -0.5f},
    {-0.5f, 0.852869f, 0.150384f}, {0.5f, 0.852869f, 0.150384f}, {0.0f, 0.0f, -1.0f},
};
constexpr int32_t kSmallTriangles[8][3] = {{4, 6, 0}, {6, 0, 2}, {6, 2, 7}, {2, 1, 7},
                                           {1, 7, 5}, {7, 5, 8}, {7, 8, 6}, {8, 4, 6}};
constexpr int32_t kSmallPhantomBack = 8;

constexpr Vec kLarge[14] = {
    {-0.5f, 0.0f, 0.866025f},        {0.5f, 0.0f, 0.866025f},         {0.0f, 0.0f, 1.0f},
    {0.0f, 0.0f, 0.0f},              {-0.939693f, 0.0f, -0.342020f},  {0.939693f, 0.0f, -0.342020f},
    {-0.5f, 0.0f, -0.866025f},       {0.5f, 0.0f, -0.866025f},        {-0.5f, 0.612372f, 0.612372f},
    {0.5f, 0.612372f, 0.612372f},    {-0.5f, 0.612372f, -0.612372f},  {0.5f, 0.612372f, -0.612372f},
    {0.0f, 0.0f, -1.0f},             {0.0f, 1.0f, 0.0f},
};
constexpr int32_t kLargeTriangles[16][3] = {{6, 10, 4}, {10, 4, 8}, {4, 8, 0},    {8, 0, 2},
                                            {8, 2, 9},  {2, 1, 9},  {1, 9, 5},    {9, 5, 11},
                                            {5, 11, 7}, {7, 11, 12}, {11, 12, 10}, {12, 10, 6},
                                            {10, 8, 13}, {8, 9, 13}, {9, 11, 13}, {11, 10, 13}};
constexpr int32_t kLargePhantomBack = 12;
constexpr int32_t kZenith = 13;

template <size_t N, size_t V>
struct Triangulation {
    VyrPanningTriangle triangles[N];
    constexpr Triangulation(const int32_t (&ids)[N][3], const Vec (&vectors)[V]) : triangles{} {
        for (size_t t = 0; t < N; ++t) {
            for (int k = 0; k < 3; ++k) {
                const Vec& v = vectors[ids[t][k]];
                triangles[t].id[k] = ids[t][k];
                triangles[t].v[k][0] = v.x;
                triangles[t].v[k][1] = v.y;
                triangles[t].v[k][2] = v.z;
            }
        }
    }
};
constexpr Triangulation<8, 9> kSmallSet(kSmallTriangles, kSmall);
constexpr Triangulation<16, 14> kLargeSet(kLargeTriangles, kLarge);

float det3(const float a[3], const float b[3], const float c[3]) {
    return a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
}

// The two top speakers that a zenith share goes to, after the triangle's first speaker.
bool remainingTops(int32_t first, int32_t* a, int32_t* b) {
    switch (first) {
        case 8:
            *a = 11;
            *b = 10;
            return true;
        case 9:
            *a = 10;
            *b = 8;
            return true;
        case 10:
            *a = 9;
            *b = 11;
            return true;
        case 11:
            *a = 8;
            *b = 9;
            return true;
        default:
            return false;
    }
}

// Splits speaker `from` (at one of the first three places) into `left` there and `right` in place 3.
void split(int32_t* ids, float* gains, int32_t from, int32_t left, int32_t right) {
    for (int k = 0; k < 3; ++k) {
        if (ids[k] == from) {
            const float g = gains[k] * kHalfRoot;
            ids[k] = left;
            gains[k] = g;
            ids[3] = right;
            gains[3] = g;
            return;
        }
    }
}

struct LayoutSpeaker {
    float azimuth;  // degrees
    float elevation;
    float weight;
};

// The speaker tables of layout panning; index 1 and indexes past 10 use the four-speaker default.
constexpr LayoutSpeaker kLayout0[] = {{-30, 0, 0.2857f}, {30, 0, 0.2857f}};
constexpr LayoutSpeaker kLayout2[] = {{-30, 0, 0.1538f}, {30, 0, 0.1538f}, {0, 0, 0.1485f}, {-120, 0, 0.2419f},
                                      {120, 0, 0.2419f}};
constexpr LayoutSpeaker kLayout3[] = {{-30, 0, 0.1849f},  {30, 0, 0.1849f},  {-110, 0, 0.1604f},
                                      {110, 0, 0.1604f},  {-150, 0, 0.1517f}, {150, 0, 0.1517f}};
constexpr LayoutSpeaker kLayout4[] = {{-30, 0, 0.1375f},  {30, 0, 0.1375f},   {0, 0, 0.1367f},   {-110, 0, 0.1451f},
                                      {110, 0, 0.1451f},  {-150, 0, 0.1487f}, {150, 0, 0.1487f}};
constexpr LayoutSpeaker kLayout5[] = {{-30, 0, 0.145f},   {30, 0, 0.145f},         {-120, 0, 0.1824f},
                                      {120, 0, 0.1824f},  {-73.26f, 58.53f, 0.1314f}, {73.26f, 58.53f, 0.1314f}};
constexpr LayoutSpeaker kLayout6[] = {{-30, 0, 0.1141f},  {30, 0, 0.1141f},  {0, 0, 0.1107f},
                                      {-120, 0, 0.1671f}, {120, 0, 0.1671f}, {-73.26f, 58.53f, 0.1141f},
                                      {73.26f, 58.53f, 0.1141f}};
constexpr LayoutSpeaker kLayout7[] = {{-30, 0, 0.1063f},  {30, 0, 0.1063f},  {-110, 0, 0.0977f},
                                      {110, 0, 0.0977f},  {-150, 0, 0.0944f}, {150, 0, 0.0944f},
                                      {-39.23f, 37.76f, 0.0902f}, {39.23f, 37.76f, 0.0902f},
                                      {-140.77f, 37.76f, 0.0839f}, {140.77f, 37.76f, 0.0839f}};
constexpr LayoutSpeaker kLayout8[] = {{-30, 0, 0.0887f},  {30, 0, 0.0887f},  {0, 0, 0.0884f},   {-110, 0, 0.0918f},
                                      {110, 0, 0.0918f},  {-150, 0, 0.0932f}, {150, 0, 0.0932f},
                                      {-39.23f, 37.76f, 0.0788f}, {39.23f, 37.76f, 0.0788f},
                                      {-140.77f, 37.76f, 0.0813f}, {140.77f, 37.76f, 0.0813f}};
constexpr LayoutSpeaker kLayout9[] = {{-30, 0, 0.0746f},  {30, 0, 0.0746f},  {-110, 0, 0.0703f},
                                      {110, 0, 0.0703f},  {-150, 0, 0.0685f}, {150, 0, 0.0685f},
                                      {-39.23f, 37.76f, 0.0736f},   {39.23f, 37.76f, 0.0736f},
                                      {-140.77f, 37.76f, 0.0694f},  {140.77f, 37.76f, 0.0694f},
                                      {-39.23f, -37.76f, 0.0736f},  {39.23f, -37.76f, 0.0736f},
                                      {-140.77f, -37.76f, 0.0694f}, {140.77f, -37.76f, 0.0694f}};
constexpr LayoutSpeaker kLayout10[] = {{-30, 0, 0.0655f},  {30, 0, 0.0655f},  {0, 0, 0.0653f},   {-110, 0, 0.0672f},
                                       {110, 0, 0.0672f},  {-150, 0, 0.0679f}, {150, 0, 0.0679f},
                                       {-39.23f, 37.76f, 0.0658f},   {39.23f, 37.76f, 0.0658f},
                                       {-140.77f, 37.76f, 0.0675f},  {140.77f, 37.76f, 0.0675f},
                                       {-39.23f, -37.76f, 0.0658f},  {39.23f, -37.76f, 0.0658f},
                                       {-140.77f, -37.76f, 0.0675f}, {140.77f, -37.76f, 0.0675f}};
constexpr LayoutSpeaker kLayoutDefault[] = {{-30, 0, 0.2158f}, {30, 0, 0.2158f}, {-120, 0, 0.2752f},
                                            {120, 0, 0.2752f}};

struct LayoutTable {
    const LayoutSpeaker* speakers;
    int32_t count;
};

template <size_t N>
constexpr LayoutTable table(const LayoutSpeaker (&s)[N]) {
    return {s, static_cast<int32_t>(N)};
}

LayoutTable layoutTable(int32_t layout) {
    switch (layout) {
        case 0:
            return table(kLayout0);
        case 2:
            return table(kLayout2);
        case 3:
            return table(kLayout3);
        case 4:
            return table(kLayout4);
        case 5:
            return table(kLayout5);
        case 6:
            return table(kLayout6);
        case 7:
            return table(kLayout7);
        case 8:
            return table(kLayout8);
        case 9:
            return table(kLayout9);
        case 10:
            return table(kLayout10);
        default:
            return table(kLayoutDefault);
    }
}

}  // namespace

int32_t vyrPanning_FindTriplet(const VyrPanningTriangle* triangles, int32_t count, float x, float y, float z,
                               int32_t* ids, float* gains) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (!(length >= kMinLength) || count <= 0) {
        return 0;
    }
    if (length < 1.0f) {
        const float scale = 1.0f / length + kEpsilon;
        x *= scale;
        y *= scale;
        z *= scale;
    }
    const float d[3] = {x, y, z};
    float g[3] = {};
    for (int32_t t = 0; t < count; ++t) {
        const VyrPanningTriangle& tri = triangles[t];
        // d = g0 v0 + g1 v1 + g2 v2: Cramer's rule with the vectors as columns.
        const float det = det3(tri.v[0], tri.v[1], tri.v[2]);
        const float inv = det != 0.0f ? 1.0f / det : 0.0f;
        g[0] = det3(d, tri.v[1], tri.v[2]) * inv;
        g[1] = det3(tri.v[0], d, tri.v[2]) * inv;
        g[2] = det3(tri.v[0], tri.v[1], d) * inv;
        if ((g[0] >= -kEpsilon && g[1] >= -kEpsilon && g[2] >= -kEpsilon) || t == count - 1) {
            for (int k = 0; k < 3; ++k) {
                ids[k] = tri.id[k];
                gains[k] = g[k];
            }
            return 1;
        }
    }
    return 0;
}

int32_t vyrPanning_PanTriplet(int32_t layout, float x, float y, float z, int32_t* ids, float* gains) {
    if (layout < 0 || layout > 5) {
        return 0;
    }
    const bool has_bottoms = layout >= 4;
    bool mirrored = false;
    if (y < 0.0f) {
        if (has_bottoms) {
            y = -y;
            mirrored = true;
        } else {
            y = 0.0f;
        }
    }
    const bool small = layout <= 1;
    const int32_t found = small ? vyrPanning_FindTriplet(kSmallSet.triangles, 8, x, y, z, ids, gains)
                                : vyrPanning_FindTriplet(kLargeSet.triangles, 16, x, y, z, ids, gains);
    if (found == 0) {
        return 0;
    }
    ids[3] = kNoSpeaker;
    gains[3] = 0.0f;
    bool fourth = false;
    if (ids[2] == kZenith) {
        const float half = gains[2] * 0.5f;
        if (!remainingTops(ids[0], &ids[2], &ids[3])) {
            return 0;
        }
        gains[0] += half;
        gains[1] += half;
        gains[2] = half;
        gains[3] = half;
        fourth = true;
    }
    const int32_t phantom = small ? kSmallPhantomBack : kLargePhantomBack;
    const int32_t back_left = small ? 4 : 6;
    for (int k = 0; k < 3 && !fourth; ++k) {
        if (ids[k] == phantom) {
            split(ids, gains, phantom, back_left, back_left + 1);
            fourth = true;
        }
    }
    const bool centre_split = layout == 0 || layout == 2 || layout == 4;
    for (int k = 0; k < 3 && !fourth && centre_split; ++k) {
        if (ids[k] == 2) {
            split(ids, gains, 2, 0, 1);
            fourth = true;
        }
    }
    if (mirrored) {
        for (int k = 0; k < 4; ++k) {
            if (ids[k] >= 8 && ids[k] <= 11) {
                ids[k] += 4;
            }
        }
    }
    if (fourth) {
        for (int k = 1; k < 4; ++k) {
            for (int j = 0; j < k; ++j) {
                if (ids[k] != kNoSpeaker && ids[j] == ids[k]) {
                    gains[j] += gains[k];
                    ids[k] = kNoSpeaker;
                    gains[k] = 0.0f;
                    break;
                }
            }
        }
    }
    float power = 0.0f;
    for (int k = 0; k < 4; ++k) {
        power += gains[k] * gains[k];
    }
    if (!(power > 0.0f)) {
        return 0;
    }
    const float norm = 1.0f / std::sqrt(power);
    for (int k = 0; k < 4; ++k) {
        gains[k] *= norm;
    }
    return 1;
}

int32_t vyrPanning_GetLayoutChannels(int32_t layout) {
    const LayoutTable t = layoutTable(layout);
    return t.count % 2 != 0 ? t.count + 1 : t.count + 2;
}

int32_t vyrPanning_PanLayout(int32_t layout, float azimuth, float elevation, float* gains) {
    const LayoutTable t = layoutTable(layout);
    float e[16] = {};
    float total = 0.0f;
    const float sin_el = std::sin(elevation);
    const float cos_el = std::cos(elevation);
    for (int32_t i = 0; i < t.count; ++i) {
        const LayoutSpeaker& s = t.speakers[i];
        const float a = s.azimuth * kDegToRad;
        const float el = s.elevation * kDegToRad;
        const float c = 1.0f + std::sin(el) * sin_el + std::cos(a - azimuth) * std::cos(el) * cos_el;
        e[i] = c >= kMinWeight ? (c * s.weight) * (c * s.weight) : 0.0f;
        total += e[i];
    }
    if (!(total >= kMinWeight)) {
        return 0;
    }
    // Tables with a centre (an odd count) keep it in place 2 and leave place 3 for the LFE; the others
    // leave both places 2 and 3 empty.
    const int32_t gap_at = t.count % 2 != 0 ? 3 : 2;
    const int32_t gap = t.count % 2 != 0 ? 1 : 2;
    const int32_t channels = t.count + gap;
    for (int32_t place = 0; place < channels; ++place) {
        int32_t source = place;
        if (place >= gap_at) {
            source = place - gap;
            if (source < gap_at) {
                gains[place] = 0.0f;
                continue;
            }
        }
        gains[place] = std::sqrt(e[source] / total);
    }
    return 1;
}
