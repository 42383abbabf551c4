#include "geometry_core/nw_KnotRaise.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_DegreeRaise.h"
#include "geometry_core/nf_KnotInsert.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"
#include "geometry_core/nw_LineDegree.h"

namespace nw_KnotRaise_cpp {

struct BlockFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, BlockFree>;

struct IntFree {
  void operator()(int32_t* p) const { bfFreeMem(&p); }
};
using IntBlock = std::unique_ptr<int32_t, IntFree>;

/// A zero block of n doubles, or null (n counts from a record, checked by the caller).
DoubleBlock Doubles(std::size_t n) {
  double* p = nullptr;
  if (bfCalloc(n, sizeof(double), &p) != 0) return DoubleBlock();
  return DoubleBlock(p);
}

IntBlock Ints(std::size_t n) {
  int32_t* p = nullptr;
  if (bfCalloc(n, sizeof(int32_t), &p) != 0) return IntBlock();
  return IntBlock(p);
}

/// The insertions that bring every distinct knot of K (k + n values, order k)
/// to multiplicity k - 1: values[i] is to be inserted counts[i] times; *num of
/// them. mult(x, &m) gives the multiplicity of x, 0 or its failure status.
/// Returns 0, or 11 (mult failed, reported as multName) or 12 (a multiplicity
/// below 1) with the entry pushed under name.
template <class Mult>
int ListRaises(const char* name, const char* multName, const double* K, int32_t k, int32_t n,
               double eu, Mult mult, double* values, int32_t* counts, int32_t* num) {
  *num = 0;
  double taken = 0.0;
  for (int32_t i = 0; i < k + n; ++i) {
    if (i > 0 && std::fabs(K[i] - taken) < eu) continue;
    taken = K[i];
    int32_t m = 0;
    if (mult(taken, &m) != 0) return erPushCode(name, 11, multName);
    if (m < 1) return erPushCode(name, 12, "internal error");
    if (m < k - 1) {
      values[*num] = taken;
      counts[*num] = k - 1 - m;
      ++*num;
    }
  }
  return 0;
}

/// The points of st_ValidateKnot as they shrink: nu rows of nv points of 4
/// doubles, v running fastest (the array form of nfGetDbl).
struct Net {
  double* p;
  int32_t nu;
  int32_t nv;

  void EraseRow(int32_t row) {
    const std::size_t rowDoubles = static_cast<std::size_t>(nv) * 4;
    double* at = p + static_cast<std::size_t>(row) * rowDoubles;
    std::memmove(at, at + rowDoubles,
                 static_cast<std::size_t>(nu - row - 1) * rowDoubles * sizeof(double));
    --nu;
  }
  void EraseColumn(int32_t col) {
    std::size_t to = 0;
    for (int32_t i = 0; i < nu; ++i) {
      for (int32_t j = 0; j < nv; ++j) {
        if (j == col) continue;
        const std::size_t from =
            (static_cast<std::size_t>(i) * static_cast<std::size_t>(nv) + j) * 4;
        std::memmove(p + to, p + from, 4 * sizeof(double));
        to += 4;
      }
    }
    --nv;
  }
};

/// One direction of st_ValidateKnot: walks the interior knots of K (order k,
/// count n) and, each time a run of equal knots reaches k, drops one knot copy
/// and calls dropPoint with the index of the point row or column to remove.
/// Returns the number of removals; *nknot shrinks with them.
template <class DropPoint>
int32_t RemoveSurplus(double* K, int32_t k, int32_t n, double eu, int32_t* nknot,
                      DropPoint dropPoint) {
  int32_t removed = 0;
  int32_t run = 0;
  double previous = K[k - 1];
  for (int32_t j = k; j <= n - 1; ++j) {
    // Positions shift as copies go; j - removed is this knot's place now.
    const int32_t at = j - removed;
    const double value = K[at];
    run = std::fabs(value - previous) > eu ? 1 : run + 1;
    previous = value;
    if (run != k || at - k < 0) continue;
    std::memmove(K + at, K + at + 1, static_cast<std::size_t>(*nknot - at - 1) * sizeof(double));
    --*nknot;
    dropPoint(at - k);
    ++removed;
    --run;
  }
  return removed;
}

}  // namespace nw_KnotRaise_cpp

int st_ValidateKnot(const double tols[2], const NF_SURFACE* surface, int32_t* changed,
                    NF_SURFACE** out) {
  using namespace nw_KnotRaise_cpp;
  constexpr const char* kName = "st_ValidateKnot";
  if (changed == nullptr || out == nullptr || tols == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  *changed = 0;
  int32_t uord = 0, vord = 0, ucpnt = 0, vcpnt = 0, unknot = 0, vnknot = 0;
  if (const int rc = nfGetInt(surface, &uord, &vord, &ucpnt, &vcpnt, &unknot, &vnknot); rc != 0) {
    return erPushCode(kName, 11, "nfGetInt");
  }
  std::size_t nPoints = 0;
  std::size_t nDoubles = 0;
  if (!nh_RecordSize_h::Mul(static_cast<std::size_t>(ucpnt), static_cast<std::size_t>(vcpnt),
                            &nPoints) ||
      !nh_RecordSize_h::Mul(nPoints, 4, &nDoubles)) {
    return erPushCode(kName, 14, "calloc");
  }
  DoubleBlock uk = Doubles(static_cast<std::size_t>(unknot));
  if (!uk) return erPushCode(kName, 12, "calloc");
  DoubleBlock vk = Doubles(static_cast<std::size_t>(vnknot));
  if (!vk) return erPushCode(kName, 13, "calloc");
  DoubleBlock pts = Doubles(nDoubles);
  if (!pts) return erPushCode(kName, 14, "calloc");
  if (nfGetDbl(surface, pts.get(), uk.get(), vk.get()) != 0) return erPushCode(kName, 15, "nfGetDbl");

  Net net{pts.get(), ucpnt, vcpnt};
  const double eu = tols[1];
  const int32_t removed = RemoveSurplus(uk.get(), uord, ucpnt, eu, &unknot,
                                        [&net](int32_t row) { net.EraseRow(row); }) +
                          RemoveSurplus(vk.get(), vord, vcpnt, eu, &vnknot,
                                        [&net](int32_t col) { net.EraseColumn(col); });
  if (removed == 0) return 0;

  NF_SURFACE* raw = nullptr;
  if (nfStNURB(uord, vord, net.nu, net.nv, pts.get(), uk.get(), vk.get(), &raw) != 0) {
    return erPushCode(kName, 31, "nfStNURB");
  }
  NfSurfacePtr result(raw);
  NH_MODIFY_TRACKER* const t = &result->tracker;
  nhTrackedSet(t, &result->type, surface->type);
  nhTrackedSet(t, &result->uclsflg, surface->uclsflg);
  nhTrackedSet(t, &result->vclsflg, surface->vclsflg);
  nhTrackedSet(t, &result->upolflg, surface->upolflg);
  nhTrackedSet(t, &result->vpolflg, surface->vpolflg);
  nhTrackedSet(t, &result->uratflg, surface->uratflg);
  nhTrackedSet(t, &result->vratflg, surface->vratflg);
  *changed = 1;
  *out = result.release();
  return 0;
}

int nwMdfKnt(const double tols[2], int32_t* changed, NW_CURVE** pp) {
  using namespace nw_KnotRaise_cpp;
  constexpr const char* kName = "nwMdfKnt";
  if (changed == nullptr || pp == nullptr || *pp == nullptr || tols == nullptr) {
    return erPushCode(kName, 1, "NULL input");
  }
  *changed = 0;
  const NW_CURVE* curve = *pp;
  // The record's counts size the lists; a record that breaks its invariant sizes nothing.
  if (!nh_RecordSize_h::CountsValid(curve->mord, curve->ncpnt)) {
    return erPushCode(kName, 5, "illegal inputs ( mord or ncpnt )");
  }
  const std::size_t nknot = nh_RecordSize_h::KnotCount(curve->mord, curve->ncpnt);
  DoubleBlock values = Doubles(nknot);
  if (!values) return erPushCode(kName, 5, "calloc");
  IntBlock counts = Ints(nknot);
  if (!counts) return erPushCode(kName, 6, "calloc");
  int32_t num = 0;
  const auto mult = [&](double x, int32_t* m) { return nwSchMnt(tols, x, curve, m); };
  if (const int rc = ListRaises(kName, "nwSchMnt", curve->knot, curve->mord, curve->ncpnt, tols[1],
                                mult, values.get(), counts.get(), &num);
      rc != 0) {
    return rc;
  }
  if (num == 0) return 0;
  NW_CURVE* raw = nullptr;
  if (nwInsNts3(tols, num, values.get(), counts.get(), curve, &raw) != 0) {
    nwFreNbs(&raw);
    return erPushCode(kName, 21, "nwInsNts3");
  }
  nwFreNbs(pp);
  *pp = raw;
  *changed = 1;
  return 0;
}

int nfMdfKnt(const double tols[2], int32_t u_or_v, const NF_SURFACE* surface, NF_SURFACE** out) {
  using namespace nw_KnotRaise_cpp;
  constexpr const char* kName = "nfMdfKnt";
  if (out == nullptr || surface == nullptr || tols == nullptr) return erPushCode(kName, 1, "NULL input");
  if (u_or_v != 0 && u_or_v != 1) return erPushCode(kName, 2, "invalid input (u_or_v)");
  const int32_t k = u_or_v == 0 ? surface->uord : surface->vord;
  const int32_t n = u_or_v == 0 ? surface->ucpnt : surface->vcpnt;
  // The record's counts size the lists; a record that breaks its invariant sizes nothing.
  if (!nh_RecordSize_h::CountsValid(k, n)) return erPushCode(kName, 5, "calloc");
  const std::size_t nknot = nh_RecordSize_h::KnotCount(k, n);
  DoubleBlock values = Doubles(nknot);
  if (!values) return erPushCode(kName, 5, "calloc");
  IntBlock counts = Ints(nknot);
  if (!counts) return erPushCode(kName, 6, "calloc");
  int32_t num = 0;
  const auto mult = [&](double x, int32_t* m) { return nfSchMnt(tols, u_or_v, x, surface, m); };
  const double* K = u_or_v == 0 ? surface->uknot : surface->vknot;
  if (const int rc = ListRaises(kName, "nfSchMnt", K, k, n, tols[1], mult, values.get(),
                                counts.get(), &num);
      rc != 0) {
    return rc;
  }
  // With nothing listed nfInsNts hands out a copy: the caller always gets a new record.
  if (nfInsNts(tols, u_or_v, num, values.get(), counts.get(), surface, out) != 0) {
    return erPushCode(kName, 21, "nfInsNts");
  }
  return 0;
}

int nwDupNbs(const double tols[2], int32_t order, NW_CURVE** pp) {
  using namespace nw_KnotRaise_cpp;
  constexpr const char* kName = "nwDupNbs";
  if (pp == nullptr || *pp == nullptr) return erPushCode(kName, 1, "illegal inputs ( crvpp == NULL )");
  if (order == (*pp)->mord) return 0;
  // From here on every failure consumes the caller's curve.
  NwCurvePtr current(*pp);
  *pp = nullptr;
  if (order < current->mord) return erPushCode(kName, 2, "illegal order (can not decrease order)");
  int32_t changed = 0;
  NW_CURVE* raw = current.release();
  if (nwMdfKnt(tols, &changed, &raw) != 0) {
    current.reset(raw);
    return erPushCode(kName, 3, "err in nwMdfKnt()");
  }
  current.reset(raw);
  while (current->mord < order) {
    NW_CURVE* next = nullptr;
    if (nwDu1Nbs(tols, current.get(), &next) != 0) {
      nwFreNbs(&next);
      return erPushCode(kName, 4, "err in nwDu1Nbs()");
    }
    NwCurvePtr raised(next);
    NW_CURVE* previous = current.release();
    if (nwFreNbs(&previous) != 0) {
      current.reset(previous);
      return erPushCode(kName, 5, "err in nwFreNbs()");
    }
    current = std::move(raised);
  }
  *pp = current.release();
  return 0;
}

int nfDupNbf(const double tols[2], int32_t dir, int32_t order, const NF_SURFACE* surface,
             NF_SURFACE** out) {
  using namespace nw_KnotRaise_cpp;
  constexpr const char* kName = "nfDupNbf";
  if (surface == nullptr) return erPushCode(kName, 1, "illegal inputs ( srfp == NULL )");
  if (out == nullptr || *out != nullptr) return erPushCode(kName, 2, "illegal inputs ( *srfpp != NULL )");
  const int32_t uv = dir == 0 ? 0 : 1;
  const int32_t current = uv == 0 ? surface->uord : surface->vord;
  if (order == current) return 0;
  if (order < current) return erPushCode(kName, 3, "target order < current order");
  NF_SURFACE* raw = nullptr;
  if (nfMdfKnt(tols, uv, surface, &raw) != 0) {
    nfFreNbf(&raw);
    return erPushCode(kName, 4, "err in nfMdfKnt()");
  }
  NfSurfacePtr step(raw);
  for (int32_t k = current; k < order; ++k) {
    NF_SURFACE* next = nullptr;
    if (nfDu1Nbf(tols, uv, step.get(), &next) != 0) {
      nfFreNbf(&next);
      return erPushCode(kName, 5, "err in nfDu1Nbf()");
    }
    step.reset(next);
  }
  *out = step.release();
  return 0;
}
