// Plain constructors of the surface analytic forms: every value is stored as
// given, and a profile curve as a deep copy that the new form owns.
#pragma once

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Curve.h"

// Each makes a zero form of its kind whose tracker reports nothing (owner null,
// notified 1) and hands it out through *out, overwriting what it held.
// Status: 0; 1 out null ("illegal inputs ( plnptr )" and the like) or an input
// vector null ("NULL pointer"); 2 "Allocation error"; 3 "nwCpyNbs" when the
// profile curve cannot be copied. On failure *out is left untouched.

int nfSetPln(const double origin[3], const double u[3], const double v[3], const double n[3],
             double ubgn, double uend, double vbgn, double vend, NF_PLANE** out);
int nfSetCyl(const double origin[3], const double u[3], const double v[3], const double n[3],
             double rad, double bgnang, double endang, double botheight, double topheight,
             NF_CYLINDER** out);
int nfSetCon(const double origin[3], const double u[3], const double v[3], const double n[3],
             double apxang, double bgnang, double endang, double botheight, double topheight,
             NF_CONE** out);
/// Bottom angle before top angle.
int nfSetSph(const double origin[3], const double u[3], const double v[3], const double n[3],
             double rad, double bgnang, double endang, double botang, double topang,
             NF_SPHERE** out);
int nfSetTor(const double origin[3], const double u[3], const double v[3], const double n[3],
             double majrad, double minrad, double bgnang, double endang, double botang,
             double topang, NF_TORUS** out);
int nfSetRev(const double origin[3], const double u[3], const double v[3], const double n[3],
             const NW_CURVE* profile, double bgnang, double endang, double botprm, double topprm,
             NF_REVSRF** out);
int nfSetTab(const double swpvec[3], const NW_CURVE* profile, double botprm, double topprm,
             double bgnheight, double endheight, NF_TABCYL** out);
