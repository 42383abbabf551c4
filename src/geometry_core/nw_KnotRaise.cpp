#include "geometry_core/nw_KnotRaise.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "geometry_core/bf_Memory.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_RecordSize.h"
#include "geometry_core/nw_KnotInsert.h"
#include "geometry_core/nw_KnotSpan.h"

namespace nw_KnotRaise_cpp {

struct BlockFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, BlockFree>;

struct CurveFree {
  void operator()(NW_CURVE* c) const { nwFreNbs(&c); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

struct IntFree {
  void operator()(int32_t* p) const { bfFreeMem(&p); }
};
using IntBlock = std::unique_ptr<int32_t, IntFree>;

struct SurfaceFree {
  void operator()(NF_SURFACE* s) const { nfFreNbf(&s); }
};
using SurfacePtr = std::unique_ptr<NF_SURFACE, SurfaceFree>;

int Fail(const char* name, int code, const char* message) {
  erPush(name, code, message);
  return code;
}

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
    if (mult(taken, &m) != 0) return Fail(name, 11, multName);
    if (m < 1) return Fail(name, 12, "internal error");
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
    return Fail(kName, 1, "NULL pointer");
  }
  *changed = 0;
  int32_t uord = 0, vord = 0, ucpnt = 0, vcpnt = 0, unknot = 0, vnknot = 0;
  if (const int rc = nfGetInt(surface, &uord, &vord, &ucpnt, &vcpnt, &unknot, &vnknot); rc != 0) {
    return Fail(kName, 11, "nfGetInt");
  }
  std::size_t nPoints = 0;
  std::size_t nDoubles = 0;
  if (!nh_RecordSize_h::Mul(static_cast<std::size_t>(ucpnt), static_cast<std::size_t>(vcpnt),
                            &nPoints) ||
      !nh_RecordSize_h::Mul(nPoints, 4, &nDoubles)) {
    return Fail(kName, 14, "calloc");
  }
  DoubleBlock uk = Doubles(static_cast<std::size_t>(unknot));
  if (!uk) return Fail(kName, 12, "calloc");
  DoubleBlock vk = Doubles(static_cast<std::size_t>(vnknot));
  if (!vk) return Fail(kName, 13, "calloc");
  DoubleBlock pts = Doubles(nDoubles);
  if (!pts) return Fail(kName, 14, "calloc");
  if (nfGetDbl(surface, pts.get(), uk.get(), vk.get()) != 0) return Fail(kName, 15, "nfGetDbl");

  Net net{pts.get(), ucpnt, vcpnt};
  const double eu = tols[1];
  const int32_t removed = RemoveSurplus(uk.get(), uord, ucpnt, eu, &unknot,
                                        [&net](int32_t row) { net.EraseRow(row); }) +
                          RemoveSurplus(vk.get(), vord, vcpnt, eu, &vnknot,
                                        [&net](int32_t col) { net.EraseColumn(col); });
  if (removed == 0) return 0;

  NF_SURFACE* raw = nullptr;
  if (nfStNURB(uord, vord, net.nu, net.nv, pts.get(), uk.get(), vk.get(), &raw) != 0) {
    return Fail(kName, 31, "nfStNURB");
  }
  SurfacePtr result(raw);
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
    return Fail(kName, 1, "NULL input");
  }
  *changed = 0;
  const NW_CURVE* curve = *pp;
  // The record's counts size the lists; a record that breaks its invariant sizes nothing.
  if (!nh_RecordSize_h::CountsValid(curve->mord, curve->ncpnt)) {
    return Fail(kName, 5, "illegal inputs ( mord or ncpnt )");
  }
  const std::size_t nknot = nh_RecordSize_h::KnotCount(curve->mord, curve->ncpnt);
  DoubleBlock values = Doubles(nknot);
  if (!values) return Fail(kName, 5, "calloc");
  IntBlock counts = Ints(nknot);
  if (!counts) return Fail(kName, 6, "calloc");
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
    return Fail(kName, 21, "nwInsNts3");
  }
  nwFreNbs(pp);
  *pp = raw;
  *changed = 1;
  return 0;
}
