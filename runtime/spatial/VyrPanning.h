// Speaker panning: two panning laws that place a mono signal on a loudspeaker layout, both giving
// power-normalised gains. Triplet panning finds the triangle of three speakers that holds a direction
// (vector-base amplitude panning over fixed triangulations, with phantom speakers spread onto real
// ones); layout panning weighs every speaker of a layout by how close it is to an azimuth and an
// elevation. Speaker ids follow the renderer's channel order (0 L, 1 R, 2 C, 3 = no speaker, then the
// surrounds, tops 8 to 11 and bottoms 12 to 15 of the larger layouts). Pure functions: any thread, no
// allocation, usable per voice in the server frame.
#pragma once

#include <cstdint>

/// One triangle of a triangulation: three speaker ids and their unit vectors (x right, y up, z front).
struct VyrPanningTriangle {
    int32_t id[3];
    float v[3][3];
};

/// Finds the first triangle of the list whose three gains for direction (x, y, z) are all ≥ −2^-23
/// (Cramer's rule over the speaker vectors), else takes the last triangle's gains. A direction shorter
/// than 0.008726535 fails (0); a shorter-than-unit one is scaled up first. 1 on success.
int32_t vyrPanning_FindTriplet(const VyrPanningTriangle* triangles, int32_t count, float x, float y, float z,
                               int32_t* ids, float* gains);

/// Pans a direction on layout 0 to 5 (0 and 1: the 5.1.2 ring, small triangulation; 2 to 5: 7.1.4 and
/// 7.1.4.4, large triangulation; even layouts have no centre speaker). Fills up to four speaker ids and
/// gains (unused places: speaker 3 with gain 0), power-normalised. 0 when no gains can be formed.
int32_t vyrPanning_PanTriplet(int32_t layout, float x, float y, float z, int32_t* ids, float* gains);

/// Pans an azimuth and an elevation (radians, azimuth positive to the right) over layout table 0, 2 to
/// 10 or the four-speaker default, writing the gains in channel order (centre in place 2, place 3 the
/// low-frequency channel, 0). Up to 16 gains are written. 0 when every weight vanishes.
int32_t vyrPanning_PanLayout(int32_t layout, float azimuth, float elevation, float* gains);

/// Number of gains vyrPanning_PanLayout writes for a layout (its channel count).
int32_t vyrPanning_GetLayoutChannels(int32_t layout);
