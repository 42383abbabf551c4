// The local projection of a point onto a NURBS surface: a damped Newton
// iteration in parameter space from a start (u, v), carried along the boundary.
#pragma once

#include <cstdint>

#include "geometry_core/nf_SurfPrpStep.h"
#include "geometry_core/nf_WorkSurface.h"

// Boundary code of a result: 0 inside, 1 u = 0, 2 u = 1, 3 v = 0, 4 v = 1.
// Degeneracy class: 1 both tangents reach twice the coincident tolerance, 2
// only Su falls short, 3 only Sv, 4 both. A derivative record is six vectors
// S, Su, Sv, Suu, Svv, Suv. Parameters are those of knots normalised to [0, 1].

/// Foot point of P from (u0, v0). Every output may be null. startRecord, when
/// given, holds the derivative record at the start and saves its evaluation.
/// With verify set the step gets the gradient data that keeps it from going
/// uphill. Boundary curves and pole flags found on the way stay in the work.
/// Status: 0 answer or stall; -1 stopped after 100 iterations (outputs written,
/// nothing reported); 1 null work; 2 work without surface; 3, 4 u, v knots not
/// normalised; 5 nfSfDiff; 6 both tangents vanish; 7 the step; 8 the boundary
/// continuation; 10 the candidate search; 11 nfGtPtVc. Failures are reported
/// under "nfSfPrp1" and write no output.
int nfwSfPrp1(NF_WORK_SURF* work, const double P[3], double u0, double v0, int32_t verify,
              const double startRecord[6][3], double foot[3], double* u, double* v, double* dist,
              int32_t* boundary, int32_t* degeneracy, double record[6][3]);

/// Fills the point data of (u, v): point, all derivatives, d and dist.
/// Status: 0; 1 null argument; the code of nfSfDiff.
int st_SetPointData(const NF_SURFACE* surface, const double P[3], double u, double v,
                    NfPrpPointData* pd);

/// *answer := 1 when cur is the foot point: P within the answer tolerance,
/// P - S orthogonal to both tangents, or S no longer moving against prev.
/// Status: 0; 1 null argument ("illegal inputs"); 2 both tangents vanish.
int st_IsAnswer(const NfPrpPointData* cur, const NfPrpPointData* prev, int32_t* answer);

/// Candidate of the iteration: (u, v), point and distance.
struct NfPrpCandidate {
  double u, v;
  double S[3];
  double dist;
};

/// *onPole := 1 when the candidate lies on a pole of the surface.
/// Status: 0; 1 null argument; 2, 3 evaluating the pole point.
int st_IsPntOnPole(NF_WORK_SURF* work, const NfPrpCandidate* cand, int32_t* onPole);

/// The trial point between (ul, vl) and the proposal (g, h), shortened until it
/// is not farther than the best distance F (plus the coincident tolerance).
/// *shortened := 1 when the full step was not taken.
/// Status: 0; 1 null argument; 2 nfGtPtVc; 3 st_IsPntOnPole; 4 a step leaving
/// the knot range with a vanishing component.
int st_CalculateCurrentCandidate(NF_WORK_SURF* work, const double P[3], double g, double h,
                                 double ul, double vl, double F, double Dold, int32_t* shortened,
                                 NfPrpCandidate* cand);
