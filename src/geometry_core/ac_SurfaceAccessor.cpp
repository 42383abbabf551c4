#include "geometry_core/ac_SurfaceAccessor.h"

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nf_SurfEval.h"
#include "geometry_core/nw_RecordFlag.h"

namespace ac_SurfaceAccessor_cpp {

constexpr const char* kNull = "NULL pointer";
constexpr const char* kBadUv = "Invalid UV flag";

int CheckPointers(const char* name, const void* record, const void* out) {
  if (record == nullptr) return erPushCode(name, 1, kNull);
  if (out == nullptr) return erPushCode(name, 2, kNull);
  return 0;
}

bool UvValid(int32_t uv) { return uv == 0 || uv == 1; }

/// The order, count and knots of one direction; uv must be valid.
struct Direction {
  int32_t ord;
  int32_t ncpnt;
  const double* knot;
};
Direction DirectionOf(const NF_SURFACE* s, int32_t uv) {
  return uv == 0 ? Direction{s->uord, s->ucpnt, s->uknot} : Direction{s->vord, s->vcpnt, s->vknot};
}

template <class T, class Read>
int GetField(const char* name, const NF_SURFACE* s, T* out, Read read) {
  if (const int rc = CheckPointers(name, s, out); rc != 0) return rc;
  *out = read(*s);
  return 0;
}

/// A field that has a u and a v member.
template <class T, class Read>
int GetUvField(const char* name, const NF_SURFACE* s, int32_t uv, T* out, Read read) {
  if (const int rc = CheckPointers(name, s, out); rc != 0) return rc;
  if (!UvValid(uv)) return erPushCode(name, 3, kBadUv);
  *out = read(*s, uv);
  return 0;
}

template <class T>
int SetUvField(const char* name, NF_SURFACE* s, int32_t uv, T NF_SURFACE::*uMember,
               T NF_SURFACE::*vMember, T value) {
  if (s == nullptr) return erPushCode(name, 1, kNull);
  if (!UvValid(uv)) return erPushCode(name, 3, kBadUv);
  nhTrackedSet(&s->tracker, &(s->*(uv == 0 ? uMember : vMember)), value);
  return 0;
}

/// Codes 3 and 4 for a point index outside the net.
int CheckPointIndex(const char* name, const NF_SURFACE* s, int32_t iu, int32_t iv) {
  if (iu < 0 || iu >= s->ucpnt) return erPushCode(name, 3, "U index is out of range");
  if (iv < 0 || iv >= s->vcpnt) return erPushCode(name, 4, "V index is out of range");
  return 0;
}

/// Stored point (iu, iv), u running fastest.
template <class Surface>
auto* PointAt(Surface* s, int32_t iu, int32_t iv) {
  const std::size_t at = (static_cast<std::size_t>(iv) * static_cast<std::size_t>(s->ucpnt) +
                          static_cast<std::size_t>(iu)) *
                         4;
  return s->cpnt + at;
}

/// The analytic form of a type: a different surface type gives 3; the writable
/// getters report the change; a missing form gives -1 without an entry.
template <class Form, class Surface>
int GetForm(const char* name, Surface* s, Form** out, int32_t type, const char* wrongType) {
  if (const int rc = CheckPointers(name, s, out); rc != 0) return rc;
  if (s->type != type) return erPushCode(name, 3, wrongType);
  if constexpr (!std::is_const_v<Surface>) nhReportBulkChange(&s->tracker);
  *out = static_cast<Form*>(s->sfgeom);
  return s->sfgeom == nullptr ? -1 : 0;
}

template <class Form>
int SetForm(const char* name, NF_SURFACE* s, Form* form, int32_t type, const char* wrongType) {
  if (s == nullptr) return erPushCode(name, 1, kNull);
  if (s->type != type) return erPushCode(name, 2, wrongType);
  nhTrackedSet(&s->tracker, &s->sfgeom, static_cast<void*>(form));
  if (form != nullptr) form->tracker.owner = s->tracker.owner;
  return 0;
}

/// Origin, axis and sweep of a rotational form.
template <class Form>
void RevData(const void* geom, double origin[3], double axis[3], double* sweep) {
  const Form* f = static_cast<const Form*>(geom);
  for (int k = 0; k < 3; ++k) {
    if (origin != nullptr) origin[k] = f->origin[k];
    if (axis != nullptr) axis[k] = f->n_vec[k];
  }
  if (sweep != nullptr) *sweep = f->endang - f->bgnang;
}

/// The basis or derivative table of a direction, read by flat index i * ord + j.
int GetDeBoorTable(const char* name, const NF_DEBOOR* c, int32_t uv, int32_t i, int32_t j,
                   double* out, bool derivative) {
  if (c == nullptr) return erPushCode(name, 1, kNull);
  if (!UvValid(uv)) return erPushCode(name, 1, "Unknown U or V");
  if (out == nullptr) return erPushCode(name, 2, kNull);
  const int64_t ord = uv == 0 ? c->uord : c->vord;
  const int64_t ncpnt = uv == 0 ? c->ucpnt : c->vcpnt;
  const int64_t at = i * ord + j;
  if (i < 0 || j < 0 || at >= ord * ncpnt) return erPushCode(name, 3, "Index is out of range");
  const double* table =
      uv == 0 ? (derivative ? c->ubdfunc : c->ubxfunc) : (derivative ? c->vbdfunc : c->vbxfunc);
  *out = table[at];
  return 0;
}

/// Element i * vord + j of the pt (3 values) or qt (4 values) table.
int GetDeBoorDeriv(const char* name, const NF_DEBOOR* c, int32_t i, int32_t j, double* out,
                   int width) {
  if (const int rc = CheckPointers(name, c, out); rc != 0) return rc;
  const int64_t at = static_cast<int64_t>(i) * c->vord + j;
  if (i < 0 || j < 0 || at >= static_cast<int64_t>(c->uord) * c->vord) {
    return erPushCode(name, 3, "Index is out of range");
  }
  const double* table = width == 3 ? c->pt : c->qt;
  for (int k = 0; k < width; ++k) out[k] = table[at * width + k];
  return 0;
}

void Zero(double* a, int64_t n) {
  for (int64_t k = 0; k < n; ++k) a[k] = 0.0;
}

}  // namespace ac_SurfaceAccessor_cpp

int ac_GetNbfType(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField("ac_GetNbfType", surface, out,
                                          [](const NF_SURFACE& s) { return s.type; });
}

int ac_GetNbfNumCpt(const NF_SURFACE* surface, int32_t uv, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetUvField(
      "ac_GetNbfNumCpt", surface, uv, out,
      [](const NF_SURFACE& s, int32_t d) { return d == 0 ? s.ucpnt : s.vcpnt; });
}

int ac_GetNbfOrder(const NF_SURFACE* surface, int32_t uv, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetUvField(
      "ac_GetNbfOrder", surface, uv, out,
      [](const NF_SURFACE& s, int32_t d) { return d == 0 ? s.uord : s.vord; });
}

int ac_GetNbfOpnCls(const NF_SURFACE* surface, int32_t uv, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetUvField(
      "ac_GetNbfOpnCls", surface, uv, out,
      [](const NF_SURFACE& s, int32_t d) { return d == 0 ? s.uclsflg : s.vclsflg; });
}

int ac_GetNbfPoleFlag(const NF_SURFACE* surface, int32_t uv, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetUvField(
      "ac_GetNbfPoleFlag", surface, uv, out,
      [](const NF_SURFACE& s, int32_t d) { return d == 0 ? s.upolflg : s.vpolflg; });
}

int ac_GetNbfRational(const NF_SURFACE* surface, int32_t uv, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetUvField(
      "ac_GetNbfRational", surface, uv, out,
      [](const NF_SURFACE& s, int32_t d) { return d == 0 ? s.uratflg : s.vratflg; });
}

int ac_GetNbfStartParam(const NF_SURFACE* surface, int32_t uv, double* out) {
  using namespace ac_SurfaceAccessor_cpp;
  return GetUvField("ac_GetNbfStartParam", surface, uv, out, [](const NF_SURFACE& s, int32_t d) {
    const Direction dir = DirectionOf(&s, d);
    return dir.knot[dir.ord - 1];
  });
}

int ac_GetNbfEndParam(const NF_SURFACE* surface, int32_t uv, double* out) {
  using namespace ac_SurfaceAccessor_cpp;
  return GetUvField("ac_GetNbfEndParam", surface, uv, out, [](const NF_SURFACE& s, int32_t d) {
    const Direction dir = DirectionOf(&s, d);
    return dir.knot[dir.ncpnt];
  });
}

int ac_GetNbfNormalDirection(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField("ac_GetNbfNormalDirection", surface, out,
                                          [](const NF_SURFACE& s) { return s.nrmdir; });
}

int ac_GetNbfRotationParam(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField("ac_GetNbfRotationParam", surface, out,
                                          [](const NF_SURFACE& s) { return s.rotparam; });
}

int ac_CheckNbfAnalytic(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField(
      "ac_CheckNbfAnalytic", surface, out,
      [](const NF_SURFACE& s) { return static_cast<int32_t>(s.sfgeom != nullptr); });
}

int ac_CheckNbfPolynomial(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField(
      "ac_CheckNbfPolynomial", surface, out,
      [](const NF_SURFACE& s) { return static_cast<int32_t>(s.plsurf != nullptr); });
}

int ac_CheckNbfMesh(const NF_SURFACE* surface, int32_t* out) {
  return ac_SurfaceAccessor_cpp::GetField("ac_CheckNbfMesh", surface, out, [](const NF_SURFACE& s) {
    return static_cast<int32_t>(s.mesh != nullptr);
  });
}

int ac_GetNbfGeom(const NF_SURFACE* surface, void** out) {
  using namespace ac_SurfaceAccessor_cpp;
  if (const int rc = CheckPointers("ac_GetNbfGeom", surface, out); rc != 0) return rc;
  *out = surface->sfgeom;
  return surface->sfgeom == nullptr ? -1 : 0;
}

int ac_GetSfGeomType(const void* form, int32_t* out) {
  using namespace ac_SurfaceAccessor_cpp;
  if (const int rc = CheckPointers("ac_GetSfGeomType", form, out); rc != 0) return rc;
  *out = nfGeoType(form);
  return 0;
}

int ac_GetNbfPoleFlags(const NF_SURFACE* surface, int32_t* u, int32_t* v) {
  using namespace ac_SurfaceAccessor_cpp;
  for (const auto& [uv, out] : {std::pair{0, u}, std::pair{1, v}}) {
    if (const int rc = ac_GetNbfPoleFlag(surface, uv, out); rc != 0) {
      erPush("ac_GetNbfPoleFlags", rc, "ac_GetNbfPoleFlag");
      return 11;
    }
  }
  return 0;
}

int ac_GetNbfKnot(const NF_SURFACE* surface, int32_t uv, int32_t i, double* out) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfKnot";
  if (const int rc = CheckPointers(kName, surface, out); rc != 0) return rc;
  if (!UvValid(uv)) return erPushCode(kName, 5, kBadUv);
  const Direction d = DirectionOf(surface, uv);
  if (i < 0 || i >= static_cast<int64_t>(d.ord) + d.ncpnt) {
    return erPushCode(kName, uv == 0 ? 3 : 4, "Index is out of range");
  }
  *out = d.knot[i];
  return 0;
}

int ac_GetNbfCntrolPoint(const NF_SURFACE* surface, int32_t iu, int32_t iv, double out[4]) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfCntrolPoint";
  if (const int rc = CheckPointers(kName, surface, out); rc != 0) return rc;
  if (const int rc = CheckPointIndex(kName, surface, iu, iv); rc != 0) return rc;
  const double* p = PointAt(surface, iu, iv);
  for (int k = 0; k < 4; ++k) out[k] = p[k];
  return 0;
}

int ac_GetNbfWeight(const NF_SURFACE* surface, int32_t iu, int32_t iv, double* out) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfWeight";
  if (const int rc = CheckPointers(kName, surface, out); rc != 0) return rc;
  if (const int rc = CheckPointIndex(kName, surface, iu, iv); rc != 0) return rc;
  *out = PointAt(surface, iu, iv)[3];
  return 0;
}

int ac_GetNbfCptOrd(double tol, const NF_SURFACE* surface, int32_t iu, int32_t iv, double out[3]) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfCptOrd";
  if (const int rc = CheckPointers(kName, surface, out); rc != 0) return rc;
  if (const int rc = CheckPointIndex(kName, surface, iu, iv); rc != 0) return rc;
  const double* p = PointAt(surface, iu, iv);
  if (surface->uratflg == 0 && surface->vratflg == 0) {
    for (int k = 0; k < 3; ++k) out[k] = p[k];
    return 0;
  }
  // A weight equal to tol passes; a NaN weight fails.
  if (!(std::fabs(p[3]) >= tol)) return erPushCode(kName, 5, "Too small weight");
  for (int k = 0; k < 3; ++k) out[k] = p[k] / p[3];
  return 0;
}

int ac_GetNbfPlane(NF_SURFACE* surface, NF_PLANE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfPlane", surface, out, NF_TYPE_PLANE,
                                         "Given surface is not plane");
}
int ac_GetNbfCylinder(NF_SURFACE* surface, NF_CYLINDER** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfCylinder", surface, out, NF_TYPE_CYLINDER,
                                         "Given surface is not cylinder");
}
int ac_GetNbfCone(NF_SURFACE* surface, NF_CONE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfCone", surface, out, NF_TYPE_CONE,
                                         "Given surface is not cone");
}
int ac_GetNbfSphere(NF_SURFACE* surface, NF_SPHERE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfSphere", surface, out, NF_TYPE_SPHERE,
                                         "Given surface is not sphere");
}
int ac_GetNbfTorus(NF_SURFACE* surface, NF_TORUS** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfTorus", surface, out, NF_TYPE_TORUS,
                                         "Given surface is not torus");
}
int ac_GetNbfRevolution(NF_SURFACE* surface, NF_REVSRF** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfRevolution", surface, out, NF_TYPE_REVOLUTION,
                                         "Given surface is not revolution");
}
int ac_GetNbfTabCyl(NF_SURFACE* surface, NF_TABCYL** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfTabCyl", surface, out, NF_TYPE_TABCYL,
                                         "Given surface is not tabcyl");
}
int ac_GetNbfInfPlane(NF_SURFACE* surface, NF_INFPLANE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfInfPlane", surface, out, NF_TYPE_INFPLANE,
                                         "Given surface is not infinite plane");
}
int ac_GetNbfHelix(NF_SURFACE* surface, NF_HELIX** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfHelix", surface, out, NF_TYPE_HELIX,
                                         "Given surface is not helix");
}
int ac_GetNbfConstPlane(const NF_SURFACE* surface, const NF_PLANE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstPlane", surface, out, NF_TYPE_PLANE,
                                         "Given surface is not plane");
}
int ac_GetNbfConstCylinder(const NF_SURFACE* surface, const NF_CYLINDER** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstCylinder", surface, out, NF_TYPE_CYLINDER,
                                         "Given surface is not cylinder");
}
int ac_GetNbfConstCone(const NF_SURFACE* surface, const NF_CONE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstCone", surface, out, NF_TYPE_CONE,
                                         "Given surface is not cone");
}
int ac_GetNbfConstSphere(const NF_SURFACE* surface, const NF_SPHERE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstSphere", surface, out, NF_TYPE_SPHERE,
                                         "Given surface is not sphere");
}
int ac_GetNbfConstTorus(const NF_SURFACE* surface, const NF_TORUS** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstTorus", surface, out, NF_TYPE_TORUS,
                                         "Given surface is not torus");
}
int ac_GetNbfConstRevolution(const NF_SURFACE* surface, const NF_REVSRF** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstRevolution", surface, out,
                                         NF_TYPE_REVOLUTION, "Given surface is not revolution");
}
int ac_GetNbfConstTabCyl(const NF_SURFACE* surface, const NF_TABCYL** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstTabCyl", surface, out, NF_TYPE_TABCYL,
                                         "Given surface is not tabcyl");
}
int ac_GetNbfConstInfinitePlane(const NF_SURFACE* surface, const NF_INFPLANE** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstInfinitePlane", surface, out,
                                         NF_TYPE_INFPLANE, "Given surface is not infinite plane");
}
int ac_GetNbfConstHelix(const NF_SURFACE* surface, const NF_HELIX** out) {
  return ac_SurfaceAccessor_cpp::GetForm("ac_GetNbfConstHelix", surface, out, NF_TYPE_HELIX,
                                         "Given surface is not helix");
}

int ac_GetRevData(NF_SURFACE* surface, double origin[3], double axis[3], double* sweep) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return 1;
  void (*read)(const void*, double*, double*, double*) = nullptr;
  switch (surface->type) {
    case NF_TYPE_CYLINDER:
      read = RevData<NF_CYLINDER>;
      break;
    case NF_TYPE_CONE:
      read = RevData<NF_CONE>;
      break;
    case NF_TYPE_SPHERE:
      read = RevData<NF_SPHERE>;
      break;
    case NF_TYPE_TORUS:
      read = RevData<NF_TORUS>;
      break;
    case NF_TYPE_REVOLUTION:
      read = RevData<NF_REVSRF>;
      break;
    case NF_TYPE_HELIX:
      read = RevData<NF_HELIX>;
      break;
    default:
      return -1;
  }
  nhReportBulkChange(&surface->tracker);
  if (surface->sfgeom == nullptr) return -1;
  read(surface->sfgeom, origin, axis, sweep);
  return 0;
}

int ac_SetNbfType(NF_SURFACE* surface, int32_t type) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_SetNbfType", 1, kNull);
  // A form that no longer describes the surface's kind must not outlive the change.
  if (surface->sfgeom != nullptr && (type != surface->type || nfGeoType(surface->sfgeom) != type)) {
    nfFreGeo(&surface->sfgeom);
  }
  nhTrackedSet(&surface->tracker, &surface->type, type);
  return 0;
}

int ac_SetNbfCloseFlag(NF_SURFACE* surface, int32_t uv, int32_t value) {
  return ac_SurfaceAccessor_cpp::SetUvField("ac_SetNbfCloseFlag", surface, uv, &NF_SURFACE::uclsflg,
                                            &NF_SURFACE::vclsflg, value);
}

int ac_SetNbfPoleFlag(NF_SURFACE* surface, int32_t uv, int32_t value) {
  return ac_SurfaceAccessor_cpp::SetUvField("ac_SetNbfPoleFlag", surface, uv, &NF_SURFACE::upolflg,
                                            &NF_SURFACE::vpolflg, value);
}

int ac_SetNbfRationalFlag(NF_SURFACE* surface, int32_t uv, int32_t value) {
  return ac_SurfaceAccessor_cpp::SetUvField("ac_SetNbfRationalFlag", surface, uv,
                                            &NF_SURFACE::uratflg, &NF_SURFACE::vratflg, value);
}

int ac_SetNbfNormalDirection(NF_SURFACE* surface, int32_t value) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_SetNbfNormalDirection", 1, kNull);
  nhTrackedSet(&surface->tracker, &surface->nrmdir, value);
  return 0;
}

int ac_SetNbfRotationParam(NF_SURFACE* surface, int32_t value) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_SetNbfRotationParam", 1, kNull);
  nhTrackedSet(&surface->tracker, &surface->rotparam, value);
  return 0;
}

int ac_SetNbfCntrolPoint(NF_SURFACE* surface, int32_t iu, int32_t iv, const double in[4]) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_SetNbfCntrolPoint";
  if (const int rc = CheckPointers(kName, surface, in); rc != 0) return rc;
  if (const int rc = CheckPointIndex(kName, surface, iu, iv); rc != 0) return rc;
  double* p = PointAt(surface, iu, iv);
  for (int k = 0; k < 4; ++k) nhTrackedSet(&surface->tracker, &p[k], in[k]);
  return 0;
}

int ac_SetNbfPlane(NF_SURFACE* surface, NF_PLANE* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfPlane", surface, form, NF_TYPE_PLANE,
                                         "Given surface is not palne");
}
int ac_SetNbfCylinder(NF_SURFACE* surface, NF_CYLINDER* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfCylinder", surface, form, NF_TYPE_CYLINDER,
                                         "Given surface is not cylinder");
}
int ac_SetNbfCone(NF_SURFACE* surface, NF_CONE* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfCone", surface, form, NF_TYPE_CONE,
                                         "Given surface is not cone");
}
int ac_SetNbfSphere(NF_SURFACE* surface, NF_SPHERE* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfSphere", surface, form, NF_TYPE_SPHERE,
                                         "Given surface is not sphere");
}
int ac_SetNbfTorus(NF_SURFACE* surface, NF_TORUS* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfTorus", surface, form, NF_TYPE_TORUS,
                                         "Given surface is not torus");
}
int ac_SetNbfRevolution(NF_SURFACE* surface, NF_REVSRF* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfRevolution", surface, form, NF_TYPE_REVOLUTION,
                                         "Given surface is not revolution");
}
int ac_SetNbfTabCyl(NF_SURFACE* surface, NF_TABCYL* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfTabCyl", surface, form, NF_TYPE_TABCYL,
                                         "Given surface is not tabcyl");
}
int ac_SetNbfHelix(NF_SURFACE* surface, NF_HELIX* form) {
  return ac_SurfaceAccessor_cpp::SetForm("ac_SetNbfHelix", surface, form, NF_TYPE_HELIX,
                                         "Given surface is not helix");
}

int ac_UpdateNbfAnalytic(NF_SURFACE* surface, void* form) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_UpdateNbfAnalytic", 1, kNull);
  // Releasing the form already attached and then storing it would leave the
  // surface pointing at freed memory.
  if (form == surface->sfgeom) return 0;
  nfFreGeo(&surface->sfgeom);
  surface->sfgeom = form;
  return 0;
}

int ac_GetNbfDeBoorP(const NF_SURFACE* surface, NF_DEBOOR** out) {
  using namespace ac_SurfaceAccessor_cpp;
  if (const int rc = CheckPointers("ac_GetNbfDeBoorP", surface, out); rc != 0) return rc;
  *out = surface->deBoorCox;
  return 0;
}

int ac_GetNbfDeBoorFunc(const NF_DEBOOR* cache, int32_t uv, int32_t i, int32_t j, double* out) {
  return ac_SurfaceAccessor_cpp::GetDeBoorTable("ac_GetNbfDeBoorFunc", cache, uv, i, j, out, false);
}

int ac_GetNbfDeBoorDFunc(const NF_DEBOOR* cache, int32_t uv, int32_t i, int32_t j, double* out) {
  return ac_SurfaceAccessor_cpp::GetDeBoorTable("ac_GetNbfDeBoorDFunc", cache, uv, i, j, out, true);
}

int ac_GetNbfDeBoorDeriv3(const NF_DEBOOR* cache, int32_t i, int32_t j, double out[3]) {
  return ac_SurfaceAccessor_cpp::GetDeBoorDeriv("ac_GetNbfDeBoorDeriv3", cache, i, j, out, 3);
}

int ac_GetNbfDeBoorDeriv4(const NF_DEBOOR* cache, int32_t i, int32_t j, double out[4]) {
  return ac_SurfaceAccessor_cpp::GetDeBoorDeriv("ac_GetNbfDeBoorDeriv4", cache, i, j, out, 4);
}

int ac_ClearNbfDeBoor(NF_SURFACE* surface) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_ClearNbfDeBoor", 1, "NULL Input");
  NF_DEBOOR* c = surface->deBoorCox;
  if (c == nullptr) return 0;
  const int64_t uTable = static_cast<int64_t>(c->uord) * c->ucpnt;
  const int64_t vTable = static_cast<int64_t>(c->vord) * c->vcpnt;
  const int64_t points = static_cast<int64_t>(c->uord) * c->vord;
  Zero(c->ubxfunc, uTable);
  Zero(c->ubdfunc, uTable);
  Zero(c->vbxfunc, vTable);
  Zero(c->vbdfunc, vTable);
  Zero(c->pt, points * 3);
  Zero(c->qt, points * 4);
  return 0;
}

int ac_GetNbfPolInt(const NF_SURFACE* surface, int32_t* useg, int32_t* vseg, int32_t* udeg,
                    int32_t* vdeg, int32_t* uflag, int32_t* vflag) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfPolInt";
  if (surface == nullptr) return erPushCode(kName, 1, kNull);
  if (useg == nullptr || vseg == nullptr || udeg == nullptr || vdeg == nullptr ||
      uflag == nullptr || vflag == nullptr) {
    return erPushCode(kName, 2, kNull);
  }
  const NF_PLSURF* pl = surface->plsurf;
  if (pl == nullptr) return -1;
  *useg = pl->useg;
  *vseg = pl->vseg;
  *udeg = pl->udeg;
  *vdeg = pl->vdeg;
  *uflag = pl->uratflg != 0 ? 1 : 0;
  *vflag = pl->vratflg != 0 ? 1 : 0;
  return 0;
}

int ac_GetNbfPolDbl(const NF_SURFACE* surface, int32_t iu, int32_t iv, double* ubgn, double* uend,
                    double* vbgn, double* vend, double* coef) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_GetNbfPolDbl";
  if (surface == nullptr) return erPushCode(kName, 1, kNull);
  if (ubgn == nullptr || uend == nullptr || vbgn == nullptr || vend == nullptr || coef == nullptr) {
    return erPushCode(kName, 2, kNull);
  }
  const NF_PLSURF* pl = surface->plsurf;
  if (pl == nullptr) return -1;
  if (iu < 0 || iu >= pl->useg) return erPushCode(kName, 3, "No given Segment");
  if (iv < 0 || iv >= pl->vseg) return erPushCode(kName, 4, "No given Segment");
  const NF_PATCH& patch =
      pl->patch[static_cast<std::size_t>(iv) * static_cast<std::size_t>(pl->useg) + iu];
  *ubgn = patch.ubgn;
  *uend = patch.uend;
  *vbgn = patch.vbgn;
  *vend = patch.vend;
  // Stored highest power first with v fastest; handed out lowest power first with u fastest.
  const int64_t a = static_cast<int64_t>(pl->udeg) + 1;
  const int64_t b = static_cast<int64_t>(pl->vdeg) + 1;
  for (int64_t k = 0; k < b; ++k) {
    for (int64_t j = 0; j < a; ++j) {
      const double* from = patch.coef + ((a - 1 - j) * b + (b - 1 - k)) * 4;
      double* to = coef + (j + k * a) * 4;
      for (int c = 0; c < 4; ++c) to[c] = from[c];
    }
  }
  return 0;
}

int ac_FreeNbfPol(NF_SURFACE* surface) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_FreeNbfPol", 1, "NULL input");
  nfFreSfP(&surface->plsurf);
  return 0;
}

int ac_FreeNbfMesh(NF_SURFACE* surface) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("ac_FreeNbfMesh", 1, "NULL input");
  nfFreeMesh(&surface->mesh);
  return 0;
}

int gn_GetSurfParamRange(const NF_SURFACE* surface, double* ustart, double* uend, double* vstart,
                         double* vend) {
  using namespace ac_SurfaceAccessor_cpp;
  if (surface == nullptr) return erPushCode("gn_GetSurfParamRange", 1, "NULL pointer ( pzNbSrf )");
  if (ustart != nullptr) *ustart = surface->uknot[surface->uord - 1];
  if (uend != nullptr) *uend = surface->uknot[surface->ucpnt];
  if (vstart != nullptr) *vstart = surface->vknot[surface->vord - 1];
  if (vend != nullptr) *vend = surface->vknot[surface->vcpnt];
  return 0;
}

int ac_PrepareNbfPolynomial(NF_SURFACE* surface) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "ac_PrepareNbfPolynomial";
  // Relative cost of a patch evaluation by order; the product over both
  // directions bounds what the polynomial form may cost.
  constexpr double kCost[16] = {1,    1,    2,     6,     12,    30,     90,     210,
                                560,  1680, 4200,  11550, 34650, 90090,  252300, 756800};
  constexpr int32_t kMaxPolynomialOrder = 15;
  constexpr double kMaxCost = 1e9;
  int32_t uord = 0;
  int32_t vord = 0;
  if (const int rc = nfGetInt(surface, &uord, &vord, nullptr, nullptr, nullptr, nullptr); rc != 0) {
    erPush(kName, rc, "nfGetInt");
    return 10;
  }
  int32_t has = 0;
  if (const int rc = ac_CheckNbfPolynomial(surface, &has); rc != 0) {
    erPush(kName, rc, "ac_CheckNbfPolynomial");
    return 11;
  }
  if (uord < 1 || vord < 1) {
    erPush(kName, 0, "invalid order");
    return 12;
  }
  const bool affordable = uord <= kMaxPolynomialOrder && vord <= kMaxPolynomialOrder &&
                          kCost[uord] * kCost[vord] <= kMaxCost;
  if (has != 0 && !affordable) {
    nfFreSfP(&surface->plsurf);
  } else if (has == 0 && affordable) {
    if (const int rc = nfStPlsf(surface); rc != 0) {
      erPush(kName, rc, "nfStPlsf");
      return 13;
    }
  }
  return 0;
}

int gn_GetNbfCorner(const double tol[2], NF_SURFACE* surface, double corners[4][3]) {
  using namespace ac_SurfaceAccessor_cpp;
  constexpr const char* kName = "gn_GetNbfCorner";
  if (corners == nullptr) return erPushCode(kName, 1, "NULL Pointer");
  double u[2] = {0.0, 0.0};
  double v[2] = {0.0, 0.0};
  if (gn_GetSurfParamRange(surface, &u[0], &u[1], &v[0], &v[1]) != 0) {
    return erPushCode(kName, 12, "gr_GetSurfParamRange");
  }
  for (int k = 0; k < 4; ++k) {
    if (gn_sfvect2(tol, 0, u[k % 2], v[k / 2], surface, corners[k], nullptr, nullptr) != 0) {
      return erPushCode(kName, 14, "ax_sfvect");
    }
  }
  return 0;
}
