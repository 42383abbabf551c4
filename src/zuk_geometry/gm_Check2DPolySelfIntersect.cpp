// Self-intersection of a 2D polyline by pairwise segment tests.
#include "zuk_geometry/gm_Check2DPolySelfIntersect.h"

#include <algorithm>
#include <cmath>

#include "zuk_utility/ax_ErrorUtil.h"

namespace gm_Check2DPolySelfIntersect_cpp {
constexpr const char* kSrc = "src/zuk_geometry/gm_Check2DPolySelfIntersect";

struct P {
  double x, y;
};

bool BoxesApart(const P& a, const P& b, const P& c, const P& d) {
  return std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
         std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y);
}

/// q lies within p of the segment a + s (b - a) / t, s in [0, t].
bool OnSegment(const P& a, const P& u, double t, const P& q, double p) {
  const double s = (q.x - a.x) * u.x + (q.y - a.y) * u.y;
  const double dx = q.x - (a.x + s * u.x), dy = q.y - (a.y + s * u.y);
  return std::hypot(dx, dy) < p && s / t >= 0.0 && s / t <= 1.0;
}
}  // namespace gm_Check2DPolySelfIntersect_cpp

int gm_Check2DPolylineSelfIntersect(const double adTol[2], int32_t nPoint, const double* adPoint, int32_t* piResult) {
  using namespace gm_Check2DPolySelfIntersect_cpp;
  constexpr const char* kName = "gm_Check2DPolylineSelfIntersect";
  if (piResult == nullptr) {
    ax_ReportError(kName, 1, "NULL output", kSrc, __LINE__);
    return 1;
  }
  *piResult = 0;
  if (adPoint == nullptr || adTol == nullptr) return 0;
  const double p = adTol[0], z = adTol[1];
  auto Pt = [&](int32_t i) { return P{adPoint[2 * i], adPoint[2 * i + 1]}; };
  for (int32_t i = 0; i + 2 <= nPoint - 1; ++i) {
    const P a = Pt(i), b = Pt(i + 1);
    for (int32_t j = i + 2; j <= nPoint - 2; ++j) {
      if (i == 0 && j == nPoint - 2) continue;
      const P c = Pt(j), d = Pt(j + 1);
      if (BoxesApart(a, b, c, d)) continue;
      const double m = (a.x - b.x) * (d.y - c.y) - (a.y - b.y) * (d.x - c.x);
      if (std::fabs(m) < z) {
        const double t = std::hypot(b.x - a.x, b.y - a.y);
        if (t < z) {
          ax_ReportError(kName, 10, "0 length segment", kSrc, __LINE__);
          return 10;
        }
        const P u{(b.x - a.x) / t, (b.y - a.y) / t};
        if (OnSegment(a, u, t, c, p) || OnSegment(a, u, t, d, p)) {
          *piResult = 1;
          return 0;
        }
        continue;
      }
      const double sigma = ((a.x - c.x) * (d.y - c.y) - (a.y - c.y) * (d.x - c.x)) / m;
      if (sigma < 0.0 || sigma > 1.0) continue;
      const double tau = ((b.y - a.y) * (a.x - c.x) - (b.x - a.x) * (a.y - c.y)) / m;
      if (tau >= 0.0 && tau <= 1.0) {
        *piResult = 1;
        return 0;
      }
    }
  }
  return 0;
}
