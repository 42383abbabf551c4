// Poles and seams of the base surface of a parameter curve: pole areas and seam
// margins, the classification of (u, v) against them, the common seam side of
// a set of passing points, and the conversion of 3D points to (u, v).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/uv_PassPoint.h"

// "First" and "last" knot mean the ends of a knot vector; every failure pushes
// (own name, status, message) and returns the status.

/// Pole conditions (0 none, 1 the boundary at the first knot collapses, 2 at
/// the last, 3 both) and the ranges outside the pole areas, whose depth is the
/// parameter along which the boundary curves run poleTol. Status: 0; 1 null
/// argument; 2 poleTol below the coincident tolerance; 3 to 6 a weight below
/// the underflow tolerance on the u-first, u-last, v-first, v-last boundary;
/// 11 poles in u and v; 12, 13, 21, 22 nfEdgeCv; 14, 15, 18, 19, 23, 24, 27,
/// 28 ap_dist2t; 16, 17, 25, 26 nwRevNbs; 20, 29 empty range in u, v.
int uvArctic(NF_SURFACE* surface, double poleTol, int32_t* uPole, int32_t* vPole, double uRange[2],
             double vRange[2]);

/// *offset := the parameter run from the curve's start after which its chord
/// sum (40 steps per span) reaches dist. Status: 0; 1, 2 nwCvVect (null
/// arguments give 1); 3 the whole curve is shorter.
int ap_dist2t(const NW_CURVE* curve, double dist, double* offset);

/// *flag := 0; 1, 2 in the pole area at the u start, end (limits count as
/// inside the area); 3, 4 at the v start, end. Status: 0; 1, 2 a condition
/// outside 0..3; 3 both; 4, 5 a direction without pole whose value is outside its range.
int uvByPole(double u, double v, int32_t uPole, int32_t vPole, const double uRange[2],
             const double vRange[2], int32_t* flag);

/// *flag := 0 inside; 1, 2 strictly below, above the u seam range; 3, 4 in v
/// (v wins). Status: 0; 1, 2 a seam flag outside 0..1; 4, 5 a direction without
/// seam whose value is outside its range.
int uvBySeam(double u, double v, int32_t uSeam, int32_t vSeam, const double uRange[2],
             const double vRange[2], int32_t* flag);

/// Puts the points of the table that lie beyond a seam margin on one side of
/// the seam. *summary: 0 nothing; 11, 12 u side start, end; 13 every point
/// beyond a margin (nothing moved); 14 the points cross the seam (nothing
/// moved); 21 to 24 the same for v. *poleRecheck := 1 when a point moved in a
/// direction with a pole. Status: 0; 1 null table; 2 a seam flag outside 0..4;
/// 3 points beyond both u sides or both v sides; 4, 8 uvCkSeam; 5, 9 uvBySeam;
/// 7, 11 a third side; 6, 10, 12, 13 internal error.
int uvAdjSem(UvPassPointTable* table, int32_t* summary, int32_t* poleRecheck);

/// Of (u, v) and its copy across the seam (flag 1: u := last u knot, 2: first;
/// 3, 4 the same in v), the one from which the curve point at t projects
/// closer. Status: 0; 1 no curve; 2 no surface (or outputs); 3 flag outside
/// 1..4; 4 the curve point; 5, 6 no usable projection.
int uvTuvTry(double t, const NW_CURVE* curve, NF_SURFACE* surface, double u, double v, int32_t seamFlag,
             double* outU, double* outV);

/// A bounded line: base + p · direction for p in [start, end].
struct UvLine {
  double base[3];
  double direction[3];
  double start;
  double end;
};

/// Closest points of two lines and their fractions along the segments (0 at
/// the start, 1 at the end); outputs zeroed first, each may be null.
/// Status: 0; -1 parallel (nothing pushed); 1, 2 segment shorter than the
/// underflow tolerance; 3 zero divisor; 4 null line.
int uvLLCros(const UvLine* line1, const UvLine* line2, double point1[3], double point2[3],
             double* fraction1, double* fraction2, double* dist);

/// Surface parameters of the curve point at t: contFlag 1 continues from the
/// given (*u, *v), 0 searches the whole surface. Status: 0; -1 usable but not
/// fully converged; 1 no curve; 2 no surface (or outputs); 21 contFlag not 0
/// or 1; 3 the curve point; else the status of st_ProjectPnt.
int uvCnvtUV(int32_t contFlag, double t, const NW_CURVE* curve, NF_SURFACE* surface, double* u, double* v,
             double* dist);
/// The same for a 3D point. Status: 0; -1; 1 no point; 2 no surface (or
/// outputs); 21 contFlag; else the status of st_ProjectPnt.
int uvCnvtUV(int32_t contFlag, const double point[3], NF_SURFACE* surface, double* u, double* v, double* dist);

/// The projection behind uvCnvtUV (reported as "uvCnvtUV:st_ProjectPnt").
/// Status: 0; -1; 1 no surface; 2 contFlag; 3 uvSrchIniPnt2; 4 more than two
/// candidates; 5, 6 nfSfPrp1 from the first, second candidate; 7 nfSfPrp1 from (*u, *v).
int st_ProjectPnt(int32_t contFlag, const double point[3], NF_SURFACE* surface, double* u, double* v,
                  double* dist);
