// Accuracy check of a parameter curve: every segment between two passing
// points is sampled and the 3D curve compared with the UV curve's image on
// the surface; failing segments are marked for refinement.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"
#include "geometry_core/uv_PassPoint.h"

/// Tests the segments of the fit table F not yet verified in the sampled
/// table P and marks P: insertMark 1 verified, useCount 2 (with insertMark 0)
/// on the first point of a failing segment. *failures, *discrepancy (0; 1
/// some, 2 all failing segments have image lengths out of proportion) and
/// *maxGap (largest projection distance of the 3D samples) are written.
/// Status: 0; 1 to 4 a null input; 11 to 15 a step; 21, 22 distinct knots;
/// 31 the length comparison; 40 tables that do not match; 100 discrepancies
/// dominate a long curve (sampleFlag 0).
int uvChkApx(const NW_CURVE* curve, NF_SURFACE* surface, UvPassPointTable* P, const UvPassPointTable* F,
             const NW_CURVE* uvCurve, double tolerance, int32_t sampleFlag, int32_t storedNextFlag, int32_t nextFlag,
             int32_t stopAtFirst, int32_t tightRatio, int32_t looseRatio, int32_t* failures, int32_t* discrepancy,
             double* maxGap);

/// *index := i with values[i] <= value < values[i+1] (the last interval for
/// the last value); a value outside by less than the underflow tolerance
/// counts as the end. Status: 0; 1 null argument; 2 outside.
int ap_GetIs(double value, int32_t n, const double* values, int32_t* index);

/// The nearest image point S(uv(τ)) of the UV curve to point, searched from τ0
/// within step. Status: 0; −1 the UV curve leaves the surface (silent); 1, 2
/// null outputs; 11 to 15 a step of the search.
int uvCkPtOnUv(const double point[3], const NF_SURFACE* surface, const NW_CURVE* uvCurve, double tau0, double step,
               double tolerance, double foot[3], double* dist);
