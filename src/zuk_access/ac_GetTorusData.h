// Accessors of the torus form of a surface record: frame, radii, angles, and
// whether a self-intersecting torus uses its lemon part.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"

// Status of each: 0; 1 null form; 2 null output ("NULL pointer").

int ac_GetTorusOrigin(const NF_TORUS* pzTorus, double adValue[3]);
int ac_GetTorusVecU(const NF_TORUS* pzTorus, double adValue[3]);
int ac_GetTorusVecV(const NF_TORUS* pzTorus, double adValue[3]);
/// The axis.
int ac_GetTorusVecN(const NF_TORUS* pzTorus, double adValue[3]);
int ac_GetTorusMajorRadius(const NF_TORUS* pzTorus, double* pdValue);
int ac_GetTorusMinorRadius(const NF_TORUS* pzTorus, double* pdValue);
/// The start and end of the revolution; 2 when either output is null.
int ac_GetTorusApexAngle(const NF_TORUS* pzTorus, double* pdFirst, double* pdSecond);
/// The tube angles; 2 when either output is null.
int ac_GetTorusAngleTopBot(const NF_TORUS* pzTorus, double* pdTop, double* pdBottom);
/// *piClass := 0 ring torus, 1 lemon, 2 other self-intersecting torus (a full
/// tube circle included), in the run's calculation tolerances.
/// Status: 0; 1; 2; else the failing callee's code.
int ac_TorusIsLemon(const NF_TORUS* pzTorus, int32_t* piClass);
