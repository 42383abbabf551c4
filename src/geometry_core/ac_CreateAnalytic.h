// Unitising constructors of the analytic forms used by the geometry modules,
// and the plane with its two parallel offsets that the surface-plane intersection reads.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Curve.h"

// Every constructor makes one zero-filled form whose tracker reports nothing
// (owner null, notified 1), turns each direction vector into a unit vector at
// the calling thread's underflow tolerance (unless a normalise flag of 0 says
// to store them as given) and hands the form out through *out, overwriting
// what was there. A profile curve is stored as a deep copy owned by the form.
// On failure one entry (own name, code, message) is pushed, nothing stays
// allocated and *out is left untouched.
//
// Codes: 1 out null ("NULL pointer for output arg"), an input point or vector
// null ("NULL input") or a vector too short to unitise ("bfVecUnt");
// 3 no memory ("Cannot allocate memory", 2 for ac_CreateCone); the code of
// nwCpyNbs when the profile curve cannot be copied ("nwCpyNbs").

int ac_CreateLine2(const double origin[3], const double direction[3], int32_t normalise,
                   double tbgn, double tend, NW_LINE** out);
/// ac_CreateLine2 with normalise 1.
int ac_CreateLine(const double origin[3], const double direction[3], double tbgn, double tend,
                  NW_LINE** out);
/// ac_CreateCircle2 with normalise 1.
int ac_CreateCircle(const double origin[3], const double u[3], const double v[3], double rad,
                    double bgnang, double endang, NW_CIRCLE** out);
int ac_CreateCircle2(const double origin[3], const double u[3], const double v[3],
                     int32_t normalise, double rad, double bgnang, double endang, NW_CIRCLE** out);
int ac_CreateEllipse(const double origin[3], const double u[3], const double v[3], double u_rad,
                     double v_rad, double bgnang, double endang, NW_ELLIPSE** out);
int ac_CreateParabola(const double origin[3], const double u[3], const double v[3], double alpha,
                      double tbgn, double tend, NW_PARABOLA** out);
int ac_CreateHyperbola(const double origin[3], const double u[3], const double v[3], double alpha,
                       double beta, double bgnang, double endang, NW_HYPERBOLA** out);

int ac_CreatePlane2(const double origin[3], const double u[3], const double v[3], const double n[3],
                    int32_t normalise, double ubgn, double uend, double vbgn, double vend,
                    NF_PLANE** out);
/// ac_CreatePlane2 with normalise 1.
int ac_CreatePlane(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double ubgn, double uend, double vbgn, double vend, NF_PLANE** out);
int ac_CreateInfinitePlane(const double origin[3], const double u[3], const double v[3],
                           const double n[3], NF_INFPLANE** out);
/// Bottom height before top height.
int ac_CreateCylinder(const double origin[3], const double u[3], const double v[3],
                      const double n[3], double rad, double bgnang, double endang, double botheight,
                      double topheight, NF_CYLINDER** out);
/// Top height before bottom height (unlike the cylinder); no memory is code 2.
int ac_CreateCone(const double origin[3], const double u[3], const double v[3], const double n[3],
                  double apxang, double bgnang, double endang, double topheight, double botheight,
                  NF_CONE** out);
/// Top angle before bottom angle.
int ac_CreateSphere2(const double origin[3], const double u[3], const double v[3],
                     const double n[3], int32_t normalise, double rad, double bgnang, double endang,
                     double topang, double botang, NF_SPHERE** out);
/// ac_CreateSphere2 with normalise 1.
int ac_CreateSphere(const double origin[3], const double u[3], const double v[3], const double n[3],
                    double rad, double bgnang, double endang, double topang, double botang,
                    NF_SPHERE** out);
/// Bottom angle before top angle (unlike the sphere).
int ac_CreateTorus(const double origin[3], const double u[3], const double v[3], const double n[3],
                   double majrad, double minrad, double bgnang, double endang, double botang,
                   double topang, NF_TORUS** out);
int ac_CreateRevolution(const double origin[3], const double u[3], const double v[3],
                        const double n[3], double bgnang, double endang, double botprm,
                        double topprm, const NW_CURVE* profile, NF_REVSRF** out);
/// swpvec is the unitised sweep vector.
int ac_CreateTabCyl(const double sweep[3], double bgnheight, double endheight, double botprm,
                    double topprm, const NW_CURVE* profile, NF_TABCYL** out);
/// Codes of its own: 1 "NULL input" (origin, a vector or out null);
/// 2 "allocation error"; 4, 5, 6 "bfVecUnt" for u, v, n; 7 "nwCpyNbs".
int ac_CreateHelix2(const double origin[3], const double u[3], const double v[3], const double n[3],
                    int32_t normalise, double bgnang, double endang, double botprm, double topprm,
                    const NW_CURVE* profile, double pitch, NF_HELIX** out);

/// A plane and its two offsets for the surface-plane intersection: a·x + b·y +
/// c·z + d with (a, b, c) the plane's n_vec as stored, and three planes owned
/// by the holder of the record (freed with nfFreGeo).
struct IT_PLANE_DATA {
  double a;
  double b;
  double c;
  double d;
  NF_PLANE* pzPlane;       // through the plane's origin
  NF_PLANE* pzPlusPlane;   // moved by +distance along n_vec
  NF_PLANE* pzMinusPlane;  // moved by -distance along n_vec
};

/// Fills *out from plane; the three planes (made by ac_CreatePlane with the
/// plane's axes and -1 for every parameter bound) replace what out held.
/// Status: 0; 1 out or plane null ("null pointer"); 2, 3, 4 the first, second,
/// third plane could not be made ("ac_CreatePlane"), the planes made before it
/// staying in *out for the caller to free.
int st_AllocPlaneData(double distance, const NF_PLANE* plane, IT_PLANE_DATA* out);
