#include "geometry_core/nf_DegreeRaise.h"

#include <cstddef>
#include <cstring>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_SurfaceLines.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nw_LineDegree.h"

namespace nf_DegreeRaise_cpp {

using nf_SurfaceLines_h::Lines;
using nf_SurfaceLines_h::LinesOf;

struct DoubleFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, DoubleFree>;

/// Exchange and reversal of one change type.
struct Change {
  bool exchange;
  bool reverseU;  // the new u
  bool reverseV;  // the new v
};
constexpr Change kChanges[8] = {{false, false, false}, {true, false, false}, {true, true, false},
                                {false, true, false},  {false, true, true},  {true, true, true},
                                {true, false, true},   {false, false, true}};

/// The knots of one new direction: copied, or mirrored and reversed.
void DirectionKnots(const double* from, int32_t n, bool reverse, double* to) {
  for (int32_t k = 0; k < n; ++k) to[k] = reverse ? 1.0 - from[n - 1 - k] : from[k];
}

}  // namespace nf_DegreeRaise_cpp

int nfDu1Nbf(const double tols[2], int32_t dir, const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_DegreeRaise_cpp;
  constexpr const char* kName = "nfDu1Nbf";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  if (out == nullptr || *out != nullptr) return erPushCode(kName, 2, "illegal inputs ( *srfpp != NULL )");
  const int32_t d = dir == 0 ? 0 : 1;
  const Lines from = LinesOf(surface, d);
  // An order below 2 has no segments; nwDu1Nbs refuses it below.
  const int32_t e = from.ord >= 2 ? (from.cnt - 1) / (from.ord - 1) : 0;
  NF_SURFACE* rawSurface = nullptr;
  const int rcAlc = d == 0 ? nfAlcNbf(surface->uord + 1, surface->vord, surface->ucpnt + e,
                                      surface->vcpnt, &rawSurface)
                           : nfAlcNbf(surface->uord, surface->vord + 1, surface->ucpnt,
                                      surface->vcpnt + e, &rawSurface);
  if (rcAlc != 0) return erPushCode(kName, 3, "err in nfAlcNbf()");
  NfSurfacePtr raised(rawSurface);
  NW_CURVE* rawWork = nullptr;
  if (nwAlcNbs2(from.ord, from.cnt, -1, -1, &rawWork) != 0) {
    return erPushCode(kName, 4, "err in nwAlcNbs2()");
  }
  NwCurvePtr work(rawWork);
  std::memcpy(work->knot, nf_SurfaceLines_h::KnotsOf(surface, d),
              nh_RecordSize_h::KnotCount(from.ord, from.cnt) * sizeof(double));
  const int32_t other = 1 - d;
  const Lines across = LinesOf(surface, other);
  std::memcpy(nf_SurfaceLines_h::KnotsOf(raised.get(), other),
              nf_SurfaceLines_h::KnotsOf(surface, other),
              nh_RecordSize_h::KnotCount(across.ord, across.cnt) * sizeof(double));

  NwCurvePtr line;
  for (int32_t j = 0; j < from.nlines; ++j) {
    nf_SurfaceLines_h::GetLine(surface, d, j, work->cpnt);
    line.reset();
    NW_CURVE* rawLine = nullptr;
    if (nwDu1Nbs(tols, work.get(), &rawLine) != 0) return erPushCode(kName, 5, "err in nwDu1Nbs()");
    line.reset(rawLine);
    nf_SurfaceLines_h::SetLine(raised.get(), d, j, line->cpnt);
  }
  std::memcpy(nf_SurfaceLines_h::KnotsOf(raised.get(), d), line->knot,
              nh_RecordSize_h::KnotCount(line->mord, line->ncpnt) * sizeof(double));
  *out = raised.release();
  return 0;
}

int nfCgUvNf(const double tols[2], int32_t type, const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nf_DegreeRaise_cpp;
  constexpr const char* kName = "nfCgUvNf";
  (void)tols;
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  if (out == nullptr || *out != nullptr) return erPushCode(kName, 2, "illegal inputs ( srfpp != NULL )");
  if (type == 0) {
    if (nfCpyNbf(surface, out) != 0) return erPushCode(kName, 3, "err in nfCpyNbf()");
    return 0;
  }
  if (type < 0 || type > 7) return erPushCode(kName, 4, "illegal change type");
  const Change change = kChanges[type];
  const int32_t oldU = surface->ucpnt;
  const int32_t nu = change.exchange ? surface->vcpnt : surface->ucpnt;
  const int32_t nv = change.exchange ? surface->ucpnt : surface->vcpnt;
  const int32_t ku = change.exchange ? surface->vord : surface->uord;
  const int32_t kv = change.exchange ? surface->uord : surface->vord;
  const double* fromU = change.exchange ? surface->vknot : surface->uknot;
  const double* fromV = change.exchange ? surface->uknot : surface->vknot;

  std::size_t nPoints = 0;
  double* rawPoints = nullptr;
  double* rawUKnots = nullptr;
  double* rawVKnots = nullptr;
  if (!nh_RecordSize_h::Mul(static_cast<std::size_t>(nu), static_cast<std::size_t>(nv), &nPoints) ||
      bfCalloc(nPoints * 4, sizeof(double), &rawPoints) != 0) {
    return erPushCode(kName, 5, "can not allocate work area");
  }
  DoubleBlock points(rawPoints);
  if (bfCalloc(nh_RecordSize_h::KnotCount(ku, nu), sizeof(double), &rawUKnots) != 0) {
    return erPushCode(kName, 5, "can not allocate work area");
  }
  DoubleBlock uknots(rawUKnots);
  if (bfCalloc(nh_RecordSize_h::KnotCount(kv, nv), sizeof(double), &rawVKnots) != 0) {
    return erPushCode(kName, 5, "can not allocate work area");
  }
  DoubleBlock vknots(rawVKnots);

  for (int32_t i = 0; i < nu; ++i) {
    const int32_t mu = change.reverseU ? nu - 1 - i : i;
    for (int32_t j = 0; j < nv; ++j) {
      const int32_t mv = change.reverseV ? nv - 1 - j : j;
      // Old (u index, v index) of the new point (i, j).
      const int32_t iu = change.exchange ? mv : mu;
      const int32_t iv = change.exchange ? mu : mv;
      const double* src =
          surface->cpnt + (static_cast<std::size_t>(iv) * oldU + static_cast<std::size_t>(iu)) * 4;
      std::memcpy(points.get() + (static_cast<std::size_t>(i) * nv + j) * 4, src,
                  4 * sizeof(double));
    }
  }
  DirectionKnots(fromU, ku + nu, change.reverseU, uknots.get());
  DirectionKnots(fromV, kv + nv, change.reverseV, vknots.get());
  NF_SURFACE* raw = nullptr;
  if (nfStNURB(ku, kv, nu, nv, points.get(), uknots.get(), vknots.get(), &raw) != 0) {
    nfFreNbf(&raw);
    return erPushCode(kName, 6, "err in nfStNURB()");
  }
  *out = raw;
  return 0;
}
