#include "geometry_core/nw_Curve.h"

#include <cstring>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nw_Analytic.h"

namespace nw_Curve_cpp {

using namespace nh_RecordSize_h;

constexpr int32_t kMinOrder = 2;
constexpr int32_t kMaxOrder = 25;

struct BlockFree {
  void operator()(void* p) const { bfFreeMem(&p); }
};

/// Stored components per point of the curve (2, 3 or 4).
int32_t StoredComponents(const NW_CURVE* c) {
  if (c->dim != 2) return 4;
  return c->ratflg == 0 ? 2 : 3;
}

/// Index of the stored double behind logical component comp (0 x, 1 y, 2 z,
/// 3 w) of point i, or -1 when the curve does not store it (z of a planar
/// curve, w of a non-rational planar curve).
std::ptrdiff_t StoredIndex(const NW_CURVE* c, std::size_t i, int comp) {
  const int32_t ncomp = StoredComponents(c);
  const auto start = static_cast<std::ptrdiff_t>(i * static_cast<std::size_t>(ncomp));
  if (ncomp == 4 || comp < 2) return start + comp;
  if (comp == 3 && ncomp == 3) return start + 2;
  return -1;
}

/// The value a planar curve reads for a component it does not store.
constexpr double ImpliedValue(int comp) { return comp == 3 ? 1.0 : 0.0; }

double ReadComponent(const NW_CURVE* c, std::size_t i, int comp) {
  const std::ptrdiff_t at = StoredIndex(c, i, comp);
  return at >= 0 ? c->cpnt[at] : ImpliedValue(comp);
}

/// A tracked write through the logical access: a component the curve does not
/// store is compared with its implied value and then dropped.
void WriteComponent(NW_CURVE* c, std::size_t i, int comp, double value) {
  const std::ptrdiff_t at = StoredIndex(c, i, comp);
  double scratch = ImpliedValue(comp);
  nhTrackedSet(&c->tracker, at >= 0 ? &c->cpnt[at] : &scratch, value);
}

/// The curve's counts are usable and its knot count fits an int32.
bool CurveCountsValid(const NW_CURVE* c) {
  return CountsValid(c->mord, c->ncpnt) && KnotCountFitsInt32(c->mord, c->ncpnt);
}

/// The weights the curve will store from a 4-double array are positive and finite.
bool StoredWeightsValid(const double* cpnt, int32_t ncpnt, int32_t dim, int32_t ratflg) {
  if (dim == 2 && ratflg == 0) return true;  // no weight stored
  return WeightsValid(cpnt, static_cast<std::size_t>(ncpnt));
}

// The start shared by the two copies (codes 1 to 4): the arguments, a record of
// the same counts with the source's flags, and the source's points present.
int st_StartCopy(const char* kName, const NW_CURVE* src, NW_CURVE** out, NwCurvePtr* copy) {
  if (out != nullptr) *out = nullptr;
  if (src == nullptr || out == nullptr) {
    erPush(kName, 1, "  illegal inputs ( orgcvp )        ");
    return 1;
  }
  if (!CurveCountsValid(src)) {
    erPush(kName, 2, "  illegal inputs ( mord or ncpnt ) ");
    return 2;
  }
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(src->mord, src->ncpnt, src->dim, src->ratflg, &raw) != 0) {
    erPush(kName, 3, "  err in nwAlcNbs2()               ");
    return 3;
  }
  copy->reset(raw);
  NH_MODIFY_TRACKER* t = &raw->tracker;
  nhTrackedSet(t, &raw->type, src->type);
  nhTrackedSet(t, &raw->clsflg, src->clsflg);
  nhTrackedSet(t, &raw->plnflg, src->plnflg);
  nhTrackedSet(t, &raw->mord, src->mord);
  nhTrackedSet(t, &raw->ncpnt, src->ncpnt);
  if (src->cpnt == nullptr) {
    erPush(kName, 4, "  illegal inputs ( cpnt )          ");
    return 4;
  }
  return 0;
}
}  // namespace nw_Curve_cpp

int nwCalCmpCtp(int32_t dim, int32_t ratflg, int32_t* out) {
  if (out == nullptr) {
    erPush("nwCalCmpCtp", 1, "illegal inputs");
    return 1;
  }
  if (dim == 2) {
    *out = ratflg == 0 ? 2 : 3;
  } else {
    *out = 4;
  }
  return 0;
}

int nwGetCmpCtp(const NW_CURVE* curve, int32_t* out) {
  constexpr const char* kName = "nwGetCmpCtp";
  if (curve == nullptr) {
    erPush(kName, 1, "illegal inputs");
    return 1;
  }
  if (nwCalCmpCtp(curve->dim, curve->ratflg, out) != 0) {
    erPush(kName, 2, "err in nwCalCmpCtp()");
    return 2;
  }
  return 0;
}

int nwAlcNbs2(int32_t mord, int32_t ncpnt, int32_t dim, int32_t ratflg, NW_CURVE** out) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwAlcNbs2";
  if (out != nullptr) *out = nullptr;
  if (out == nullptr || !CountsValid(mord, ncpnt)) {
    erPush(kName, 1, "illegal inputs ( mord or ncpnt )");
    return 1;
  }
  int32_t ncomp = 0;
  if (nwCalCmpCtp(dim, ratflg, &ncomp) != 0) {
    erPush(kName, 2, "err in nwCalCmpCtp()");
    return 2;
  }
  const std::size_t nknot = KnotCount(mord, ncpnt);
  std::size_t recordBytes = 0;
  NW_CURVE* raw = nullptr;
  if (!KnotCountFitsInt32(mord, ncpnt) || !BlockBytes(sizeof(NW_CURVE), nknot, &recordBytes) ||
      bfCalloc(1, recordBytes, &raw) != 0) {
    erPush(kName, 3, "can't alloc flags and knots data area");
    return 3;
  }
  std::unique_ptr<NW_CURVE, BlockFree> record(raw);
  std::size_t nDoubles = 0;
  double* cpnt = nullptr;
  if (!Mul(static_cast<std::size_t>(ncpnt), static_cast<std::size_t>(ncomp), &nDoubles) ||
      bfCalloc(nDoubles, sizeof(double), &cpnt) != 0) {
    erPush(kName, 4, "can't alloc ctl pnts data area");
    return 4;
  }
  NW_CURVE* c = record.release();
  nhInitModifyTracker(&c->tracker);
  c->type = -1;
  c->clsflg = -1;
  c->plnflg = -1;
  c->dim = dim;
  c->ratflg = ratflg;
  c->mord = mord;
  c->ncpnt = ncpnt;
  c->knot = reinterpret_cast<double*>(c + 1);
  c->cpnt = cpnt;
  *out = c;
  return 0;
}

int nwStNURB2(int32_t mord, int32_t ncpnt, const double* cpnt, const double* knot, int32_t dim,
              int32_t ratflg, NW_CURVE** out) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwStNURB2";
  if (out == nullptr || *out != nullptr) {
    erPush(kName, 1, "illegal inputs ( crvpp != NULL)");
    return 1;
  }
  if (mord < kMinOrder || mord > kMaxOrder) {
    erPush(kName, 2, "illegal order(should be 2<=order<=25)");
    return 2;
  }
  if (ncpnt < mord) {
    erPush(kName, 3, "order > number of control points");
    return 3;
  }
  if (cpnt == nullptr) {
    erPush(kName, 4, "illegal inputs ( cpnt == NULL )");
    return 4;
  }
  if (knot == nullptr) {
    erPush(kName, 5, "illegal inputs ( knot == NULL )");
    return 5;
  }
  // Arrays come from model files: a zero, negative or non-finite weight and a
  // decreasing or non-finite knot vector would break every later evaluation.
  if (!StoredWeightsValid(cpnt, ncpnt, dim, ratflg)) {
    erPush(kName, 4, "illegal inputs ( weight <= 0 or not finite )");
    return 4;
  }
  if (!KnotsValid(knot, KnotCount(mord, ncpnt))) {
    erPush(kName, 5, "illegal inputs ( knot decreasing or not finite )");
    return 5;
  }
  NW_CURVE* raw = nullptr;
  if (nwAlcNbs2(mord, ncpnt, dim, ratflg, &raw) != 0 || raw == nullptr) {
    erPush(kName, 6, "err in nwAlcNbs2()");
    return 6;
  }
  NwCurvePtr curve(raw);
  for (std::size_t i = 0; i < static_cast<std::size_t>(ncpnt); ++i) {
    for (int comp = 0; comp < 4; ++comp) WriteComponent(curve.get(), i, comp, cpnt[i * 4 + comp]);
  }
  const std::size_t nknot = KnotCount(mord, ncpnt);
  for (std::size_t k = 0; k < nknot; ++k) nhTrackedSet(&curve->tracker, &curve->knot[k], knot[k]);
  *out = curve.release();
  return 0;
}

int nwFreeCachedData2(NW_CURVE* curve, int32_t withGeometry) {
  constexpr const char* kName = "nwFreeCachedData2";
  if (curve == nullptr) {
    erPush(kName, 5, "NULL curve pointer");
    return 5;
  }
  // Detach everything first so the record never points at freed memory.
  NW_DEBOOR* deBoor = curve->deBoorCox;
  NW_PLCURV* poly = curve->plcurv;
  NW_MMBOX* box = curve->mmbox;
  curve->deBoorCox = nullptr;
  curve->plcurv = nullptr;
  curve->mmbox = nullptr;
  if (nwFreDBR(&deBoor) != 0) {
    erPush(kName, 1, "err in nwFreDBR()");
    return 1;
  }
  if (nwFreCrP(&poly) != 0) {
    erPush(kName, 2, "err in nwFreCrP()");
    return 2;
  }
  if (nwFreMMB(&box) != 0) {
    erPush(kName, 3, "err in nwFreMMB()");
    return 3;
  }
  if (withGeometry != 0 && nwFreGeo(&curve->cvgeom) != 0) {
    erPush(kName, 4, "err in nwFreGeo()");
    return 4;
  }
  return 0;
}

int nwFreeCachedData(NW_CURVE* curve) { return nwFreeCachedData2(curve, 1); }

int nwFreNbs(NW_CURVE** pp) {
  if (pp == nullptr || *pp == nullptr) return 0;
  NW_CURVE* curve = *pp;
  *pp = nullptr;
  if (nwFreeCachedData(curve) != 0) {
    erPush("nwFreNbs", 1, "err in nwFreeCachedData()");
    *pp = curve;  // still allocated: give it back rather than lose it
    return 1;
  }
  nhReportBulkChange(&curve->tracker);
  bfFreeMem(&curve->cpnt);
  bfFreeMem(&curve);
  return 0;
}

int nwCpyNbs(const NW_CURVE* src, NW_CURVE** out) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwCpyNbs";
  NwCurvePtr copy;
  if (const int rc = st_StartCopy(kName, src, out, &copy); rc != 0) return rc;
  NH_MODIFY_TRACKER* t = &copy->tracker;
  int32_t ncomp = 0;
  if (nwGetCmpCtp(src, &ncomp) != 0) {
    erPush(kName, 9, "  err in nwGetCmpCtp()             ");
    return 9;
  }
  nhReportBulkChange(t);
  std::memcpy(copy->cpnt, src->cpnt,
              static_cast<std::size_t>(src->ncpnt) * static_cast<std::size_t>(ncomp) * sizeof(double));
  if (src->knot == nullptr) {
    erPush(kName, 5, "  illegal inputs ( knot )          ");
    return 5;
  }
  nhReportBulkChange(t);
  std::memcpy(copy->knot, src->knot, KnotCount(src->mord, src->ncpnt) * sizeof(double));
  if (src->plcurv != nullptr && nwCpyCvp(src->plcurv, &copy->plcurv) != 0) {
    erPush(kName, 6, "  err in nwCpyCvP()                ");
    return 6;
  }
  if (src->mmbox != nullptr && nwCpyMMB(src->mmbox, &copy->mmbox) != 0) {
    erPush(kName, 7, "  err in nwCpyMMB()                ");
    return 7;
  }
  if (src->cvgeom != nullptr && nwCpyGeo(src->type, src->cvgeom, &copy->cvgeom) != 0) {
    erPush(kName, 8, "  err in nwCpyNbsGeo()                ");
    return 8;
  }
  *out = copy.release();
  return 0;
}

int nwCpyNURBS(const NW_CURVE* src, NW_CURVE** out) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwCpyNURBS";
  NwCurvePtr copy;
  if (const int rc = st_StartCopy(kName, src, out, &copy); rc != 0) return rc;
  NH_MODIFY_TRACKER* t = &copy->tracker;
  for (std::size_t i = 0; i < static_cast<std::size_t>(src->ncpnt); ++i) {
    for (int comp = 0; comp < 4; ++comp) WriteComponent(copy.get(), i, comp, ReadComponent(src, i, comp));
  }
  if (src->knot == nullptr) {
    erPush(kName, 5, "  illegal inputs ( knot )          ");
    return 5;
  }
  const std::size_t nknot = KnotCount(src->mord, src->ncpnt);
  for (std::size_t k = 0; k < nknot; ++k) nhTrackedSet(t, &copy->knot[k], src->knot[k]);
  *out = copy.release();
  return 0;
}

int nwGetInt(const NW_CURVE* curve, int32_t* mord, int32_t* ncpnt, int32_t* nknot) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwGetInt";
  if (curve == nullptr) {
    erPush(kName, 4, "illegal inputs ( curvp )         ");
    return 4;
  }
  if (!CurveCountsValid(curve)) {
    erPush(kName, 5, "illegal inputs ( mord or ncpnt ) ");
    return 5;
  }
  if (mord != nullptr) *mord = curve->mord;
  if (ncpnt != nullptr) *ncpnt = curve->ncpnt;
  if (nknot != nullptr) *nknot = curve->mord + curve->ncpnt;
  return 0;
}

int nwGetDbl(const NW_CURVE* curve, double* cpnt, double* knot) {
  using namespace nw_Curve_cpp;
  constexpr const char* kName = "nwGetDbl";
  if (curve == nullptr) {
    erPush(kName, 1, "illegal inputs ( curvp )         ");
    return 1;
  }
  if (!CurveCountsValid(curve)) {
    erPush(kName, 2, "illegal inputs ( mord or ncpnt ) ");
    return 2;
  }
  if (cpnt != nullptr && curve->cpnt == nullptr) {
    erPush(kName, 3, "illegal inputs ( cpnt )          ");
    return 3;
  }
  if (knot != nullptr && curve->knot == nullptr) {
    erPush(kName, 4, "illegal inputs ( knot )          ");
    return 4;
  }
  if (cpnt != nullptr) {
    for (std::size_t i = 0; i < static_cast<std::size_t>(curve->ncpnt); ++i) {
      for (int comp = 0; comp < 4; ++comp) cpnt[i * 4 + comp] = ReadComponent(curve, i, comp);
    }
  }
  if (knot != nullptr) {
    std::memcpy(knot, curve->knot, KnotCount(curve->mord, curve->ncpnt) * sizeof(double));
  }
  return 0;
}

int nwSetDbl(NW_CURVE* curve, const double* cpnt, const double* knot) {
  using namespace nw_Curve_cpp;
  if (curve == nullptr) {
    erPush("nwSetDbl", 1, "illegal inputs ( crvp == NULL)   ");
    return 1;
  }
  // The counts are the record's own; a record whose arrays are missing or whose
  // counts are negative has nothing to overwrite.
  if (cpnt != nullptr && curve->cpnt != nullptr) {
    for (int64_t i = 0; i < curve->ncpnt; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      for (int comp = 0; comp < 4; ++comp) WriteComponent(curve, at, comp, cpnt[at * 4 + comp]);
    }
  }
  const int64_t nknot = static_cast<int64_t>(curve->mord) + curve->ncpnt;
  if (knot != nullptr && curve->knot != nullptr && nknot > 0) {
    nhReportBulkChange(&curve->tracker);
    std::memcpy(curve->knot, knot, static_cast<std::size_t>(nknot) * sizeof(double));
  }
  return 0;
}

int nwSetDblRaw(NW_CURVE* curve, int32_t ncomp, const double* cpnt, const double* knot) {
  constexpr const char* kName = "nwSetDblRaw";
  if (curve == nullptr) {
    erPush(kName, 1, "illegal inputs ( crvp == NULL)   ");
    return 1;
  }
  int32_t stored = 0;
  if (nwGetCmpCtp(curve, &stored) != 0) {
    erPush(kName, 2, "nwGetCmpCtp");
    return 2;
  }
  if (ncomp != stored) {
    erPush(kName, 3, "illegal inputs ( nComponent )");
    return 3;
  }
  if (cpnt != nullptr && curve->cpnt != nullptr && curve->ncpnt > 0) {
    nhReportBulkChange(&curve->tracker);
    std::memcpy(curve->cpnt, cpnt,
                static_cast<std::size_t>(curve->ncpnt) * static_cast<std::size_t>(ncomp) * sizeof(double));
  }
  const int64_t nknot = static_cast<int64_t>(curve->mord) + curve->ncpnt;
  if (knot != nullptr && curve->knot != nullptr && nknot > 0) {
    nhReportBulkChange(&curve->tracker);
    std::memcpy(curve->knot, knot, static_cast<std::size_t>(nknot) * sizeof(double));
  }
  return 0;
}
