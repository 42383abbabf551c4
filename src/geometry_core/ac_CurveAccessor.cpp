#include "geometry_core/ac_CurveAccessor.h"

#include <cmath>
#include <cstddef>

#include "geometry_core/ac_CurvePoint.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_RecordFlag.h"

namespace ac_CurveAccessor_cpp {

constexpr const char* kNull = "NULL pointer";

/// Codes 1 and 2 of the family for a record and an output; 0 when both are given.
int CheckPointers(const char* name, const void* record, const void* out) {
  if (record == nullptr) return erPushCode(name, 1, kNull);
  if (out == nullptr) return erPushCode(name, 2, kNull);
  return 0;
}

/// Reads one field of the curve into *out after the common checks.
template <class T, class Read>
int GetField(const char* name, const NW_CURVE* curve, T* out, Read read) {
  if (const int rc = CheckPointers(name, curve, out); rc != 0) return rc;
  *out = read(*curve);
  return 0;
}

bool PointIndexValid(const NW_CURVE* c, int32_t i) { return i >= 0 && i < c->ncpnt; }

/// Hands out the attached form; 3 "NULL pointer" when none is attached.
template <class Form, class Curve>
int GetForm(const char* name, Curve* curve, Form** out) {
  if (const int rc = CheckPointers(name, curve, out); rc != 0) return rc;
  if (curve->cvgeom == nullptr) return erPushCode(name, 3, kNull);
  *out = static_cast<Form*>(curve->cvgeom);
  return 0;
}

/// As GetForm, after reporting the change: the caller may write through the pointer.
template <class Form>
int GetFormForWriting(const char* name, NW_CURVE* curve, Form** out) {
  if (const int rc = CheckPointers(name, curve, out); rc != 0) return rc;
  nhReportBulkChange(&curve->tracker);
  return GetForm(name, curve, out);
}

/// Attaches form with a tracked pointer write and gives it the curve's owner.
template <class Form>
int SetFormTracked(const char* name, NW_CURVE* curve, Form* form) {
  if (const int rc = CheckPointers(name, curve, form); rc != 0) return rc;
  nhTrackedSet(&curve->tracker, &curve->cvgeom, static_cast<void*>(form));
  form->tracker.owner = curve->tracker.owner;
  return 0;
}

template <class Form>
int SetFormPlain(const char* name, NW_CURVE* curve, Form* form) {
  if (const int rc = CheckPointers(name, curve, form); rc != 0) return rc;
  curve->cvgeom = form;
  return 0;
}

template <class Form>
void SetVector(Form* form, double* slot, const double in[3]) {
  for (int k = 0; k < 3; ++k) nhTrackedSet(&form->tracker, &slot[k], in[k]);
}

template <class Form>
void SetValue(Form* form, double* slot, double value) {
  nhTrackedSet(&form->tracker, slot, value);
}

/// Codes 1 and 2 of the form-value setters; 0 when the form and vectors are given.
int CheckFormInputs(const char* name, const void* form, const double* a, const double* b,
                    const double* c) {
  if (form == nullptr) return erPushCode(name, 1, kNull);
  if (a == nullptr || b == nullptr || c == nullptr) return erPushCode(name, 2, kNull);
  return 0;
}

}  // namespace ac_CurveAccessor_cpp

int ac_GetNbcOrder(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcOrder", curve, out,
                                        [](const NW_CURVE& c) { return c.mord; });
}

int ac_GetNbcNumCpt(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcNumCpt", curve, out,
                                        [](const NW_CURVE& c) { return c.ncpnt; });
}

int ac_GetNbcDimension(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcDimension", curve, out,
                                        [](const NW_CURVE& c) { return c.dim; });
}

int ac_GetNbcPlnflg(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcPlnflg", curve, out,
                                        [](const NW_CURVE& c) { return c.plnflg; });
}

int ac_GetNbcRational(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcRational", curve, out,
                                        [](const NW_CURVE& c) { return c.ratflg; });
}

int ac_GetNbcOpnCls(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcOpnCls", curve, out,
                                        [](const NW_CURVE& c) { return c.clsflg; });
}

int ax_GetNbcType(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ax_GetNbcType", curve, out,
                                        [](const NW_CURVE& c) { return c.type; });
}

int ac_GetNbcStartParam(const NW_CURVE* curve, double* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcStartParam", curve, out,
                                        [](const NW_CURVE& c) { return c.knot[c.mord - 1]; });
}

int ac_GetNbcEndParam(const NW_CURVE* curve, double* out) {
  return ac_CurveAccessor_cpp::GetField("ac_GetNbcEndParam", curve, out,
                                        [](const NW_CURVE& c) { return c.knot[c.ncpnt]; });
}

int ac_CheckNbcAnalytic(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_CheckNbcAnalytic", curve, out, [](const NW_CURVE& c) {
    return static_cast<int32_t>(c.cvgeom != nullptr);
  });
}

int ac_CheckNbcPolynomial(const NW_CURVE* curve, int32_t* out) {
  return ac_CurveAccessor_cpp::GetField("ac_CheckNbcPolynomial", curve, out, [](const NW_CURVE& c) {
    return static_cast<int32_t>(c.plcurv != nullptr);
  });
}

int ac_GetCvGeomType(const void* form, int32_t* out) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckPointers("ac_GetCvGeomType", form, out); rc != 0) return rc;
  *out = nwGeoType(form);
  return 0;
}

int ac_GetNbcParamRange(const NW_CURVE* curve, double* start, double* end) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ac_GetNbcParamRange", 1, "NULL pointer ( pzNbsCrv )");
  if (start != nullptr) *start = curve->knot[curve->mord - 1];
  if (end != nullptr) *end = curve->knot[curve->ncpnt];
  return 0;
}

int ac_GetNbcKnot(const NW_CURVE* curve, int32_t i, double* out) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcKnot";
  if (const int rc = CheckPointers(kName, curve, out); rc != 0) return rc;
  const int64_t nknot = static_cast<int64_t>(curve->mord) + curve->ncpnt;
  if (i < 0 || i >= nknot) return erPushCode(kName, 3, "huge index");
  *out = curve->knot[i];
  return 0;
}

int ac_GetNbcWeight(const NW_CURVE* curve, int32_t i, double* out) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcWeight";
  if (const int rc = CheckPointers(kName, curve, out); rc != 0) return rc;
  if (!PointIndexValid(curve, i)) return erPushCode(kName, 3, "Index is out of range");
  *out = ac_CurvePoint_h::Component(curve, static_cast<std::size_t>(i), 3);
  return 0;
}

int ac_GetNbcCptHom(const NW_CURVE* curve, int32_t i, double out[4]) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcCptHom";
  if (const int rc = CheckPointers(kName, curve, out); rc != 0) return rc;
  if (!PointIndexValid(curve, i)) return erPushCode(kName, 3, "U index is out of range");
  ac_CurvePoint_h::Point4(curve, static_cast<std::size_t>(i), out);
  return 0;
}

int ac_GetNbcCptOrd(double tol, const NW_CURVE* curve, int32_t i, double out[3]) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcCptOrd";
  if (const int rc = CheckPointers(kName, curve, out); rc != 0) return rc;
  if (!PointIndexValid(curve, i)) return erPushCode(kName, 3, "U index is out of range");
  double p[4];
  ac_CurvePoint_h::Point4(curve, static_cast<std::size_t>(i), p);
  if (!ac_CurvePoint_h::IsRational(curve)) {
    for (int k = 0; k < 3; ++k) out[k] = p[k];
    return 0;
  }
  // A weight equal to tol passes; a NaN weight fails.
  if (!(std::fabs(p[3]) >= tol)) return erPushCode(kName, 5, "Too small weight");
  for (int k = 0; k < 3; ++k) out[k] = p[k] / p[3];
  return 0;
}

int ac_GetNbcCodOrd(const NW_CURVE* curve, int32_t k, double out[3]) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcCodOrd";
  if (const int rc = CheckPointers(kName, curve, out); rc != 0) return rc;
  if (k < 0 || k >= curve->mord) return erPushCode(kName, 3, "huge index");
  const NW_DEBOOR* dbr = curve->deBoorCox;
  // The table holds the area's own mord entries; one sized for another curve may be shorter.
  if (dbr == nullptr || dbr->pt == nullptr || k >= dbr->mord) {
    return erPushCode(kName, 4, "no de Boor work area");
  }
  for (int c = 0; c < 3; ++c) out[c] = dbr->pt[static_cast<std::size_t>(k) * 3 + c];
  return 0;
}

int ac_GetNbcAnalytic(const NW_CURVE* curve, void** out) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckPointers("ac_GetNbcAnalytic", curve, out); rc != 0) return rc;
  *out = curve->cvgeom;
  return curve->cvgeom == nullptr ? -1 : 0;
}

int ac_GetNbcCircle(NW_CURVE* curve, NW_CIRCLE** out) {
  return ac_CurveAccessor_cpp::GetFormForWriting("ac_GetNbcCircle", curve, out);
}

int ac_GetNbcLine(NW_CURVE* curve, NW_LINE** out) {
  return ac_CurveAccessor_cpp::GetFormForWriting("ac_GetNbcLine", curve, out);
}

int ac_GetNbcEllipse(const NW_CURVE* curve, NW_ELLIPSE** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcEllipse", curve, out);
}

int ac_GetNbcParabora(const NW_CURVE* curve, NW_PARABOLA** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcParabora", curve, out);
}

int ac_GetNbcHyperbola(const NW_CURVE* curve, NW_HYPERBOLA** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcHyperbola", curve, out);
}

int ac_GetNbcConstCircle(const NW_CURVE* curve, const NW_CIRCLE** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcConstCircle", curve, out);
}

int ac_GetNbcConstEllipse(const NW_CURVE* curve, const NW_ELLIPSE** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcConstEllipse", curve, out);
}

int ac_GetNbcConstParabora(const NW_CURVE* curve, const NW_PARABOLA** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcConstParabora", curve, out);
}

int ac_GetNbcConstHyperbola(const NW_CURVE* curve, const NW_HYPERBOLA** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcConstHyperbola", curve, out);
}

int ac_GetNbcConstLine(const NW_CURVE* curve, const NW_LINE** out) {
  return ac_CurveAccessor_cpp::GetForm("ac_GetNbcConstLine", curve, out);
}

int ac_GetNbcPolInt(const NW_CURVE* curve, int32_t* nseg, int32_t* deg, int32_t* flag) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcPolInt";
  if (curve == nullptr) return erPushCode(kName, 1, kNull);
  if (nseg == nullptr || deg == nullptr || flag == nullptr) return erPushCode(kName, 2, kNull);
  const NW_PLCURV* pl = curve->plcurv;
  if (pl == nullptr) return -1;
  *nseg = pl->nseg;
  *deg = pl->deg;
  *flag = pl->ratflg != 0 ? 1 : 0;
  return 0;
}

int ac_GetNbcPolDbl(const NW_CURVE* curve, int32_t seg, double* t0, double* t1, double* coef) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_GetNbcPolDbl";
  if (curve == nullptr) return erPushCode(kName, 1, kNull);
  if (t0 == nullptr || t1 == nullptr || coef == nullptr) return erPushCode(kName, 2, kNull);
  const NW_PLCURV* pl = curve->plcurv;
  if (pl == nullptr) return -1;
  if (seg < 0 || seg >= pl->nseg) return erPushCode(kName, 3, "No given Segment");
  const NW_PLSEG& s = pl->plseg[seg];
  *t0 = s.tbgn;
  *t1 = s.tend;
  const std::size_t n = (static_cast<std::size_t>(pl->deg) + 1) * 4;
  for (std::size_t k = 0; k < n; ++k) coef[k] = s.coef[k];
  return 0;
}

int ac_SetNbcOpnCls(NW_CURVE* curve, int32_t value) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ac_SetNbcOpnCls", 1, kNull);
  nhTrackedSet(&curve->tracker, &curve->clsflg, value);
  return 0;
}

int ac_SetNbcPlnflg(NW_CURVE* curve, int32_t value) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ac_SetNbcPlnflg", 1, kNull);
  nhTrackedSet(&curve->tracker, &curve->plnflg, value);
  return 0;
}

int ax_SetNbcType(NW_CURVE* curve, int32_t type) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ax_SetNbcType", 1, kNull);
  // A form that no longer describes the curve's kind must not outlive the change.
  if (curve->cvgeom != nullptr && (type != curve->type || nwGeoType(curve->cvgeom) != type)) {
    nwFreGeo(&curve->cvgeom);
  }
  nhTrackedSet(&curve->tracker, &curve->type, type);
  return 0;
}

int ac_SetNbcCircle(NW_CURVE* curve, NW_CIRCLE* form) {
  return ac_CurveAccessor_cpp::SetFormTracked("ac_SetNbcCircle", curve, form);
}

int ac_SetNbcLine(NW_CURVE* curve, NW_LINE* form) {
  return ac_CurveAccessor_cpp::SetFormTracked("ac_SetNbcLine", curve, form);
}

int ac_SetNbcEllipse(NW_CURVE* curve, NW_ELLIPSE* form) {
  return ac_CurveAccessor_cpp::SetFormPlain("ac_SetNbcEllipse", curve, form);
}

int ac_SetNbcHyperbola(NW_CURVE* curve, NW_HYPERBOLA* form) {
  return ac_CurveAccessor_cpp::SetFormPlain("ac_SetNbcHyperbola", curve, form);
}

int ac_SetNbcParabora(NW_CURVE* curve, NW_PARABOLA* form) {
  return ac_CurveAccessor_cpp::SetFormPlain("ac_SetNbcParabora", curve, form);
}

int ac_UpdateNbcAnalytic(NW_CURVE* curve, void* form) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ac_UpdateNbcAnalytic", 1, kNull);
  // Releasing the form already attached and then storing it would leave the
  // curve pointing at freed memory.
  if (form == curve->cvgeom) return 0;
  nwFreGeo(&curve->cvgeom);
  curve->cvgeom = form;
  return 0;
}

int ac_SetNbcCircleParam(NW_CIRCLE* form, const double origin[3], const double u_vec[3],
                         const double v_vec[3], double rad, double bgnang, double endang) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckFormInputs("ac_SetNbcCircleParam", form, origin, u_vec, v_vec); rc != 0) {
    return rc;
  }
  SetVector(form, form->origin, origin);
  SetVector(form, form->u_vec, u_vec);
  SetVector(form, form->v_vec, v_vec);
  SetValue(form, &form->rad, rad);
  SetValue(form, &form->bgnang, bgnang);
  SetValue(form, &form->endang, endang);
  return 0;
}

int ac_SetNbcEllipseParam(NW_ELLIPSE* form, const double origin[3], const double u_vec[3],
                          const double v_vec[3], double u_rad, double v_rad, double bgnang,
                          double endang) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckFormInputs("ac_SetNbcEllipseParam", form, origin, u_vec, v_vec);
      rc != 0) {
    return rc;
  }
  SetVector(form, form->origin, origin);
  SetVector(form, form->u_vec, u_vec);
  SetVector(form, form->v_vec, v_vec);
  SetValue(form, &form->u_rad, u_rad);
  SetValue(form, &form->v_rad, v_rad);
  SetValue(form, &form->bgnang, bgnang);
  SetValue(form, &form->endang, endang);
  return 0;
}

int ac_SetNbcHyperbolaParam(NW_HYPERBOLA* form, const double origin[3], const double u_vec[3],
                            const double v_vec[3], double alpha, double beta, double bgnang,
                            double endang) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckFormInputs("ac_SetNbcHyperbolaParam", form, origin, u_vec, v_vec);
      rc != 0) {
    return rc;
  }
  SetVector(form, form->origin, origin);
  SetVector(form, form->u_vec, u_vec);
  SetVector(form, form->v_vec, v_vec);
  SetValue(form, &form->alpha, alpha);
  SetValue(form, &form->beta, beta);
  SetValue(form, &form->bgnang, bgnang);
  SetValue(form, &form->endang, endang);
  return 0;
}

int ac_SetNbcParaboraParam(NW_PARABOLA* form, const double origin[3], const double u_vec[3],
                           const double v_vec[3], double alpha, double tbgn, double tend) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckFormInputs("ac_SetNbcParaboraParam", form, origin, u_vec, v_vec);
      rc != 0) {
    return rc;
  }
  SetVector(form, form->origin, origin);
  SetVector(form, form->u_vec, u_vec);
  SetVector(form, form->v_vec, v_vec);
  SetValue(form, &form->alpha, alpha);
  SetValue(form, &form->tbgn, tbgn);
  SetValue(form, &form->tend, tend);
  return 0;
}

int ac_SetNbcLineParam(NW_LINE* form, const double origin[3], const double dirvec[3], double tbgn,
                       double tend) {
  using namespace ac_CurveAccessor_cpp;
  if (const int rc = CheckFormInputs("ac_SetNbcLineParam", form, origin, dirvec, dirvec); rc != 0) {
    return rc;
  }
  SetVector(form, form->origin, origin);
  SetVector(form, form->dirvec, dirvec);
  SetValue(form, &form->tbgn, tbgn);
  SetValue(form, &form->tend, tend);
  return 0;
}

int ac_FreeNbcPol(NW_CURVE* curve) {
  using namespace ac_CurveAccessor_cpp;
  if (curve == nullptr) return erPushCode("ac_FreeNbcPol", 1, "NULL input");
  nwFreCvP(&curve->plcurv);
  return 0;
}

int ac_PrepareNbcPolynomial(NW_CURVE* curve) {
  using namespace ac_CurveAccessor_cpp;
  constexpr const char* kName = "ac_PrepareNbcPolynomial";
  // Highest order whose polynomial form pays for itself in evaluation.
  constexpr int32_t kMaxPolynomialOrder = 20;
  int32_t mord = 0;
  if (const int rc = nwGetInt(curve, &mord, nullptr, nullptr); rc != 0) {
    erPush(kName, rc, "nwGetInt");
    return 10;
  }
  int32_t has = 0;
  if (const int rc = ac_CheckNbcPolynomial(curve, &has); rc != 0) {
    erPush(kName, rc, "ac_CheckNbcPolynomial");
    return 11;
  }
  if (has != 0 && mord > kMaxPolynomialOrder) {
    if (const int rc = nwFreCvP(&curve->plcurv); rc != 0) {
      erPush(kName, rc, "nwFreCvP");
      return 12;
    }
  } else if (has == 0 && mord <= kMaxPolynomialOrder) {
    if (const int rc = nwStPlcv(curve); rc != 0) {
      erPush(kName, rc, "nwStPlcv");
      return 13;
    }
  }
  return 0;
}
