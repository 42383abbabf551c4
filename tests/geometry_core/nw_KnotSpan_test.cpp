#include "geometry_core/nw_KnotSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/ErTestSupport.h"
#include "support/RecordTestSupport.h"

namespace nw_KnotSpan_test {

constexpr double kTols[2] = {1e-6, 1e-10};
constexpr double kEu = kTols[1];

/// A cubic on knots 0 0 0 0 .5 .5 1 1 1 1 (six points): one double interior knot.
test::CurvePtr DoubleKnotCubic() {
  const std::vector<double> knot{0, 0, 0, 0, 0.5, 0.5, 1, 1, 1, 1};
  std::vector<double> cpnt;
  for (int i = 0; i < 6; ++i) cpnt.insert(cpnt.end(), {double(i), 0.0, 0.0, 1.0});
  NW_CURVE* c = nullptr;
  EXPECT_EQ(nwStNURB2(4, 6, cpnt.data(), knot.data(), 3, 0, &c), 0);
  return test::CurvePtr(c);
}

TEST(nwGetIs, SpansAreRightSidedAndClampedWithinTolerance) {
  test::ScopedErrorRecord record;
  const test::CurvePtr c = DoubleKnotCubic();
  const struct {
    const char* what;
    double t;
    int32_t span;  // -1: out of bounds
  } cases[] = {
      {"start", 0.0, 3},
      {"inside first span", 0.25, 3},
      {"double interior knot: span after the second copy", 0.5, 5},
      {"end", 1.0, 5},
      {"below start within tolerance", -0.5 * kEu, 3},
      {"above end within tolerance", 1.0 + 0.5 * kEu, 5},
      {"below start by the tolerance", -kEu, -1},
      {"far above end", 2.0, -1},
      {"NaN", std::numeric_limits<double>::quiet_NaN(), -1},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t span = -9;
    if (k.span >= 0) {
      EXPECT_EQ(nwGetIs(kTols, k.t, &span, c.get()), 0);
      EXPECT_EQ(span, k.span);
    } else {
      EXPECT_EQ(nwGetIs(kTols, k.t, &span, c.get()), 2);
      EXPECT_EQ(span, 0);
      EXPECT_EQ(test::PopEntry(),
                (test::ErEntryCopy{"nwGetIs", 2, "Out of Bounds                    "}));
    }
  }
  int32_t span = 0;
  EXPECT_EQ(nwGetIs(kTols, 0.5, &span, nullptr), 1);
  EXPECT_EQ(test::PopEntry(),
            (test::ErEntryCopy{"nwGetIs", 1, "illegal inputs ( crvp == NULL )  "}));
}

TEST(nwSchMnt, CountsCopiesAroundTheParameter) {
  test::ScopedErrorRecord record;
  const test::CurvePtr c = DoubleKnotCubic();
  const struct {
    double t;
    int32_t mult;
  } cases[] = {{0.0, 4}, {1.0, 4}, {0.5, 2}, {0.5 + 0.5 * kEu, 2}, {0.3, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.t);
    int32_t mult = -1;
    EXPECT_EQ(nwSchMnt(kTols, k.t, c.get(), &mult), 0);
    EXPECT_EQ(mult, k.mult);
  }
  int32_t mult = -1;
  EXPECT_EQ(nwSchMnt(kTols, 3.0, c.get(), &mult), 2);
  EXPECT_EQ(mult, 0);
  EXPECT_EQ(test::DrainEntries().back(), (test::ErEntryCopy{"nwSchMnt", 2, "error in nwGetIs()"}));
}

TEST(nfGetIs, AsksOnlyForTheRequestedDirections) {
  test::ScopedErrorRecord record;
  const test::SurfacePtr s = test::MakeSurface(3, 2);  // u knots 0 0 .5 1 1, v knots 0 0 1 1
  int32_t useg = -1, vseg = -1;
  EXPECT_EQ(nfGetIs(kTols, 1, 0.5, 99.0, &useg, nullptr, s.get()), 0);
  EXPECT_EQ(useg, 2);
  EXPECT_EQ(nfGetIs(kTols, 0, 1.0, 1.0, &useg, &vseg, s.get()), 0);
  EXPECT_EQ(useg, 2);
  EXPECT_EQ(vseg, 1);

  const struct {
    int32_t reqflg;
    double u, v;
    bool nullV;
    int code;
    const char* message;
  } failures[] = {
      {2, 0.5, 0.5, true, 2, "illegal inputs ( vseg )"},
      {3, 0.5, 0.5, false, 4, "illegal inputs ( reqflg )"},
      {0, 1.5, 0.5, false, 5, "illegal inputs ( ut )"},
      {0, 0.5, -0.5, false, 6, "illegal inputs ( vt )"},
  };
  for (const auto& f : failures) {
    SCOPED_TRACE(f.code);
    EXPECT_EQ(nfGetIs(kTols, f.reqflg, f.u, f.v, &useg, f.nullV ? nullptr : &vseg, s.get()),
              f.code);
    EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfGetIs", f.code, f.message}));
  }
}

TEST(nfSchMnt2, CountsEqualKnotsFromTheStartIndex) {
  test::ScopedErrorRecord record;
  const test::SurfacePtr s = test::MakeSurface(3, 2);  // u knots 0 0 .5 1 1
  int32_t mult = -1;
  EXPECT_EQ(nfSchMnt2(kTols, 0, 0, 1.0, s.get(), &mult), 0);
  EXPECT_EQ(mult, 2);
  EXPECT_EQ(nfSchMnt2(kTols, 0, 4, 1.0, s.get(), &mult), 0);
  EXPECT_EQ(mult, 1);
  EXPECT_EQ(nfSchMnt2(kTols, 0, 5, 1.0, s.get(), &mult), 3);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfSchMnt2", 3, "invalid input"}));
  EXPECT_EQ(nfSchMnt2(kTols, 2, 0, 1.0, s.get(), &mult), 1);
  EXPECT_EQ(test::PopEntry(), (test::ErEntryCopy{"nfSchMnt2", 1, "illegal inputs ( dirflg )"}));
}

}  // namespace nw_KnotSpan_test
