// The geometry core's NURBS curve record and its basic operations: allocate,
// build from arrays, copy, free and read or overwrite its counts and arrays.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_CachedData.h"

/// A planar or spatial NURBS curve. The record owns its knots (same block as the
/// record), its control-point block and the four attachments.
///
/// Stored components per control point (nwCalCmpCtp): dim 2 keeps (x, y), or
/// (x, y, w) when rational; every other dim keeps (x, y, z, w), the weight also
/// for a non-rational curve. Public arrays (nwStNURB2, nwGetDbl, nwSetDbl) always
/// hold 4 doubles (x, y, z, w) per point; a planar curve reads z as 0 and, when
/// non-rational, w as 1, and drops writes of what it does not store.
typedef struct _nw_curv {
  int32_t type;    // analytic type (NW_TYPE_…); -1 not yet determined
  int32_t clsflg;  // closed flag; -1 not yet determined
  int32_t plnflg;  // planarity flag; -1 not yet determined
  int32_t dim;     // 2 planar, 3 spatial, -1 undetermined (stored as spatial)
  int32_t ratflg;  // 0 non-rational, 1 rational, -1 undetermined (counts as rational)
  int32_t mord;    // order = degree + 1
  int32_t ncpnt;   // number of control points
  double* knot;    // mord + ncpnt knots, inside the record's block
  double* cpnt;    // ncpnt × ncomp doubles, a block of its own
  NW_DEBOOR* deBoorCox;
  NW_PLCURV* plcurv;
  NW_MMBOX* mmbox;
  void* cvgeom;  // the analytic form that type names (nw_Analytic.h), or null
  NH_MODIFY_TRACKER tracker;
} NW_CURVE, *NW_CURVP;

// Every function returns 0 on success; on failure it pushes (own name, code,
// message) on the error stack and returns the code. Output records are set to
// null first and handed out on success only.

/// A zero curve: every knot and control-point component 0.0, type and flags -1.
/// Status: 0; 1 ncpnt < 2, < mord or order below 1; 2 nwCalCmpCtp failed;
/// 3 record and knots not allocated (also when the sizes overflow); 4 control
/// points not allocated.
int nwAlcNbs2(int32_t mord, int32_t ncpnt, int32_t dim, int32_t ratflg, NW_CURVE** out);

/// *out := stored components per control point. Status: 0; 1 out null.
int nwCalCmpCtp(int32_t dim, int32_t ratflg, int32_t* out);
/// The same from the curve. Status: 0; 1 null curve; 2 nwCalCmpCtp failed.
int nwGetCmpCtp(const NW_CURVE* curve, int32_t* out);

/// Builds a curve from arrays: cpnt holds ncpnt × 4 doubles (x, y, z, w), knot
/// holds mord + ncpnt values; *out must be null. Status: 0; 1 *out not null
/// (or out null); 2 mord outside 2..25; 3 ncpnt < mord; 4 cpnt null or a
/// stored weight not positive and finite; 5 knot null, decreasing or not
/// finite; 6 nwAlcNbs2 failed. Nothing is allocated before the checks pass.
int nwStNURB2(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, int32_t dim,
              int32_t ratflg, NW_CURVE** out);

/// Frees *pp with its attachments and clears *pp; null *pp or pp: 0.
/// Status: 0; 1 the attachments could not be freed (the record stays).
int nwFreNbs(NW_CURVE** pp);

/// Drops every attachment, the analytic form included.
int nwFreeCachedData(NW_CURVE* curve);
/// Drops the de Boor area, the polynomial form and the boxes, and the analytic
/// form only when withGeometry is not 0. Status: 0; 5 null curve.
int nwFreeCachedData2(NW_CURVE* curve, int32_t withGeometry);

/// Deep copy with the polynomial form, the boxes and the analytic form (never
/// the de Boor area); the copy's tracker starts fresh. Status: 0; 1 null src
/// (or out null); 2 src counts invalid; 3 nwAlcNbs2; 4 src without control
/// points; 5 src without knots; 6 nwCpyCvp; 7 nwCpyMMB; 8 nwCpyGeo; 9 nwGetCmpCtp.
int nwCpyNbs(const NW_CURVE* src, NW_CURVE** out);
/// Copy of the NURBS data only (codes 1 to 5 as nwCpyNbs); keeps src's type.
int nwCpyNURBS(const NW_CURVE* src, NW_CURVE** out);

/// Fills the outputs that are not null; nknot = mord + ncpnt.
/// Status: 0; 4 null curve; 5 counts invalid.
int nwGetInt(const NW_CURVE* curve, int32_t* mord, int32_t* ncpnt, int32_t* nknot);
/// Copies out ncpnt × 4 doubles (x, y, z, w) and the mord + ncpnt knots; both optional.
/// Status: 0; 1 null curve; 2 counts invalid; 3 points asked, none stored;
/// 4 knots asked, none stored.
int nwGetDbl(const NW_CURVE* curve, double* cpnt, double* knot);
/// Overwrites the control points from ncpnt × 4 doubles and the knots; both
/// optional. Status: 0; 1 null curve.
int nwSetDbl(NW_CURVE* curve, const double* cpnt, const double* knot);
/// Overwrites the control points in stored layout (ncpnt × ncomp doubles) and
/// the knots; both optional. Status: 0; 1 null curve; 2 nwGetCmpCtp failed;
/// 3 ncomp is not the stored count.
int nwSetDblRaw(NW_CURVE* curve, int32_t ncomp, const double* cpnt, const double* knot);

/// Owns a curve record; the deleter is nwFreNbs.
struct NwCurveFree {
  void operator()(NW_CURVE* c) const { nwFreNbs(&c); }
};
using NwCurvePtr = std::unique_ptr<NW_CURVE, NwCurveFree>;
