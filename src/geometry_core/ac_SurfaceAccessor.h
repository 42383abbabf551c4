// The accessor family of the surface record: fields per direction, control
// points, flags, analytic forms and cached parts, read and written by field.
#pragma once

#include <cstdint>

#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_Surface.h"

// Conventions as for the curve accessors: 0 success; 1 null surface (or form,
// or cache); 2 null output; 3 to 5 the member's own argument errors; -1, with
// no entry, when an optional part is absent. One entry (own name, code,
// message) per positive code; outputs written only on success. A UV flag is 0
// for u and 1 for v; any other value is refused (3 "Invalid UV flag" unless
// said otherwise). Setters store through the surface's tracker.

// Single fields.
int ac_GetNbfType(const NF_SURFACE* surface, int32_t* out);
int ac_GetNbfNumCpt(const NF_SURFACE* surface, int32_t uv, int32_t* out);
int ac_GetNbfOrder(const NF_SURFACE* surface, int32_t uv, int32_t* out);
int ac_GetNbfOpnCls(const NF_SURFACE* surface, int32_t uv, int32_t* out);
int ac_GetNbfPoleFlag(const NF_SURFACE* surface, int32_t uv, int32_t* out);
int ac_GetNbfRational(const NF_SURFACE* surface, int32_t uv, int32_t* out);
/// knot[order - 1] of the direction.
int ac_GetNbfStartParam(const NF_SURFACE* surface, int32_t uv, double* out);
/// knot[count] of the direction.
int ac_GetNbfEndParam(const NF_SURFACE* surface, int32_t uv, double* out);
int ac_GetNbfNormalDirection(const NF_SURFACE* surface, int32_t* out);
int ac_GetNbfRotationParam(const NF_SURFACE* surface, int32_t* out);
/// *out := 1 when the part is attached, else 0.
int ac_CheckNbfAnalytic(const NF_SURFACE* surface, int32_t* out);
int ac_CheckNbfPolynomial(const NF_SURFACE* surface, int32_t* out);
int ac_CheckNbfMesh(const NF_SURFACE* surface, int32_t* out);
/// Hands out sfgeom; -1 with *out null and no entry when none is attached.
int ac_GetNbfGeom(const NF_SURFACE* surface, void** out);
/// The form's own type code.
int ac_GetSfGeomType(const void* form, int32_t* out);

/// Both pole flags. A null surface or output pushes ("ac_GetNbfPoleFlag", 1
/// or 2, "NULL pointer") and ("ac_GetNbfPoleFlags", same code,
/// "ac_GetNbfPoleFlag") and returns 11; u is filled when only v is null.
int ac_GetNbfPoleFlags(const NF_SURFACE* surface, int32_t* u, int32_t* v);

// Indexed fields.
/// 5 "Invalid UV flag"; "Index is out of range" with 3 in u, 4 in v, unless
/// 0 <= i < order + count of the direction.
int ac_GetNbfKnot(const NF_SURFACE* surface, int32_t uv, int32_t i, double* out);
/// The stored (x, y, z, w) of point (iu, iv); 3 "U index is out of range",
/// 4 "V index is out of range".
int ac_GetNbfCntrolPoint(const NF_SURFACE* surface, int32_t iu, int32_t iv, double out[4]);
/// The stored w of point (iu, iv); 3 and 4 as above.
int ac_GetNbfWeight(const NF_SURFACE* surface, int32_t iu, int32_t iv, double* out);
/// The Cartesian point (iu, iv): divided by w when either rational flag is not 0.
/// The weight tolerance comes first. 3, 4 as above; 5 "Too small weight" when |w| < tol.
int ac_GetNbfCptOrd(double tol, const NF_SURFACE* surface, int32_t iu, int32_t iv, double out[3]);

// Analytic forms. Each getter checks the surface's type first (3 "Given surface
// is not ..." otherwise); the writable ones then report the change; a missing
// form gives -1 (with *out null) and no entry.
int ac_GetNbfPlane(NF_SURFACE* surface, NF_PLANE** out);
int ac_GetNbfCylinder(NF_SURFACE* surface, NF_CYLINDER** out);
int ac_GetNbfCone(NF_SURFACE* surface, NF_CONE** out);
int ac_GetNbfSphere(NF_SURFACE* surface, NF_SPHERE** out);
int ac_GetNbfTorus(NF_SURFACE* surface, NF_TORUS** out);
int ac_GetNbfRevolution(NF_SURFACE* surface, NF_REVSRF** out);
int ac_GetNbfTabCyl(NF_SURFACE* surface, NF_TABCYL** out);
int ac_GetNbfInfPlane(NF_SURFACE* surface, NF_INFPLANE** out);
int ac_GetNbfHelix(NF_SURFACE* surface, NF_HELIX** out);
int ac_GetNbfConstPlane(const NF_SURFACE* surface, const NF_PLANE** out);
int ac_GetNbfConstCylinder(const NF_SURFACE* surface, const NF_CYLINDER** out);
int ac_GetNbfConstCone(const NF_SURFACE* surface, const NF_CONE** out);
int ac_GetNbfConstSphere(const NF_SURFACE* surface, const NF_SPHERE** out);
int ac_GetNbfConstTorus(const NF_SURFACE* surface, const NF_TORUS** out);
int ac_GetNbfConstRevolution(const NF_SURFACE* surface, const NF_REVSRF** out);
int ac_GetNbfConstTabCyl(const NF_SURFACE* surface, const NF_TABCYL** out);
int ac_GetNbfConstInfinitePlane(const NF_SURFACE* surface, const NF_INFPLANE** out);
int ac_GetNbfConstHelix(const NF_SURFACE* surface, const NF_HELIX** out);

/// Axis origin, axis direction (the form's n_vec) and sweep endang - bgnang of
/// a cylinder, cone, sphere, torus, revolution or helix, each output optional;
/// reports the change like a writable getter. 1 without an entry for a null
/// surface; -1 for another type or a missing form.
int ac_GetRevData(NF_SURFACE* surface, double origin[3], double axis[3], double* sweep);

// Setters (1 "NULL pointer" for a null surface).
/// Writes type; an attached form is released first when the type changes or
/// when the form's own type differs from the new one.
int ac_SetNbfType(NF_SURFACE* surface, int32_t type);
int ac_SetNbfCloseFlag(NF_SURFACE* surface, int32_t uv, int32_t value);
int ac_SetNbfPoleFlag(NF_SURFACE* surface, int32_t uv, int32_t value);
int ac_SetNbfRationalFlag(NF_SURFACE* surface, int32_t uv, int32_t value);
int ac_SetNbfNormalDirection(NF_SURFACE* surface, int32_t value);
int ac_SetNbfRotationParam(NF_SURFACE* surface, int32_t value);
/// 2 "NULL pointer" for a null input; 3 and 4 as for the getters.
int ac_SetNbfCntrolPoint(NF_SURFACE* surface, int32_t iu, int32_t iv, const double in[4]);

/// Form setters: the surface's type must be the setter's (else 2 "Given surface
/// is not ..."); sfgeom is a tracked write; a form (null allowed) gets the
/// surface's owner. The form attached before is overwritten, not released.
int ac_SetNbfPlane(NF_SURFACE* surface, NF_PLANE* form);
int ac_SetNbfCylinder(NF_SURFACE* surface, NF_CYLINDER* form);
int ac_SetNbfCone(NF_SURFACE* surface, NF_CONE* form);
int ac_SetNbfSphere(NF_SURFACE* surface, NF_SPHERE* form);
int ac_SetNbfTorus(NF_SURFACE* surface, NF_TORUS* form);
int ac_SetNbfRevolution(NF_SURFACE* surface, NF_REVSRF* form);
int ac_SetNbfTabCyl(NF_SURFACE* surface, NF_TABCYL* form);
int ac_SetNbfHelix(NF_SURFACE* surface, NF_HELIX* form);
/// Releases the attached form (with its profile curve) and stores form (or
/// null), untracked. Passing the form already attached changes nothing.
int ac_UpdateNbfAnalytic(NF_SURFACE* surface, void* form);

// De Boor cache (tables of the layout of NF_DEBOOR, read by flat index).
/// Hands out deBoorCox (null when absent); 1, 2 "NULL pointer".
int ac_GetNbfDeBoorP(const NF_SURFACE* surface, NF_DEBOOR** out);
/// Element i * order + j of the direction's basis table: 1 "Unknown U or V"
/// for another flag (1 "NULL pointer" for a null cache); 2 null output;
/// 3 "Index is out of range" outside the table.
int ac_GetNbfDeBoorFunc(const NF_DEBOOR* cache, int32_t uv, int32_t i, int32_t j, double* out);
/// The same position in the direction's derivative table.
int ac_GetNbfDeBoorDFunc(const NF_DEBOOR* cache, int32_t uv, int32_t i, int32_t j, double* out);
/// Element i * vord + j of the three-value or four-value table; 1, 2 "NULL
/// pointer"; 3 "Index is out of range" outside the table.
int ac_GetNbfDeBoorDeriv3(const NF_DEBOOR* cache, int32_t i, int32_t j, double out[3]);
int ac_GetNbfDeBoorDeriv4(const NF_DEBOOR* cache, int32_t i, int32_t j, double out[4]);
/// Zeroes all six tables; a surface without a cache is left alone. 1 "NULL Input".
int ac_ClearNbfDeBoor(NF_SURFACE* surface);

// Polynomial patches.
/// Patch counts, degrees and the two flags reduced to 0 or 1; 2 when any
/// output is null; -1 when there are no patches.
int ac_GetNbfPolInt(const NF_SURFACE* surface, int32_t* useg, int32_t* vseg, int32_t* udeg,
                    int32_t* vdeg, int32_t* uflag, int32_t* vflag);
/// Parameter box of patch (iu, iv) and its (udeg + 1)(vdeg + 1) groups of 4
/// coefficients, lowest power first with u running fastest; 2 null output;
/// -1 without patches; "No given Segment" with 3 (iu) or 4 (iv).
int ac_GetNbfPolDbl(const NF_SURFACE* surface, int32_t iu, int32_t iv, double* ubgn, double* uend,
                    double* vbgn, double* vend, double* coef);
/// Releases the patches. 1 "NULL input".
int ac_FreeNbfPol(NF_SURFACE* surface);
/// Keeps the patches consistent with what evaluation can afford: both orders
/// at most 15 and F[uord]·F[vord] at most 1e9 (F a cost table by order).
/// An affordable surface gets its patches (nfStPlsf), an unaffordable one
/// loses them. A failing step pushes (own name, callee's code, callee's name).
/// Status: 0; 10 nfGetInt; 11 ac_CheckNbfPolynomial; 12 an order below 1
/// (entry code 0, "invalid order"); 13 nfStPlsf.
int ac_PrepareNbfPolynomial(NF_SURFACE* surface);

/// Releases the rough mesh. 1 "NULL input".
int ac_FreeNbfMesh(NF_SURFACE* surface);

/// The surface points at (u start, v start), (u end, v start), (u start,
/// v end) and (u end, v end), by gn_sfvect2 (which may attach the polynomial
/// form). tol = {coincident, underflow}. Status: 0; 1 corners null ("NULL
/// Pointer"); 12 no range (null surface); 14 an evaluation failed.
int gn_GetNbfCorner(const double tol[2], NF_SURFACE* surface, double corners[4][3]);

/// Range ends of both directions into the outputs given (each optional).
/// 1 "NULL pointer ( pzNbSrf )" for a null surface.
int gn_GetSurfParamRange(const NF_SURFACE* surface, double* ustart, double* uend, double* vstart,
                         double* vend);
