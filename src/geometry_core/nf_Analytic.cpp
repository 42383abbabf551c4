#include "geometry_core/nf_Analytic.h"

#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "geometry_core/nw_Curve.h"

namespace nf_Analytic_cpp {

/// Messages of one copy function: codes 1 and 2, 3, and for forms with a
/// profile curve 4 and 5.
struct CopyTexts {
  const char* name;
  const char* input;
  const char* alloc;
  const char* noCurve = nullptr;
  const char* curveCopy = nullptr;
};

template <class Form>
struct FormFree {
  void operator()(Form* form) const {
    void* p = form;
    nfFreGeo(&p);
  }
};

/// Checks, a zero record with a fresh tracker and every value member; a form
/// with a profile curve gets its own copy of the curve, never the source's.
template <class Form>
int CopyForm(const Form* src, Form** out, int32_t kind, const CopyTexts& texts) {
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(texts.name, 1, texts.input);
    return 1;
  }
  if (src->type != kind) {
    erPush(texts.name, 2, texts.input);
    return 2;
  }
  Form* raw = nullptr;
  if (bfCalloc(1, sizeof(Form), &raw) != 0) {
    erPush(texts.name, 3, texts.alloc);
    return 3;
  }
  *raw = *src;
  nhInitModifyTracker(&raw->tracker);
  if constexpr (requires { raw->curve; }) {
    raw->curve = nullptr;  // the source's curve stays the source's
    std::unique_ptr<Form, FormFree<Form>> copy(raw);
    if (src->curve == nullptr) {
      erPush(texts.name, 4, texts.noCurve);
      return 4;
    }
    if (nwCpyNbs(src->curve, &copy->curve) != 0) {
      erPush(texts.name, 5, texts.curveCopy);
      return 5;
    }
    copy->curve->tracker.owner = copy->tracker.owner;
    raw = copy.release();
  }
  *out = raw;
  return 0;
}

template <class Form>
int CopyUntyped(int (*copy)(const Form*, Form**), const void* src, void** out) {
  Form* typed = nullptr;
  const int rc = copy(static_cast<const Form*>(src), &typed);
  *out = typed;
  return rc;
}

/// The profile-curve slot and tracker of a form, for the kinds that hold a curve.
struct CurveSlot {
  NW_CURVE** curve;
  NH_MODIFY_TRACKER* tracker;
};

CurveSlot ProfileCurveOf(void* form) {
  switch (nfGeoType(form)) {
    case NF_TYPE_REVOLUTION: {
      NF_REVSRF* f = static_cast<NF_REVSRF*>(form);
      return {&f->curve, &f->tracker};
    }
    case NF_TYPE_TABCYL: {
      NF_TABCYL* f = static_cast<NF_TABCYL*>(form);
      return {&f->curve, &f->tracker};
    }
    case NF_TYPE_HELIX: {
      NF_HELIX* f = static_cast<NF_HELIX*>(form);
      return {&f->curve, &f->tracker};
    }
    default:
      return {nullptr, nullptr};
  }
}

}  // namespace nf_Analytic_cpp

int32_t nfGeoType(const void* form) {
  // Every form is standard-layout and starts with its type code.
  return form == nullptr ? -1 : *static_cast<const int32_t*>(form);
}

int nfCpyPln(const NF_PLANE* src, NF_PLANE** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_PLANE, {"nfCpyPln", "illegal inputs ( orgplanep )", "can't alloc plane data"});
}

int nfCpyCyl(const NF_CYLINDER* src, NF_CYLINDER** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_CYLINDER,
      {"nfCpyCyl", "illegal inputs ( orgcylinderp )", "can't alloc cylinder data"});
}

int nfCpyCon(const NF_CONE* src, NF_CONE** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_CONE, {"nfCpyCon", "illegal inputs ( orgconep )", "can't alloc cone data"});
}

int nfCpySph(const NF_SPHERE* src, NF_SPHERE** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_SPHERE,
      {"nfCpySph", "illegal inputs ( orgspherep )", "can't alloc sphere data"});
}

int nfCpyTor(const NF_TORUS* src, NF_TORUS** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_TORUS, {"nfCpyTor", "illegal inputs ( orgtorusp )", "can't alloc torus data"});
}

int nfCpyRev(const NF_REVSRF* src, NF_REVSRF** out) {
  return nf_Analytic_cpp::CopyForm(src, out, NF_TYPE_REVOLUTION,
                                   {"nfCpyRev", "illegal inputs ( orgrevsrfp )",
                                    "can't alloc revsrf data", "revsrf without NURBS curve",
                                    "err in nwCpyNbs()"});
}

int nfCpyTab(const NF_TABCYL* src, NF_TABCYL** out) {
  return nf_Analytic_cpp::CopyForm(src, out, NF_TYPE_TABCYL,
                                   {"nfCpyTab", "illegal inputs ( orgtabcylp )",
                                    "can't alloc tabcyl data", "tabcyl without NURBS curve",
                                    "err in nwCpyNbs()"});
}

int nfCpyInfPln(const NF_INFPLANE* src, NF_INFPLANE** out) {
  return nf_Analytic_cpp::CopyForm(
      src, out, NF_TYPE_INFPLANE,
      {"nfCpyInfPln", "illegal inputs ( orgplanep )", "can't alloc infinite plane data"});
}

int nfCpyHelix(const NF_HELIX* src, NF_HELIX** out) {
  return nf_Analytic_cpp::CopyForm(src, out, NF_TYPE_HELIX,
                                   {"nfCpyHelix", "illegal inputs ( orghelixp )",
                                    "can't alloc helix data", "heilx without NURBS curve",
                                    "err in nwCpyNbs()"});
}

int nfCpyGeo(int32_t type, const void* src, void** out) {
  using namespace nf_Analytic_cpp;
  constexpr const char* kName = "nfCpyGeo";
  if (out == nullptr) {
    erPush(kName, 1, "illegal inputs");
    return 1;
  }
  *out = nullptr;
  if (src == nullptr) return 0;
  struct Step {
    int code;
    const char* message;
  };
  Step failed{0, nullptr};
  switch (type) {
    case NF_TYPE_GENERAL:
      erPush(kName, 1, "illegal inputs");
      return 1;
    case NF_TYPE_PLANE:
      if (CopyUntyped(nfCpyPln, src, out) != 0) failed = {2, "err in nfCpyPln()"};
      break;
    case NF_TYPE_CYLINDER:
      if (CopyUntyped(nfCpyCyl, src, out) != 0) failed = {3, "err in nfCpyCyl()"};
      break;
    case NF_TYPE_CONE:
      if (CopyUntyped(nfCpyCon, src, out) != 0) failed = {4, "err in nfCpyCon()"};
      break;
    case NF_TYPE_SPHERE:
      if (CopyUntyped(nfCpySph, src, out) != 0) failed = {5, "err in nfCpySph()"};
      break;
    case NF_TYPE_TORUS:
      if (CopyUntyped(nfCpyTor, src, out) != 0) failed = {6, "err in nfCpyTor()"};
      break;
    case NF_TYPE_REVOLUTION:
      if (CopyUntyped(nfCpyRev, src, out) != 0) failed = {7, "err in nfCpyRev()"};
      break;
    case NF_TYPE_TABCYL:
      if (CopyUntyped(nfCpyTab, src, out) != 0) failed = {8, "err in nfCpyTab()"};
      break;
    case NF_TYPE_INFPLANE:
      if (CopyUntyped(nfCpyInfPln, src, out) != 0) failed = {9, "err in nfCpyInfPln()"};
      break;
    case NF_TYPE_HELIX:
      // The helix reports as the surface of revolution it generalises.
      if (CopyUntyped(nfCpyHelix, src, out) != 0) failed = {7, "err in nfCpyRev()"};
      break;
    default:
      failed = {10, "illegal inputs ( type )"};
      break;
  }
  if (failed.code != 0) {
    erPush(kName, failed.code, failed.message);
    return failed.code;
  }
  return 0;
}

int nfCpyNbfGeo(const NF_SURFACE* surface, void** out) {
  if (surface == nullptr) {
    if (out != nullptr) *out = nullptr;
    return 0;
  }
  return nfCpyGeo(surface->type, surface->sfgeom, out);
}

int nfGetGeo(const NF_SURFACE* surface, int32_t* type, int32_t* exists, void** copy) {
  constexpr const char* kName = "nfGetGeo";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( surf )");
  if (type == nullptr) return erPushCode(kName, 2, "illegal inputs ( type )");
  if (exists == nullptr) return erPushCode(kName, 3, "illegal inputs ( b_exist )");
  *type = surface->type;
  *exists = surface->sfgeom != nullptr ? 1 : 0;
  if (surface->sfgeom == nullptr || copy == nullptr) return 0;
  void* made = nullptr;
  if (nfCpyGeo(surface->type, surface->sfgeom, &made) != 0) {
    return erPushCode(kName, 4, "unknown error");
  }
  *copy = made;
  return 0;
}

int nfFreGeo(void** pp) {
  if (pp == nullptr || *pp == nullptr) return 0;
  const nf_Analytic_cpp::CurveSlot slot = nf_Analytic_cpp::ProfileCurveOf(*pp);
  if (slot.curve != nullptr) {
    nhReportBulkChange(slot.tracker);
    nwFreNbs(slot.curve);
  }
  bfFreeMem(pp);
  return 0;
}
