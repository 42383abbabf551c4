#include "geometry_core/nf_Surface.h"

#include <cstring>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "geometry_core/nf_RoughMesh.h"
#include "geometry_core/nh_RecordSize.h"

namespace nf_Surface_cpp {

using namespace nh_RecordSize_h;

constexpr int32_t kMinOrder = 2;
constexpr int32_t kMaxOrder = 25;

/// One direction of a record is usable and its knot count fits an int32.
bool DirectionValid(int32_t ord, int32_t ncpnt) {
  return CountsValid(ord, ncpnt) && KnotCountFitsInt32(ord, ncpnt);
}

/// ucpnt × vcpnt as a size; false when it overflows.
bool PointCount(int32_t ucpnt, int32_t vcpnt, std::size_t* n) {
  return Mul(static_cast<std::size_t>(ucpnt), static_cast<std::size_t>(vcpnt), n);
}

/// Doubles of the single block after the record: points, u knots, v knots.
bool BlockDoubles(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, std::size_t* n) {
  std::size_t points = 0;
  std::size_t cpntDoubles = 0;
  std::size_t withU = 0;
  return PointCount(ucpnt, vcpnt, &points) && Mul(points, 4, &cpntDoubles) &&
         Add(cpntDoubles, KnotCount(uord, ucpnt), &withU) && Add(withU, KnotCount(vord, vcpnt), n);
}

/// Offset of point (i, j) in the stored layout (u fastest) and in the public
/// array form (v fastest).
std::size_t StoredAt(const NF_SURFACE* s, std::size_t i, std::size_t j) {
  return (j * static_cast<std::size_t>(s->ucpnt) + i) * 4;
}
std::size_t ArrayAt(const NF_SURFACE* s, std::size_t i, std::size_t j) {
  return (i * static_cast<std::size_t>(s->vcpnt) + j) * 4;
}

/// Tracked writes of every control point from the public array form.
void WriteFromArray(NF_SURFACE* s, const double* cpnt) {
  for (int64_t i = 0; i < s->ucpnt; ++i) {
    for (int64_t j = 0; j < s->vcpnt; ++j) {
      const std::size_t from = ArrayAt(s, static_cast<std::size_t>(i), static_cast<std::size_t>(j));
      const std::size_t to = StoredAt(s, static_cast<std::size_t>(i), static_cast<std::size_t>(j));
      for (int c = 0; c < 4; ++c) nhTrackedSet(&s->tracker, &s->cpnt[to + c], cpnt[from + c]);
    }
  }
}

/// Tracked writes of n values, one by one.
void WriteTracked(NH_MODIFY_TRACKER* t, double* dst, const double* src, std::size_t n) {
  for (std::size_t k = 0; k < n; ++k) nhTrackedSet(t, &dst[k], src[k]);
}

/// One bulk write of n values.
void WriteBulk(NH_MODIFY_TRACKER* t, double* dst, const double* src, std::size_t n) {
  nhReportBulkChange(t);
  std::memcpy(dst, src, n * sizeof(double));
}

/// Copies the integer members that both copies share, as tracked writes.
void CopyCounts(const NF_SURFACE* src, NF_SURFACE* dst) {
  NH_MODIFY_TRACKER* t = &dst->tracker;
  nhTrackedSet(t, &dst->type, src->type);
  nhTrackedSet(t, &dst->uclsflg, src->uclsflg);
  nhTrackedSet(t, &dst->vclsflg, src->vclsflg);
  nhTrackedSet(t, &dst->upolflg, src->upolflg);
  nhTrackedSet(t, &dst->vpolflg, src->vpolflg);
  nhTrackedSet(t, &dst->uratflg, src->uratflg);
  nhTrackedSet(t, &dst->vratflg, src->vratflg);
  nhTrackedSet(t, &dst->uord, src->uord);
  nhTrackedSet(t, &dst->vord, src->vord);
  nhTrackedSet(t, &dst->ucpnt, src->ucpnt);
  nhTrackedSet(t, &dst->vcpnt, src->vcpnt);
}

/// Steps shared by both copies: checks, allocation and the integer members.
/// Returns 0 with *copy set, or the failing code after pushing under name.
int StartCopy(const char* name, const NF_SURFACE* src, NF_SURFACE** out, NfSurfacePtr* copy) {
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(name, 1, "illegal inputs ( orgsfp )");
    return 1;
  }
  if (!DirectionValid(src->uord, src->ucpnt)) {
    erPush(name, 2, "illegal inputs ( uord or ucpnt )");
    return 2;
  }
  if (!DirectionValid(src->vord, src->vcpnt)) {
    erPush(name, 3, "illegal inputs ( vord or vcpnt )");
    return 3;
  }
  NF_SURFACE* raw = nullptr;
  if (nfAlcNbf(src->uord, src->vord, src->ucpnt, src->vcpnt, &raw) != 0) {
    erPush(name, 4, "err in nfAlcNbf()");
    return 4;
  }
  copy->reset(raw);
  CopyCounts(src, raw);
  return 0;
}

/// The source arrays every copy needs; 0 or the failing code after pushing.
int CheckSourceArrays(const char* name, const NF_SURFACE* src) {
  if (src->cpnt == nullptr) {
    erPush(name, 5, "illegal inputs ( cpnt )");
    return 5;
  }
  if (src->uknot == nullptr) {
    erPush(name, 6, "illegal inputs ( uknot )");
    return 6;
  }
  if (src->vknot == nullptr) {
    erPush(name, 7, "illegal inputs ( vknot )");
    return 7;
  }
  return 0;
}

}  // namespace nf_Surface_cpp

int nfAlcNbf(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, NF_SURFACE** out) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfAlcNbf";
  if (out != nullptr) *out = nullptr;
  if (out == nullptr || !CountsValid(uord, ucpnt)) {
    erPush(kName, 1, "illegal inputs ( uord or ucpnt )");
    return 1;
  }
  if (!CountsValid(vord, vcpnt)) {
    erPush(kName, 2, "illegal inputs ( vord or vcpnt )");
    return 2;
  }
  std::size_t nDoubles = 0;
  std::size_t bytes = 0;
  NF_SURFACE* s = nullptr;
  if (!KnotCountFitsInt32(uord, ucpnt) || !KnotCountFitsInt32(vord, vcpnt) ||
      !BlockDoubles(uord, vord, ucpnt, vcpnt, &nDoubles) ||
      !BlockBytes(sizeof(NF_SURFACE), nDoubles, &bytes) || bfCalloc(1, bytes, &s) != 0) {
    erPush(kName, 3, "can't alloc surf data area");
    return 3;
  }
  nhInitModifyTracker(&s->tracker);
  s->type = -1;
  s->uclsflg = -1;
  s->vclsflg = -1;
  s->upolflg = -1;
  s->vpolflg = -1;
  s->uratflg = -1;
  s->vratflg = -1;
  s->uord = uord;
  s->vord = vord;
  s->ucpnt = ucpnt;
  s->vcpnt = vcpnt;
  s->cpnt = reinterpret_cast<double*>(s + 1);
  s->uknot = s->cpnt + static_cast<std::size_t>(ucpnt) * static_cast<std::size_t>(vcpnt) * 4;
  s->vknot = s->uknot + KnotCount(uord, ucpnt);
  s->rotparam = -1;
  s->nrmdir = -1;
  *out = s;
  return 0;
}

int nfStNURB(int32_t uord, int32_t vord, int32_t ucpnt, int32_t vcpnt, const double* cpnt,
             const double* kntu, const double* kntv, NF_SURFACE** out) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfStNURB";
  if (out == nullptr || *out != nullptr) {
    erPush(kName, 1, "illegal inputs ( *srfpp != NULL )");
    return 1;
  }
  if (uord < kMinOrder || uord > kMaxOrder) {
    erPush(kName, 3, "invalid u-dir order");
    return 3;
  }
  if (ucpnt < uord) {
    erPush(kName, 4, "number of CPNT");
    return 4;
  }
  if (vord < kMinOrder || vord > kMaxOrder) {
    erPush(kName, 5, "invalid v-dir order");
    return 5;
  }
  if (vcpnt < vord) {
    erPush(kName, 6, "number of CPNT");
    return 6;
  }
  if (cpnt == nullptr) {
    erPush(kName, 7, "illegal inputs ( cpnt == NULL )");
    return 7;
  }
  if (kntu == nullptr) {
    erPush(kName, 8, "illegal inputs ( kntu == NULL )");
    return 8;
  }
  if (kntv == nullptr) {
    erPush(kName, 9, "illegal inputs ( kntv == NULL )");
    return 9;
  }
  // Arrays come from model files: weights must be usable and knots ordered.
  // A point count that overflows cannot be an array; the allocation refuses it.
  std::size_t npoints = 0;
  if (PointCount(ucpnt, vcpnt, &npoints) && !WeightsValid(cpnt, npoints)) {
    erPush(kName, 7, "illegal inputs ( weight <= 0 or not finite )");
    return 7;
  }
  if (!KnotsValid(kntu, KnotCount(uord, ucpnt))) {
    erPush(kName, 8, "illegal inputs ( kntu decreasing or not finite )");
    return 8;
  }
  if (!KnotsValid(kntv, KnotCount(vord, vcpnt))) {
    erPush(kName, 9, "illegal inputs ( kntv decreasing or not finite )");
    return 9;
  }
  NF_SURFACE* raw = nullptr;
  if (nfAlcNbf(uord, vord, ucpnt, vcpnt, &raw) != 0) {
    erPush(kName, 10, "err in nfAlcNbf()");
    return 10;
  }
  NfSurfacePtr s(raw);
  WriteFromArray(s.get(), cpnt);
  WriteTracked(&s->tracker, s->uknot, kntu, KnotCount(uord, ucpnt));
  WriteTracked(&s->tracker, s->vknot, kntv, KnotCount(vord, vcpnt));
  *out = s.release();
  return 0;
}

int nfFreeCachedData(NF_SURFACE* surface) {
  constexpr const char* kName = "nfFreeCachedData";
  if (surface == nullptr) {
    erPush(kName, 10, "NULL surface pointer");
    return 10;
  }
  // Detach everything first so the record never points at freed memory.
  NF_DEBOOR* deBoor = surface->deBoorCox;
  NF_PLSURF* poly = surface->plsurf;
  NF_MMBOX* box = surface->mmbox;
  void* geom = surface->sfgeom;
  NW_CURVE* bnd[4] = {surface->u0bndcv, surface->u1bndcv, surface->v0bndcv, surface->v1bndcv};
  RoughMesh* mesh = surface->mesh;
  surface->deBoorCox = nullptr;
  surface->plsurf = nullptr;
  surface->mmbox = nullptr;
  surface->sfgeom = nullptr;
  surface->u0bndcv = nullptr;
  surface->u1bndcv = nullptr;
  surface->v0bndcv = nullptr;
  surface->v1bndcv = nullptr;
  surface->mesh = nullptr;
  if (nfFreDBR(&deBoor) != 0) {
    erPush(kName, 1, "err in nfFreDBR()");
    return 1;
  }
  if (nfFreSfP(&poly) != 0) {
    erPush(kName, 2, "err in nfFreSfP()");
    return 2;
  }
  if (nfFreMMB(&box) != 0) {
    erPush(kName, 3, "err in nfFreMMB()");
    return 3;
  }
  if (nfFreGeo(&geom) != 0) {
    erPush(kName, 4, "err in nfFreGeo()");
    return 4;
  }
  for (int k = 0; k < 4; ++k) {
    if (nwFreNbs(&bnd[k]) != 0) {
      erPush(kName, 5 + k, "err in nwFreNbs()");
      return 5 + k;
    }
  }
  if (nfFreeMesh(&mesh) != 0) {
    erPush(kName, 9, "err in nfFreeMesh()");
    return 9;
  }
  return 0;
}

int nfFreNbf(NF_SURFACE** pp) {
  if (pp == nullptr || *pp == nullptr) return 0;
  NF_SURFACE* s = *pp;
  *pp = nullptr;
  nhTrackedSet(&s->tracker, &s->uknot, nullptr);
  nhTrackedSet(&s->tracker, &s->vknot, nullptr);
  nhTrackedSet(&s->tracker, &s->cpnt, nullptr);
  if (nfFreeCachedData(s) != 0) {
    erPush("nfFreNbf", 1, "err in nfFreeCachedData()");
    *pp = s;  // still allocated: give it back rather than lose it
    return 1;
  }
  bfFreeMem(&s);
  return 0;
}

int nfCpyNbf(const NF_SURFACE* src, NF_SURFACE** out) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfCpyNbf";
  NfSurfacePtr copy;
  int rc = StartCopy(kName, src, out, &copy);
  if (rc == 0) rc = CheckSourceArrays(kName, src);
  if (rc != 0) return rc;
  NH_MODIFY_TRACKER* t = &copy->tracker;
  std::size_t npoints = 0;
  PointCount(src->ucpnt, src->vcpnt, &npoints);
  WriteBulk(t, copy->cpnt, src->cpnt, npoints * 4);
  WriteBulk(t, copy->uknot, src->uknot, KnotCount(src->uord, src->ucpnt));
  WriteBulk(t, copy->vknot, src->vknot, KnotCount(src->vord, src->vcpnt));
  const NW_CURVE* const from[4] = {src->u0bndcv, src->u1bndcv, src->v0bndcv, src->v1bndcv};
  NW_CURVE** const to[4] = {&copy->u0bndcv, &copy->u1bndcv, &copy->v0bndcv, &copy->v1bndcv};
  for (int k = 0; k < 4; ++k) {
    if (from[k] != nullptr && nwCpyNbs(from[k], to[k]) != 0) {
      erPush(kName, 8 + k, "err in nwCpyNbs()");
      return 8 + k;
    }
  }
  // The polynomial form is only a cache: a copy without it is still complete.
  if (src->plsurf != nullptr && nfCpySfP(src->plsurf, &copy->plsurf) != 0) erClear();
  if (src->mmbox != nullptr && nfCpyMMB(src->mmbox, &copy->mmbox) != 0) {
    erPush(kName, 13, "err in nfCpyMMB()");
    return 13;
  }
  nhTrackedSet(t, &copy->rotparam, src->rotparam);
  nhTrackedSet(t, &copy->nrmdir, src->nrmdir);
  if (src->sfgeom != nullptr && nfCpyNbfGeo(src, &copy->sfgeom) != 0) {
    erPush(kName, 14, "err in nfCpyNbfGeo()");
    return 14;
  }
  *out = copy.release();
  return 0;
}

int nfCpyNURBS(const NF_SURFACE* src, NF_SURFACE** out) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfCpyNURBS";
  NfSurfacePtr copy;
  int rc = StartCopy(kName, src, out, &copy);
  if (rc == 0) rc = CheckSourceArrays(kName, src);
  if (rc != 0) return rc;
  NH_MODIFY_TRACKER* t = &copy->tracker;
  std::size_t npoints = 0;
  PointCount(src->ucpnt, src->vcpnt, &npoints);
  WriteTracked(t, copy->cpnt, src->cpnt, npoints * 4);
  WriteTracked(t, copy->uknot, src->uknot, KnotCount(src->uord, src->ucpnt));
  WriteTracked(t, copy->vknot, src->vknot, KnotCount(src->vord, src->vcpnt));
  *out = copy.release();
  return 0;
}

int nfGetInt(const NF_SURFACE* surface, int32_t* uord, int32_t* vord, int32_t* ucpnt,
             int32_t* vcpnt, int32_t* unknot, int32_t* vnknot) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfGetInt";
  if (surface == nullptr) {
    erPush(kName, 4, "illegal inputs ( surfp )");
    return 4;
  }
  if (!DirectionValid(surface->uord, surface->ucpnt)) {
    erPush(kName, 5, "illegal inputs ( uord or ucpnt )");
    return 5;
  }
  if (!DirectionValid(surface->vord, surface->vcpnt)) {
    erPush(kName, 6, "illegal inputs ( vord or vcpnt )");
    return 6;
  }
  if (uord != nullptr) *uord = surface->uord;
  if (vord != nullptr) *vord = surface->vord;
  if (ucpnt != nullptr) *ucpnt = surface->ucpnt;
  if (vcpnt != nullptr) *vcpnt = surface->vcpnt;
  if (unknot != nullptr) *unknot = surface->uord + surface->ucpnt;
  if (vnknot != nullptr) *vnknot = surface->vord + surface->vcpnt;
  return 0;
}

int nfGetDbl(const NF_SURFACE* surface, double* cpnt, double* uknot, double* vknot) {
  using namespace nf_Surface_cpp;
  constexpr const char* kName = "nfGetDbl";
  if (surface == nullptr) {
    erPush(kName, 1, "illegal inputs ( surfp )");
    return 1;
  }
  if (!DirectionValid(surface->uord, surface->ucpnt)) {
    erPush(kName, 2, "illegal inputs ( uord or ucpnt )");
    return 2;
  }
  if (!DirectionValid(surface->vord, surface->vcpnt)) {
    erPush(kName, 3, "illegal inputs ( vord or vcpnt )");
    return 3;
  }
  if (cpnt != nullptr && surface->cpnt == nullptr) {
    erPush(kName, 4, "illegal inputs ( cpnt )");
    return 4;
  }
  if (uknot != nullptr && surface->uknot == nullptr) {
    erPush(kName, 5, "illegal inputs ( uknot )");
    return 5;
  }
  if (vknot != nullptr && surface->vknot == nullptr) {
    erPush(kName, 6, "illegal inputs ( vknot )");
    return 6;
  }
  if (cpnt != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(surface->ucpnt); ++i) {
      for (std::size_t j = 0; j < static_cast<std::size_t>(surface->vcpnt); ++j) {
        std::memcpy(cpnt + ArrayAt(surface, i, j), surface->cpnt + StoredAt(surface, i, j),
                    4 * sizeof(double));
      }
    }
  }
  if (uknot != nullptr) {
    std::memcpy(uknot, surface->uknot, KnotCount(surface->uord, surface->ucpnt) * sizeof(double));
  }
  if (vknot != nullptr) {
    std::memcpy(vknot, surface->vknot, KnotCount(surface->vord, surface->vcpnt) * sizeof(double));
  }
  return 0;
}

int nfSetDbl(NF_SURFACE* surface, const double* cpnt, const double* uknot, const double* vknot) {
  using namespace nf_Surface_cpp;
  if (surface == nullptr) {
    erPush("nfSetDbl", 1, "illegal inputs ( srfp == NULL )");
    return 1;
  }
  // The counts are the record's own; missing arrays or negative counts leave
  // nothing to overwrite.
  if (cpnt != nullptr && surface->cpnt != nullptr) WriteFromArray(surface, cpnt);
  const int64_t nu = static_cast<int64_t>(surface->uord) + surface->ucpnt;
  const int64_t nv = static_cast<int64_t>(surface->vord) + surface->vcpnt;
  if (uknot != nullptr && surface->uknot != nullptr && nu > 0) {
    WriteBulk(&surface->tracker, surface->uknot, uknot, static_cast<std::size_t>(nu));
  }
  if (vknot != nullptr && surface->vknot != nullptr && nv > 0) {
    WriteBulk(&surface->tracker, surface->vknot, vknot, static_cast<std::size_t>(nv));
  }
  return 0;
}
