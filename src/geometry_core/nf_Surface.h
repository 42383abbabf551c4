// The geometry core's tensor-product NURBS surface record and its basic
// operations: allocate, build from arrays, copy, free, read and overwrite.
#pragma once

#include <cstdint>
#include <memory>

#include "geometry_core/nf_CachedData.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "geometry_core/nw_Curve.h"

class RoughMesh;

/// Parameter directions.
enum nf_uv { NF_U = 0, NF_V = 1 };

/// A NURBS surface. One block holds the record, the control points, the u knots
/// and the v knots; every attachment is a separate block owned by the record.
/// Stored control points are (x, y, z, w) with u running fastest: point (i, j)
/// at double (j × ucpnt + i) × 4. Public arrays (nfStNURB, nfGetDbl, nfSetDbl)
/// run v fastest: point (i, j) at double (i × vcpnt + j) × 4.
typedef struct _nf_surf {
  int32_t type;     // analytic type (NF_TYPE_…); -1 not yet determined
  int32_t uclsflg;  // closed flags; -1 not yet determined
  int32_t vclsflg;
  int32_t upolflg;  // pole flags; -1 not yet determined
  int32_t vpolflg;
  int32_t uratflg;  // rational flags; -1 not yet determined
  int32_t vratflg;
  int32_t uord;
  int32_t vord;
  int32_t ucpnt;
  int32_t vcpnt;
  double* uknot;  // uord + ucpnt
  double* vknot;  // vord + vcpnt
  double* cpnt;   // ucpnt × vcpnt × 4, u fastest
  NF_DEBOOR* deBoorCox;
  NF_PLSURF* plsurf;
  NF_MMBOX* mmbox;
  NW_CURVE* u0bndcv;  // boundary curves at the start and end of u and of v, owned
  NW_CURVE* u1bndcv;
  NW_CURVE* v0bndcv;
  NW_CURVE* v1bndcv;
  int32_t rotparam;  // cylinder or cone: 1 when v runs around the axis, 0 when u does; -1 unset
  int32_t nrmdir;    // normal direction; -1 at allocation
  void* sfgeom;      // the analytic form that type names (nf_Analytic.h), or null
  NH_MODIFY_TRACKER tracker;
  RoughMesh* mesh;  // cached rough mesh, or null
} NF_SURFACE;

// Every function returns 0 on success; on failure it pushes (own name, code,
// message) and returns the code. Outputs are null first and set on success only.

/// A zero surface: knots and control points 0.0, type, flags, rotparam, nrmdir -1.
/// Status: 0; 1 u counts invalid (ucpnt < 2, < uord, order below 1); 2 v counts
/// invalid; 3 no memory (also when the sizes overflow).
int nfAlcNbf(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_SURFACE** out);

/// Builds a surface from arrays (cpnt v fastest); *out must be null.
/// Status: 0; 1 *out not null (or out null); 3 uord outside 2..25; 4 ucpnt <
/// uord; 5 vord outside 2..25; 6 vcpnt < vord; 7 cpnt null or a weight not
/// positive and finite; 8 kntu null, decreasing or not finite; 9 the same for
/// kntv; 10 nfAlcNbf failed.
int nfStNURB(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, const double* cpnt,
             const double* kntu, const double* kntv, NF_SURFACE** out);

/// Frees *pp with every attachment and clears *pp; null *pp or pp: 0.
/// Status: 0; 1 the attachments could not be freed (the record stays).
int nfFreNbf(NF_SURFACE** pp);

/// Drops every attachment: de Boor area, polynomial form, boxes, analytic form,
/// the four boundary curves and the mesh. All members are null afterwards.
/// Status: 0; 1 to 9 the free of that attachment failed; 10 null surface.
int nfFreeCachedData(NF_SURFACE* surface);

/// Deep copy with boundary curves, polynomial form (dropped silently when it
/// cannot be copied), boxes and analytic form; never the de Boor area or mesh.
/// Status: 0; 1 null src (or out null); 2, 3 src u, v counts invalid;
/// 4 nfAlcNbf; 5, 6, 7 src without control points, u knots, v knots;
/// 8 to 11 nwCpyNbs of u0, u1, v0, v1 boundary; 13 nfCpyMMB; 14 nfCpyNbfGeo.
int nfCpyNbf(const NF_SURFACE* src, NF_SURFACE** out);
/// Copy of the NURBS data only (codes 1 to 7); rotparam and nrmdir stay -1.
int nfCpyNURBS(const NF_SURFACE* src, NF_SURFACE** out);

/// Fills the outputs that are not null; unknot = uord + ucpnt, vnknot = vord + vcpnt.
/// Status: 0; 4 null surface; 5 u counts invalid; 6 v counts invalid.
int nfGetInt(const NF_SURFACE* surface, int32_t* uord, int32_t* vord, int32_t* ucpnt,
             int32_t* vcpnt, int32_t* unknot, int32_t* vnknot);
/// Copies out the control points (v fastest) and both knot vectors; each optional.
/// Status: 0; 1 null surface; 2, 3 u, v counts invalid; 4, 5, 6 points, u knots,
/// v knots asked but none stored.
int nfGetDbl(const NF_SURFACE* surface, double* cpnt, double* uknot, double* vknot);
/// Overwrites the control points (v fastest) and both knot vectors; each optional.
/// Status: 0; 1 null surface.
int nfSetDbl(NF_SURFACE* surface, const double* cpnt, const double* uknot, const double* vknot);

/// Owns a surface record; the deleter is nfFreNbf.
struct NfSurfaceFree {
  void operator()(NF_SURFACE* s) const { nfFreNbf(&s); }
};
using NfSurfacePtr = std::unique_ptr<NF_SURFACE, NfSurfaceFree>;
