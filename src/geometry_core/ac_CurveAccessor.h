// The accessor family of the curve record: single fields, knots, control points,
// flags, the attached analytic form and the polynomial cache, read and written by field.
#pragma once

#include <cstdint>

#include "geometry_core/nw_Analytic.h"
#include "geometry_core/nw_Curve.h"

// Status codes of the family: 0 success; 1 the curve (or form) is null; 2 an
// output (or a required input) is null; 3 to 5 the member's own argument
// errors; -1, with no entry, when an optional cached part is absent. On every
// positive code one entry (own name, code, message) is pushed; the null-pointer
// message is "NULL pointer" unless said otherwise. Outputs are written only on
// success. Indices are 0-based. Setters store through the record's tracker: the
// first change of an armed record reports to the owner.

// Single fields.
int ac_GetNbcOrder(const NW_CURVE* curve, int32_t* out);
int ac_GetNbcNumCpt(const NW_CURVE* curve, int32_t* out);
int ac_GetNbcDimension(const NW_CURVE* curve, int32_t* out);
int ac_GetNbcPlnflg(const NW_CURVE* curve, int32_t* out);
int ac_GetNbcRational(const NW_CURVE* curve, int32_t* out);
int ac_GetNbcOpnCls(const NW_CURVE* curve, int32_t* out);
int ax_GetNbcType(const NW_CURVE* curve, int32_t* out);
/// knot[mord - 1].
int ac_GetNbcStartParam(const NW_CURVE* curve, double* out);
/// knot[ncpnt].
int ac_GetNbcEndParam(const NW_CURVE* curve, double* out);
/// *out := 1 when an analytic form is attached, else 0.
int ac_CheckNbcAnalytic(const NW_CURVE* curve, int32_t* out);
/// *out := 1 when the polynomial cache exists, else 0.
int ac_CheckNbcPolynomial(const NW_CURVE* curve, int32_t* out);
/// The form's own type code.
int ac_GetCvGeomType(const void* form, int32_t* out);

// Indexed fields.
/// Start and end of the range, each output optional; only a null curve fails
/// (1 "NULL pointer ( pzNbsCrv )").
int ac_GetNbcParamRange(const NW_CURVE* curve, double* start, double* end);
/// 3 "huge index" unless 0 <= i < mord + ncpnt.
int ac_GetNbcKnot(const NW_CURVE* curve, int32_t i, double* out);
/// The weight of point i (1 for a non-rational planar curve);
/// 3 "Index is out of range" unless 0 <= i < ncpnt.
int ac_GetNbcWeight(const NW_CURVE* curve, int32_t i, double* out);
/// The stored (x, y, z, w) of point i through the logical access;
/// 3 "U index is out of range".
int ac_GetNbcCptHom(const NW_CURVE* curve, int32_t i, double out[4]);
/// The Cartesian point i: stored x, y, z for a non-rational curve, divided by
/// the weight for a rational one. The weight tolerance comes first.
/// 3 "U index is out of range"; 5 "Too small weight" when |w| < tol.
int ac_GetNbcCptOrd(double tol, const NW_CURVE* curve, int32_t i, double out[3]);
/// Entry k of the de Boor work area's point-and-derivative table: the point for
/// k = 0, the k-th derivative otherwise. 3 "huge index" unless 0 <= k < mord;
/// 4 "no de Boor work area" when the curve has none (or one of other sizes).
int ac_GetNbcCodOrd(const NW_CURVE* curve, int32_t k, double out[3]);

// The attached analytic form. None of these checks the curve's type.
/// Hands out cvgeom; -1 with *out null and no entry when none is attached.
int ac_GetNbcAnalytic(const NW_CURVE* curve, void** out);
/// These two report the change first (the caller may change the form through
/// the pointer); 3 "NULL pointer" when no form is attached.
int ac_GetNbcCircle(NW_CURVE* curve, NW_CIRCLE** out);
int ac_GetNbcLine(NW_CURVE* curve, NW_LINE** out);
/// No report; 3 "NULL pointer" when no form is attached.
int ac_GetNbcEllipse(const NW_CURVE* curve, NW_ELLIPSE** out);
int ac_GetNbcParabora(const NW_CURVE* curve, NW_PARABOLA** out);
int ac_GetNbcHyperbola(const NW_CURVE* curve, NW_HYPERBOLA** out);
int ac_GetNbcConstCircle(const NW_CURVE* curve, const NW_CIRCLE** out);
int ac_GetNbcConstEllipse(const NW_CURVE* curve, const NW_ELLIPSE** out);
int ac_GetNbcConstParabora(const NW_CURVE* curve, const NW_PARABOLA** out);
int ac_GetNbcConstHyperbola(const NW_CURVE* curve, const NW_HYPERBOLA** out);
int ac_GetNbcConstLine(const NW_CURVE* curve, const NW_LINE** out);

// The polynomial cache.
/// Segment count, degree and flag (0 or 1); -1 when there is no cache.
int ac_GetNbcPolInt(const NW_CURVE* curve, int32_t* nseg, int32_t* deg, int32_t* flag);
/// Interval of segment seg and its deg + 1 coefficient groups of 4 doubles, in
/// the order stored; -1 when there is no cache; 3 "No given Segment".
int ac_GetNbcPolDbl(const NW_CURVE* curve, int32_t seg, double* t0, double* t1, double* coef);

// Setters (1 "NULL pointer" for a null curve).
int ac_SetNbcOpnCls(NW_CURVE* curve, int32_t value);
int ac_SetNbcPlnflg(NW_CURVE* curve, int32_t value);
/// Writes type; an attached form is released first when the type changes or
/// when the form's own type differs from the new one.
int ax_SetNbcType(NW_CURVE* curve, int32_t type);
/// Attach the form (a tracked write) and give it the curve's owner; the form
/// attached before is overwritten, not released. 2 for a null form.
int ac_SetNbcCircle(NW_CURVE* curve, NW_CIRCLE* form);
int ac_SetNbcLine(NW_CURVE* curve, NW_LINE* form);
/// Store the form pointer plainly (untracked, owner not copied); the form
/// attached before is overwritten, not released. 2 for a null form.
int ac_SetNbcEllipse(NW_CURVE* curve, NW_ELLIPSE* form);
int ac_SetNbcHyperbola(NW_CURVE* curve, NW_HYPERBOLA* form);
int ac_SetNbcParabora(NW_CURVE* curve, NW_PARABOLA* form);
/// Releases the attached form and stores form (or null), untracked. Passing the
/// form already attached changes nothing.
int ac_UpdateNbcAnalytic(NW_CURVE* curve, void* form);

// Values of a form (1 "NULL pointer" for a null form, 2 for a null vector);
// each value a tracked write with the form's tracker. The form's type is not checked.
int ac_SetNbcCircleParam(NW_CIRCLE* form, const double origin[3], const double u_vec[3],
                         const double v_vec[3], double rad, double bgnang, double endang);
int ac_SetNbcEllipseParam(NW_ELLIPSE* form, const double origin[3], const double u_vec[3],
                          const double v_vec[3], double u_rad, double v_rad, double bgnang,
                          double endang);
int ac_SetNbcHyperbolaParam(NW_HYPERBOLA* form, const double origin[3], const double u_vec[3],
                            const double v_vec[3], double alpha, double beta, double bgnang,
                            double endang);
int ac_SetNbcParaboraParam(NW_PARABOLA* form, const double origin[3], const double u_vec[3],
                           const double v_vec[3], double alpha, double tbgn, double tend);
int ac_SetNbcLineParam(NW_LINE* form, const double origin[3], const double dirvec[3], double tbgn,
                       double tend);

// Cache operations.
/// Releases the polynomial cache, if any. 1 "NULL input".
int ac_FreeNbcPol(NW_CURVE* curve);
/// Keeps the polynomial cache consistent with the order limit of 20: a curve
/// of a higher order loses its cache, one of order 20 or less gets one. A
/// failing step pushes (own name, callee's code, callee's name).
/// Status: 0; 10 nwGetInt; 11 ac_CheckNbcPolynomial; 12 nwFreCvP; 13 nwStPlcv.
int ac_PrepareNbcPolynomial(NW_CURVE* curve);
