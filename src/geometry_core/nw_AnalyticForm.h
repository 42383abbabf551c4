// Plain constructors and value getters of the curve analytic forms: the
// constructors store their arguments unchanged, the getters copy them back out.
#pragma once

#include "geometry_core/nw_Analytic.h"

// Constructors: a zero form of the kind whose tracker reports nothing (owner
// null, notified 1), the values stored as given, handed out through *out
// (overwriting what it held). Status: 0; 1 out null ("illegal inputs ( linptr )"
// and the like) or an input vector null ("NULL pointer"); 2 "Allocation error".
// On failure *out is left untouched.

int nwSetLin(const double origin[3], const double dirvec[3], double tbgn, double tend,
             NW_LINE** out);
int nwSetCir(const double origin[3], const double u[3], const double v[3], double rad,
             double bgnang, double endang, NW_CIRCLE** out);
int nwSetEll(const double origin[3], const double u[3], const double v[3], double u_rad,
             double v_rad, double bgnang, double endang, NW_ELLIPSE** out);
int nwSetPar(const double origin[3], const double u[3], const double v[3], double alpha,
             double tbgn, double tend, NW_PARABOLA** out);
int nwSetHyp(const double origin[3], const double u[3], const double v[3], double alpha,
             double beta, double bgnang, double endang, NW_HYPERBOLA** out);

// Getters: every output is optional and filled when not null.
// Status: 0; 1 form null ("NULL pointer").

int nwGetLin(const NW_LINE* form, double origin[3], double dirvec[3], double* tbgn, double* tend);
int nwGetCir(const NW_CIRCLE* form, double origin[3], double u_vec[3], double v_vec[3], double* rad,
             double* bgnang, double* endang);
int nwGetEll(const NW_ELLIPSE* form, double origin[3], double u_vec[3], double v_vec[3],
             double* u_rad, double* v_rad, double* bgnang, double* endang);
int nwGetPar(const NW_PARABOLA* form, double origin[3], double u_vec[3], double v_vec[3],
             double* alpha, double* tbgn, double* tend);
int nwGetHyp(const NW_HYPERBOLA* form, double origin[3], double u_vec[3], double v_vec[3],
             double* alpha, double* beta, double* bgnang, double* endang);
