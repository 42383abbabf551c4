#include "geometry_core/nw_CircleArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "geometry_core/nw_CircleSetting.h"
#include "GeoFixtures.h"
#include "support/ErTestSupport.h"

namespace nw_CircleArc_test {

using test::CurvePtr;
using test::ErEntryCopy;
constexpr double kPi = std::numbers::pi;

/// Puts the calling thread's circle settings back at the end of a test.
class ScopedCircleSettings {
 public:
  ScopedCircleSettings() : m_zSaved(*nhRefCirSegment()) {}
  ~ScopedCircleSettings() { *nhRefCirSegment() = m_zSaved; }
  ScopedCircleSettings(const ScopedCircleSettings&) = delete;
  ScopedCircleSettings& operator=(const ScopedCircleSettings&) = delete;

 private:
  NhCirSegment m_zSaved;
};

/// A tilted frame: centre (1, -2, 3), orthogonal radius vectors of length r.
struct Frame {
  double o[3] = {1, -2, 3};
  double e1[3];
  double e2[3];
  double n[3];
  explicit Frame(double r) {
    const double a[3] = {2.0 / 3, 2.0 / 3, 1.0 / 3};
    const double b[3] = {-2.0 / 3, 1.0 / 3, 2.0 / 3};
    for (int k = 0; k < 3; ++k) {
      e1[k] = r * a[k];
      e2[k] = r * b[k];
    }
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
  }
};

CurvePtr Arc(const Frame& f, double start, double end) {
  NW_CURVE* raw = nullptr;
  EXPECT_EQ(nwCvCrNb(test::kTol, f.o, f.e1, f.e2, start, end, &raw), 0);
  return CurvePtr(raw);
}

/// Largest distance of the curve from the circle of radius r in the frame,
/// and of its end points from the arc's ends.
double OffCircle(const NW_CURVE* c, const Frame& f, double r, double start, double end) {
  double worst = 0.0;
  for (int i = 0; i <= 64; ++i) {
    double p[3];
    EXPECT_EQ(nwGtPtVc(test::kTol, 0, i / 64.0, c, p, nullptr, nullptr), 0);
    const double d[3] = {p[0] - f.o[0], p[1] - f.o[1], p[2] - f.o[2]};
    const double axial = d[0] * f.n[0] + d[1] * f.n[1] + d[2] * f.n[2];
    worst = std::max({worst, std::fabs(std::hypot(d[0], d[1], d[2]) - r), std::fabs(axial)});
    if (i == 0 || i == 64) {
      const double t = i == 0 ? start : end;
      for (int k = 0; k < 3; ++k) {
        const double expect = f.o[k] + std::cos(t) * f.e1[k] + std::sin(t) * f.e2[k];
        worst = std::max(worst, std::fabs(p[k] - expect));
      }
    }
  }
  return worst;
}

TEST(nwCvCrNb, QuarterCircleIsExact) {
  const double o[3] = {0, 0, 0};
  const double e1[3] = {1, 0, 0};
  const double e2[3] = {0, 1, 0};
  NW_CURVE* raw = nullptr;
  ASSERT_EQ(nwCvCrNb(test::kTol, o, e1, e2, 0.0, kPi / 2, &raw), 0);
  const CurvePtr arc(raw);
  ASSERT_EQ(arc->ncpnt, 3);
  const double w = std::cos(kPi / 4);
  const double expect[12] = {1, 0, 0, 1, w, w, 0, w, 0, 1, 0, 1};
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(arc->cpnt[i], expect[i], 1e-15) << i;
  EXPECT_EQ(std::vector<double>(arc->knot, arc->knot + 6), (std::vector<double>{0, 0, 0, 1, 1, 1}));

  const Frame f(3.0);
  EXPECT_LT(OffCircle(Arc(f, 0.3, 0.3 + kPi / 2).get(), f, 3.0, 0.3, 0.3 + kPi / 2), 1e-12);
}

TEST(nwCvCrNb, SegmentsByTheThreadTable) {
  const Frame f(2.0);
  struct Case {
    double degrees;
    int32_t ncpnt;
  };
  for (const Case& k :
       {Case{120, 3}, Case{120.0001, 5}, Case{250, 7}, Case{360, 7}, Case{400, 7}}) {
    SCOPED_TRACE(k.degrees);
    const double end = 0.5 + k.degrees * kPi / 180;
    const CurvePtr arc = Arc(f, 0.5, end);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->ncpnt, k.ncpnt);
    EXPECT_LT(OffCircle(arc.get(), f, 2.0, 0.5, std::min(end, 0.5 + 2 * kPi)), 1e-12);
  }
  // One 120° segment: middle weight cos 60°.
  EXPECT_NEAR(Arc(f, 0.0, 2 * kPi / 3)->cpnt[7], 0.5, 1e-15);
}

TEST(nwCvCrNb, QuinticSegments) {
  ScopedCircleSettings keep;
  ASSERT_EQ(nwSetCirCptType(5), 0);
  struct Case {
    double radius;
    double degrees;
    int32_t segments;
    double offRelative;  // the quintic's error grows with the sixth power of the segment angle
  };
  for (const Case& k : {Case{10, 90, 2, 1e-5}, Case{100, 90, 2, 1e-5}, Case{100, 200, 4, 2e-5},
                        Case{10, 200, 2, 1e-3}}) {
    SCOPED_TRACE(testing::Message() << k.radius << " " << k.degrees);
    const Frame f(k.radius);
    const double end = 0.2 + k.degrees * kPi / 180;
    const CurvePtr arc = Arc(f, 0.2, end);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->mord, 6);
    EXPECT_EQ(arc->ncpnt, 5 * k.segments + 1);
    // The quintic matches the circle to second order at every segment end.
    EXPECT_LT(OffCircle(arc.get(), f, k.radius, 0.2, end), k.offRelative * k.radius);
  }
}

TEST(nwCvCrNb, Refusals) {
  test::ScopedErrorRecord record;
  const double o[3] = {0, 0, 0};
  const double e1[3] = {1, 0, 0};
  const double e2[3] = {0, 1, 0};
  const double longer[3] = {0, 1 + 2 * test::kTol[0], 0};
  const double zero[3] = {0, 0, 0};
  struct Case {
    const char* what;
    const double* second;
    double end;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {"lengths differ", longer, 1.0, 4, "first vector is same with second"},
      {"zero second vector", zero, 1.0, 3, "second vector is zero length"},
      {"end before start", e2, -1.0, 5, "start angle >= end angle"},
      {"sweep not a number", e2, std::nan(""), 7, "internal error (invalid segnum)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    NW_CURVE* out = nullptr;
    EXPECT_EQ(nwCvCrNb(test::kTol, o, e1, k.second, 0.0, k.end, &out), k.status);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCvCrNb", k.status, k.message}));
  }
}

TEST(nwCvElNb, EllipseArcsBetweenPolarAngles) {
  const double o[3] = {1, 1, 0};
  const double e1[3] = {3, 0, 0};
  const double e2[3] = {0, 1, 0};
  struct Case {
    double start;
    double end;
    int32_t ncpnt;
    double x0, y0, x1, y1;  // end points relative to o
  };
  for (const Case& k :
       {Case{0, 2 * kPi, 7, 3, 0, 3, 0}, Case{kPi / 2, 3 * kPi / 2, 5, 0, 1, 0, -1}}) {
    SCOPED_TRACE(k.start);
    NW_CURVE* raw = nullptr;
    ASSERT_EQ(nwCvElNb(test::kTol, o, e1, e2, k.start, k.end, &raw), 0);
    const CurvePtr arc(raw);
    EXPECT_EQ(arc->ncpnt, k.ncpnt);
    for (int i = 0; i <= 32; ++i) {
      double p[3];
      ASSERT_EQ(nwGtPtVc(test::kTol, 0, i / 32.0, arc.get(), p, nullptr, nullptr), 0);
      const double x = p[0] - 1;
      const double y = p[1] - 1;
      EXPECT_NEAR(x * x / 9 + y * y, 1.0, 1e-12);
      if (k.start > 0) {
        EXPECT_LE(x, 1e-12);  // the left half
      }
      if (i == 0 || i == 32) {
        EXPECT_NEAR(x, i == 0 ? k.x0 : k.x1, 1e-12);
        EXPECT_NEAR(y, i == 0 ? k.y0 : k.y1, 1e-12);
      }
    }
  }
}

TEST(nwCvElag, ParametricAndPolarAngles) {
  const double polar = std::atan(0.5);
  struct Case {
    int32_t flag;
    double in;
    double out;
  };
  const Case cases[] = {
      {0, kPi / 4, polar},
      {1, polar, kPi / 4},
      {1, kPi + polar, kPi + kPi / 4},  // third quadrant: both signs turn
      {0, 2 * kPi + kPi / 4, 2 * kPi + polar},
      {0, kPi / 2, kPi / 2},
      {1, 3 * kPi / 2, 3 * kPi / 2},
      {1, -kPi / 4, -std::atan(2.0)},  // a negative angle keeps its turn offset -2π
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.flag << " " << k.in);
    double out = -1;
    ASSERT_EQ(nwCvElag(test::kTol, k.flag, 2.0, 1.0, k.in, &out), 0);
    EXPECT_NEAR(out, k.out, 1e-14);
  }
}

TEST(nwCirNbs, OnlyTheQuinticType) {
  test::ScopedErrorRecord record;
  NW_CURVE* out = nullptr;
  EXPECT_EQ(nwCirNbs(test::kTol, 0, 2, 1.0, &out), 2);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(test::PopEntry(), (ErEntryCopy{"nwCirNbs", 2, "invalid input ( type )"}));
}

}  // namespace nw_CircleArc_test
