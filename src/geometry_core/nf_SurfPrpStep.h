// The step of the local point-on-surface projection: where the next (u, v) is
// proposed from the current point data (Newton, Gauss-Newton or pole steps).
#pragma once

#include <cstdint>

#include "geometry_core/nf_Surface.h"

/// One parameter point of the projection iteration of P.
struct NfPrpPointData {
  double u, v;
  double S[3];
  double d[3];  // P - S
  double Su[3], Sv[3];
  double Suu[3], Svv[3], Suv[3];
  double dist;  // |d|
};

// Degeneracy class: 1 both tangents usable, 2 Su short, 3 Sv short, 4 both,
// short meaning below twice the coincident tolerance. Step method: 1 first
// derivatives, 2 second derivatives, 3 parallel tangents, -1 none (class not 1).
// Failures push (own name, code, message) and return the code.

/// Class and method at a point. The boundary flag is read by the old variant
/// only. Status: 0; 1 null output ("NULL Input").
int st_DecideEvaluateStep(int32_t boundaryFlag, const double Su[3], const double Sv[3],
                          const double Suu[3], const double Svv[3], const double Suv[3],
                          int32_t* cls, int32_t* method);

/// Newton step on |P - S|²/2. Status: 0; 1 null argument; 2 class not 1..3;
/// 3 parallel tangents.
int st_EvaluateStepBySecondDeriv(int32_t cls, const double d[3], const double Su[3],
                                 const double Sv[3], const double Suu[3], const double Svv[3],
                                 const double Suv[3], double* du, double* dv);

/// Gauss-Newton step. Status: 0; 1 null argument; 2 class not 1..3; 3 parallel
/// tangents; 4, 5, 6 a tangent the class needs is below the underflow tolerance.
int st_EvaluateStepByFirstDeriv(int32_t cls, const double d[3], const double Su[3],
                                const double Sv[3], double* du, double* dv);

/// Cuts a component above 0.25 to 0.25 where the chord it spans turns more than
/// 60° from its tangent. Status: 0; 1 null argument; the code of nfGtPtVc.
int st_CheckExcessiveMoveByFirstDeriv(const NF_SURFACE* surface, const NfPrpPointData* pd,
                                      double* du, double* dv);

/// Next (u, v) next to a pole from projections onto two iso curves.
/// Status: 0; 1 null argument; 2 class not 2..4; 3, 5 iso curve; 4, 6 nwCvPrp0;
/// 11 nwCvDegn.
int st_CalculateNextUVAroundPole(const NF_SURFACE* surface, const double P[3],
                                 const NfPrpPointData* pd, int32_t cls, double* u, double* v);

/// The next proposal (u', v'). G = (d·Su, d·Sv) and the direction D are both
/// given or both null. A positive damping counter shortens the step to 0.7 and
/// is lowered. Status: 0; 1 null input; 2 st_DecideEvaluateStep; 3, 5, 6, 8 the
/// first-derivative step; 4 the Newton step; 7 parallel tangents; 9 the
/// excessive-move check; 11 the pole step.
int st_CalculateNextUV(const NF_SURFACE* surface, const double P[3], const NfPrpPointData* pd,
                       int32_t boundaryFlag, const double G[2], const double D[3],
                       int32_t* damping, double* u, double* v);
