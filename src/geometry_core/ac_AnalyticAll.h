// Whole-form readers of the analytic records that hang on a surface, their
// no-throw release, the control-net box of a surface and the cache releases.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_Surface.h"

// Getters: every output may be null and is then skipped. Status 1 for a null
// record, else 0; nothing is reported. Vectors are three doubles.

int ac_GetPlaneAll(const NF_PLANE* form, double origin[3], double U[3], double V[3], double N[3],
                   double* umin, double* umax, double* vmin, double* vmax);
int ac_GetCylinderAll(const NF_CYLINDER* form, double origin[3], double U[3], double V[3],
                      double N[3], double* radius, double* angStart, double* angEnd,
                      double* heightStart, double* heightEnd);
int ac_GetConeAll(const NF_CONE* form, double origin[3], double U[3], double V[3], double N[3],
                  double* apexAngle, double* angStart, double* angEnd, double* height1,
                  double* height2);
/// The top latitude comes before the bottom one.
int ac_GetSphereAll(const NF_SPHERE* form, double origin[3], double U[3], double V[3],
                    double N[3], double* radius, double* angStart, double* angEnd, double* top,
                    double* bottom);
/// The bottom tube angle comes before the top one.
int ac_GetTorusAll(const NF_TORUS* form, double origin[3], double U[3], double V[3], double N[3],
                   double* majorRadius, double* minorRadius, double* angStart, double* angEnd,
                   double* bottom, double* top);
/// *profile := a new copy of the profile (the caller's). A failed copy with
/// code c gives 10·c + 2, and the later outputs are not written.
int ac_GetRevolutionAll(const NF_REVSRF* form, double origin[3], double U[3], double V[3],
                        double N[3], NW_CURVE** profile, double* angStart, double* angEnd,
                        double* prmStart, double* prmEnd);
/// *directrix := a new copy of the directrix (the caller's); a failed copy
/// with code c gives 10·c + 2 with the sweep vector written and the four
/// doubles not.
int ac_GetTabCylAll(const NF_TABCYL* form, double sweep[3], NW_CURVE** directrix,
                    double* heightStart, double* heightEnd, double* prmStart, double* prmEnd);

/// nfFreGeo for clean-up paths: never fails, never throws; *pp is null afterwards.
void nfFreGeoNoThrow(void** pp) noexcept;

/// Box of the surface's Cartesian control points (each divided by its weight)
/// under the underflow tolerance tol[1]. Status: 0; 1 a weight below the
/// tolerance ("weight is zero", under "nfBoxNbf2_2"; min and max hold the
/// partial box) or a null argument.
int nfBoxNbf2(const double tol[2], const NF_SURFACE* surface, double min[3], double max[3]);

/// Releases all cached data of the surface (nfFreeCachedData).
int ac_FreeNbfAdditionals(NF_SURFACE* surface);
