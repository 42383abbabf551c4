#include "geometry_core/nw_CircleArc.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <numbers>

#include "geometry_core/ap_CreateCircle.h"
#include "geometry_core/bf_Memory.h"
#include "geometry_core/bf_VectorMath.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ThreadPrivate.h"
#include "geometry_core/nw_Transform.h"

namespace nw_CircleArc_cpp {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Above this radius a quintic segment would stray too far from the circle, so
// the polynomial form doubles its segments.
constexpr double kQuinticRadiusLimit = 50.0;

struct BlockFree {
  void operator()(double* p) const { bfFreeMem(&p); }
};
using DoubleBlock = std::unique_ptr<double, BlockFree>;

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

/// The least i in 1 .. n - 1 with sweep <= table[i], or 0 when there is none.
int32_t SegmentCount(const NhCirSegment& seg, double sweep) {
  const int32_t n = seg.iNumBreak < kNhMaxCirBreak ? seg.iNumBreak : kNhMaxCirBreak;
  for (int32_t i = 1; i < n; ++i) {
    if (sweep <= seg.adBreakAngle[i]) return i;
  }
  return 0;
}

}  // namespace nw_CircleArc_cpp

int nwCvCrNb(const double tol[2], const double o[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp) {
  using namespace nw_CircleArc_cpp;
  constexpr const char* kName = "nwCvCrNb";
  if (crvpp == nullptr || *crvpp != nullptr) {
    return erPushCode(kName, 1, "illegal inputs (crvpp is not NULL");
  }
  if (tol == nullptr || o == nullptr || e1 == nullptr || e2 == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  const double r1 = Length(e1);
  const double r2 = Length(e2);
  if (r1 < tol[1]) return erPushCode(kName, 2, "first vector is zero length");
  if (r2 < tol[1]) return erPushCode(kName, 3, "second vector is zero length");
  if (std::fabs(r1 - r2) > tol[0]) return erPushCode(kName, 4, "first vector is same with second");
  double sweep = end - start;
  if (sweep <= 0.0) return erPushCode(kName, 5, "start angle >= end angle");
  if (sweep > kTwoPi) sweep = kTwoPi;
  const NhCirSegment* seg = nhRefCirSegment();
  int32_t c = seg != nullptr ? SegmentCount(*seg, sweep) : 0;
  if (c == 0) return erPushCode(kName, 7, "internal error (invalid segnum)");

  NW_CURVE* raw = nullptr;
  if (seg->iCptType == 5) {
    if (c == 1) {
      c = 2;
    } else if (r1 > kQuinticRadiusLimit) {
      c *= 2;
    }
    if (ap_CreateCircleDim5(tol, o, e1, e2, start, c, sweep / c, &raw) != 0) {
      nwFreNbs(&raw);
      return erPushCode(kName, 8, "err in ap_CreateCircleDim5()");
    }
  } else if (ap_CreateCircle(tol, o, e1, e2, start, c, sweep / c, &raw) != 0) {
    nwFreNbs(&raw);
    return erPushCode(kName, 9, "err in ap_CreateCircle()");
  }
  *crvpp = raw;
  return 0;
}

int nwCvElNb(const double tol[2], const double o[3], const double e1[3], const double e2[3],
             double start, double end, NW_CURVE** crvpp) {
  using namespace nw_CircleArc_cpp;
  constexpr const char* kName = "nwCvElNb";
  if (crvpp == nullptr || *crvpp != nullptr) return erPushCode(kName, 1, "illegal inputs ( crvpp )");
  if (tol == nullptr || o == nullptr || e1 == nullptr || e2 == nullptr) {
    return erPushCode(kName, 1, "NULL pointer");
  }
  const double a = Length(e1);
  const double b = Length(e2);
  if (a < tol[1]) return erPushCode(kName, 2, "fist vector length is zero");
  if (b < tol[1]) return erPushCode(kName, 3, "second vector length is zero");
  if (!(end - start > 0.0)) return erPushCode(kName, 4, "start angle <= 0");
  const double ta = std::atan2(a * std::sin(start), b * std::cos(start));
  double tb = std::atan2(a * std::sin(end), b * std::cos(end));
  // atan2 folds into (-π, π]: an end that wrapped past the start, or a closed
  // arc, comes back one turn short.
  if ((tb - ta) * a < tol[1]) tb += kTwoPi;
  constexpr double kOrigin[3] = {0.0, 0.0, 0.0};
  constexpr double kX[3] = {1.0, 0.0, 0.0};
  constexpr double kY[3] = {0.0, 1.0, 0.0};
  NW_CURVE* raw = nullptr;
  if (nwCvCrNb(tol, kOrigin, kX, kY, ta, tb, &raw) != 0) return erPushCode(kName, 5, "err in nwCvCrNb()");
  NwCurvePtr arc(raw);
  double m[16] = {0.0};
  for (int r = 0; r < 3; ++r) {
    m[r * 4 + 0] = e1[r];
    m[r * 4 + 1] = e2[r];
    m[r * 4 + 3] = o[r];
  }
  m[15] = 1.0;
  // The arc's weights are positive, so the map moves every point; what it
  // decides beyond them (flags, caches) does not concern a new curve.
  nwMtxNbs(tol, m, arc.get());
  *crvpp = arc.release();
  return 0;
}

int nwCvElag(const double tol[2], int32_t flag, double a, double b, double angi, double* ango) {
  using namespace nw_CircleArc_cpp;
  constexpr const char* kName = "nwCvElag";
  if (tol == nullptr || ango == nullptr) return erPushCode(kName, 1, "NULL pointer");
  const double u = tol[1];
  const double d = kTwoPi * std::floor(angi / kTwoPi);
  const double alpha = angi - d;
  *ango = d;
  constexpr double kQuarter = std::numbers::pi / 2.0;
  for (int q = 0; q <= 4; ++q) {
    if (std::fabs(alpha - q * kQuarter) < u) {
      *ango = d + q * kQuarter;
      return 0;
    }
  }
  double point[3] = {0.0, 0.0, 0.0};
  if (flag == 0) {
    point[0] = a * std::cos(alpha);
    point[1] = b * std::sin(alpha);
  } else {
    const double q = std::tan(alpha);
    const double f = a * a * q * q + b * b;
    if (f < u || std::fabs(b) < u) return erPushCode(kName, 3, "0 Div.");
    double x = std::sqrt(a * a * b * b / f);
    double y = std::sqrt(a * a * b * b * q * q / f);
    if (alpha > kQuarter && alpha < 3.0 * kQuarter) x = -x;
    if (alpha > 2.0 * kQuarter && alpha < kTwoPi) y = -y;
    point[0] = x;
    point[1] = y * a / b;
  }
  constexpr double kX[3] = {1.0, 0.0, 0.0};
  constexpr double kY[3] = {0.0, 1.0, 0.0};
  double angle = 0.0;
  if (bfVecRad2(u, point, kX, kY, &angle) != 0) {
    const int code = flag == 0 ? 2 : 4;
    return erPushCode(kName, code, "error in bfVecRad2()");
  }
  *ango = d + angle;
  return 0;
}

int nwCirNbs(const double tol[2], int32_t type, int32_t count, double step, NW_CURVE** crvpp) {
  using namespace nw_CircleArc_cpp;
  constexpr const char* kName = "nwCirNbs";
  (void)tol;
  if (crvpp == nullptr || *crvpp != nullptr) return erPushCode(kName, 1, "illegal inputs ( crvpp )");
  if (type != 5) return erPushCode(kName, 2, "invalid input ( type )");
  // The curve has 5·count + 1 points and 5·count + 7 knots in int32 counts.
  constexpr int32_t kMaxCount = (std::numeric_limits<int32_t>::max() - 7) / 5;
  if (count < 1 || count > kMaxCount) return erPushCode(kName, 3, "error in allocation");
  const std::size_t m = static_cast<std::size_t>(count) + 1;
  double* rawParams = nullptr;
  if (bfCalloc(m, sizeof(double), &rawParams) != 0) return erPushCode(kName, 3, "error in allocation");
  DoubleBlock params(rawParams);
  double* rawData = nullptr;
  if (bfCalloc(m, 9 * sizeof(double), &rawData) != 0) return erPushCode(kName, 4, "error in allocation");
  DoubleBlock data(rawData);
  for (std::size_t i = 0; i < m; ++i) {
    const double theta = static_cast<double>(i) * step;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    params.get()[i] = theta;
    const double values[9] = {c, s, 0.0, -s, c, 0.0, -c, -s, 0.0};
    for (int k = 0; k < 9; ++k) data.get()[i * 9 + k] = values[k];
  }
  if (ap_InterpByDim5Crv(static_cast<int32_t>(m), params.get(), data.get(), crvpp) != 0) {
    return erPushCode(kName, 5, "error in ap_InterpByDim5Crv()");
  }
  return 0;
}
