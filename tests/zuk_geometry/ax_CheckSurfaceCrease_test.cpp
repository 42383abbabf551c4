#include "zuk_geometry/ax_CheckSurfaceCrease.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "CreaseSurfaces.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_free.h"

namespace ax_CheckSurfaceCrease_test {

using test::Knots;
using test::Profile;

/// What one call found, arrays copied and freed.
struct Found {
  int status = -99;
  std::vector<double> uParam, uAngle, vParam, vAngle;
  int32_t aspect = -1;
};

Found Crease(const double tol[3], NF_SURFACE* s, int simple, int largest) {
  Found f;
  int32_t nu = -1, nv = -1;
  double *up = nullptr, *ua = nullptr, *vp = nullptr, *va = nullptr;
  f.status = ax_CheckSurfaceCrease2(tol, s, simple, largest, &nu, &up, &ua, &nv, &vp, &va, &f.aspect);
  if (f.status == 0) {
    f.uParam.assign(up, up + nu);
    f.uAngle.assign(ua, ua + nu);
    f.vParam.assign(vp, vp + nv);
    f.vAngle.assign(va, va + nv);
  } else {
    EXPECT_EQ(nu, 0);
    EXPECT_EQ(nv, 0);
    EXPECT_EQ(up, nullptr);
    EXPECT_EQ(va, nullptr);
  }
  ax_free(&up);
  ax_free(&ua);
  ax_free(&vp);
  ax_free(&va);
  return f;
}

void ExpectList(const std::vector<double>& got, const std::vector<double>& want, double eps) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], eps) << "entry " << i;
}

using CreaseTest = test::CreaseFixture;

// C0 knots: order 4 with an inner knot of multiplicity 3. Control points in a
// direction: 4 + interior knots; the joint of a C0 group starting at index l
// is control row l - 1.
TEST_F(CreaseTest, FindsBendsAboveTheCreaseAngleInEachDirection) {
  const auto kC0 = Knots(4, {0.5, 0.5, 0.5});        // 7 rows, joint 3
  const auto kC0v = Knots(4, {0.4, 0.4, 0.4});       // 7 rows, joint 3
  const auto kC1 = Knots(4, {0.5, 0.5});             // multiplicity order - 2
  const auto kSmooth = Knots(4, {0.5});
  struct Case {
    const char* what;
    std::vector<double> ku, kv;
    int jointU;
    double bendU;
    int jointV;
    double bendV;
    std::vector<double> uParam, uAngle, vParam, vAngle;
  };
  const Case cases[] = {
      {"smooth bicubic", kSmooth, Knots(4, {}), -1, 0, -1, 0, {}, {}, {}, {}},
      {"smooth net over C0 knots", kC0, kC0v, -1, 0, -1, 0, {}, {}, {}, {}},
      {"u bend of 20 degrees", kC0, Knots(4, {}), 3, 20, -1, 0, {0.5}, {20}, {}, {}},
      {"u bend of 2 degrees", kC0, Knots(4, {}), 3, 2, -1, 0, {}, {}, {}, {}},
      {"v bend of 30 degrees", Knots(4, {}), kC0v, -1, 0, 3, 30, {}, {}, {0.4}, {30}},
      {"both directions", kC0, kC0v, 3, 20, 3, 45, {0.5}, {20}, {0.4}, {45}},
      {"sharp net at a C1 knot", kC1, Knots(4, {}), 3, 40, -1, 0, {}, {}, {}, {}},
  };
  for (const Case& k : cases) {
    const int nu = static_cast<int>(k.ku.size()) - 4;
    const int nv = static_cast<int>(k.kv.size()) - 4;
    auto s = test::MakeProfileSurface(4, k.ku, k.kv, Profile(nu, k.jointU, k.bendU),
                                      Profile(nv, k.jointV, k.bendV));
    ASSERT_NE(s, nullptr);
    for (int simple : {1, 0}) {
      SCOPED_TRACE(std::string(k.what) + (simple ? " / control net" : " / sampled"));
      const Found f = Crease(tol, s.get(), simple, 1);
      ASSERT_EQ(f.status, 0);
      ExpectList(f.uParam, k.uParam, 1e-12);
      ExpectList(f.uAngle, k.uAngle, 1e-6);
      ExpectList(f.vParam, k.vParam, 1e-12);
      ExpectList(f.vAngle, k.vAngle, 1e-6);
      EXPECT_EQ(f.aspect, 0);
    }
  }
}

TEST_F(CreaseTest, TheCreaseAngleIsModelToleranceThree) {
  const auto ku = Knots(4, {0.5, 0.5, 0.5});
  auto s = test::MakeProfileSurface(4, ku, Knots(4, {}), Profile(7, 3, 20), Profile(4, -1, 0));
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 3, 25.0), 0);
  EXPECT_TRUE(Crease(tol, s.get(), 1, 0).uParam.empty());
  ASSERT_EQ(ax_SetModelToleranceRaw(model, 3, 15.0), 0);
  ExpectList(Crease(tol, s.get(), 1, 0).uAngle, {20}, 1e-6);
}

// Rows bending by 10, 25, 15 and 20 degrees: the first row that qualifies or
// the largest, and one entry for the knot either way.
TEST_F(CreaseTest, FirstOrLargestAnglePerKnot) {
  const double bends[4] = {10, 25, 15, 20};
  auto s = test::MakeSurface(4, 4, Knots(4, {0.5, 0.5, 0.5}), Knots(4, {}), [&](int i, int j) {
    const auto p = Profile(7, 3, bends[j])[static_cast<size_t>(i)];
    return std::array<double, 3>{p[0], 2.0 * j, p[1]};
  });
  const Found first = Crease(tol, s.get(), 1, 0);
  ExpectList(first.uAngle, {10}, 1e-6);
  const Found largest = Crease(tol, s.get(), 1, 1);
  ExpectList(largest.uParam, {0.5}, 1e-12);
  ExpectList(largest.uAngle, {25}, 1e-6);
  // The first sample of the sampled scan lies on row 0.
  ExpectList(Crease(tol, s.get(), 0, 0).uAngle, {10}, 1e-6);
  const Found sampledLargest = Crease(tol, s.get(), 0, 1);
  ASSERT_EQ(sampledLargest.uAngle.size(), 1u);
  EXPECT_GE(sampledLargest.uAngle[0], 20.0);
  EXPECT_LE(sampledLargest.uAngle[0], 25.0 + 1e-6);
}

// Two C0 knots 0.05 apart (0.5 and 0.55) with the rows between them `gap`
// long; both bend by 20 degrees.
NfSurfacePtr TwoCreases(double gap) {
  const auto ku = Knots(4, {0.5, 0.5, 0.5, 0.55, 0.55, 0.55});  // 10 rows, joints 3 and 6
  std::vector<std::array<double, 2>> pu;
  for (int i = 0; i <= 3; ++i) pu.push_back({double(i), 0.0});
  const double c = std::cos(20 * test::kDegToRad), sn = std::sin(20 * test::kDegToRad);
  for (int i = 1; i <= 3; ++i) pu.push_back({3.0 + i * gap / 3 * c, i * gap / 3 * sn});
  const auto end = pu.back();
  const double c2 = std::cos(40 * test::kDegToRad), s2 = std::sin(40 * test::kDegToRad);
  for (int i = 1; i <= 3; ++i) pu.push_back({end[0] + i * c2, end[1] + i * s2});
  return test::MakeProfileSurface(4, ku, Knots(4, {}), pu, Profile(4, -1, 0));
}

TEST_F(CreaseTest, ACreaseThatCutsOffASkinnyStripIsDropped) {
  for (int simple : {1, 0}) {
    SCOPED_TRACE(simple ? "control net" : "sampled");
    auto wide = TwoCreases(1.0);
    const Found both = Crease(tol, wide.get(), simple, 1);
    ExpectList(both.uParam, {0.5, 0.55}, 1e-12);
    ExpectList(both.uAngle, {20, 20}, 1e-6);
    // Strip (0.5, 0.55) 0.03 wide at both v ends: at most 5 x tolerance 6.
    auto thin = TwoCreases(0.03);
    ExpectList(Crease(tol, thin.get(), simple, 1).uParam, {0.5}, 1e-12);
  }
  // The strip from a crease to the end of the direction counts too.
  const auto ku = Knots(4, {0.9, 0.9, 0.9});
  std::vector<std::array<double, 2>> pu = Profile(4, -1, 0);
  for (int i = 1; i <= 3; ++i) pu.push_back({3.0, 0.01 * i});
  auto tail = test::MakeProfileSurface(4, ku, Knots(4, {}), pu, Profile(4, -1, 0));
  EXPECT_TRUE(Crease(tol, tail.get(), 1, 1).uParam.empty());
}

// Legs in line whose parameter speed triples across the knot: a boundary row
// reports the jump (angle 0) only when DIVIDE_CREASE_SRF is 2.
TEST_F(CreaseTest, SpeedJumpAtBoundaryRowsOnlyWithTheDivideSwitch) {
  std::vector<std::array<double, 2>> pu;
  for (int i = 0; i <= 3; ++i) pu.push_back({double(i), 0.0});
  for (int i = 1; i <= 3; ++i) pu.push_back({3.0 + 3.0 * i, 0.0});
  auto s = test::MakeProfileSurface(4, Knots(4, {0.5, 0.5, 0.5}), Knots(4, {}), pu,
                                    Profile(4, -1, 0));
  for (int simple : {1, 0}) {
    SCOPED_TRACE(simple ? "control net" : "sampled");
    ax_SetSwitchValue(zuk::DIVIDE_CREASE_SRF, 1);
    EXPECT_TRUE(Crease(tol, s.get(), simple, 1).uParam.empty());
    ax_SetSwitchValue(zuk::DIVIDE_CREASE_SRF, 2);
    const Found f = Crease(tol, s.get(), simple, 1);
    ExpectList(f.uParam, {0.5}, 1e-12);
    ExpectList(f.uAngle, {0}, 0);
  }
}

// A u-closed surface (closed flag 2) whose rows n - 2, n - 1 (= 0) and 1 turn
// by 90 degrees: only the sampled scan looks at the closing knot.
TEST_F(CreaseTest, ClosedDirectionExaminesTheClosingKnot) {
  // Ten rows round a square, back to the start: the joint of the C0 knot 0.2
  // is row 3, the corner (2, 0).
  const std::vector<std::array<double, 2>> pu = {{0, 0}, {1, 0}, {1.5, 0}, {2, 0}, {2, 1},
                                                 {2, 2}, {1, 2},  {0, 2},   {0, 1}, {0, 0}};
  const auto ku = Knots(4, {0.2, 0.2, 0.2, 0.5, 0.6, 0.7});
  auto s = test::MakeSurface(4, 4, ku, Knots(4, {}), [&](int i, int j) {
    const auto p = pu[static_cast<size_t>(i)];
    return std::array<double, 3>{p[0], p[1], double(j)};
  });
  ASSERT_NE(s, nullptr);
  const Found open = Crease(tol, s.get(), 0, 1);
  ExpectList(open.uParam, {0.2}, 1e-12);
  ASSERT_EQ(ac_SetNbfCloseFlag(s.get(), 0, 2), 0);
  const Found closed = Crease(tol, s.get(), 0, 1);
  ExpectList(closed.uParam, {0.2, 1.0}, 1e-12);
  ExpectList(closed.uAngle, {90, 90}, 1e-6);
  ExpectList(Crease(tol, s.get(), 1, 1).uParam, {0.2}, 1e-12);
}

TEST_F(CreaseTest, Refusals) {
  auto s = test::MakeProfileSurface(4, Knots(4, {0.5, 0.5, 0.5}), Knots(4, {}), Profile(7, 3, 20),
                                    Profile(4, -1, 0));
  int32_t nu = -1, nv = -1;
  double* up = nullptr;
  EXPECT_EQ(ax_CheckSurfaceCrease2(tol, s.get(), 0, 0, nullptr, nullptr, nullptr, &nv, nullptr,
                                   nullptr, nullptr),
            1);
  EXPECT_EQ(ax_CheckSurfaceCrease2(tol, s.get(), 0, 0, &nu, &up, nullptr, nullptr, nullptr,
                                   nullptr, nullptr),
            1);
  EXPECT_EQ(ax_CheckSurfaceCrease2(tol, nullptr, 0, 0, &nu, &up, nullptr, &nv, nullptr, nullptr,
                                   nullptr),
            1);
  EXPECT_EQ(ax_CheckSurfaceCrease2(nullptr, s.get(), 0, 0, &nu, &up, nullptr, &nv, nullptr,
                                   nullptr, nullptr),
            1);
  EXPECT_EQ(up, nullptr);
  EXPECT_TRUE(HasEntry(PopAll(), "ax_CheckSurfaceCrease2|1|NULL pointer"));
  // Only the counts are required; the arrays not asked for are released inside.
  EXPECT_EQ(ax_CheckSurfaceCrease2(tol, s.get(), 1, 0, &nu, nullptr, nullptr, &nv, nullptr,
                                   nullptr, nullptr),
            0);
  EXPECT_EQ(nu, 1);
  EXPECT_EQ(nv, 0);
  // Without a model there is no crease angle: a failure, nothing handed out.
  ax_SetModel(nullptr);
  const Found f = Crease(tol, s.get(), 0, 0);
  ax_SetModel(model);
  EXPECT_NE(f.status, 0);
}

// A surface 20 times longer in u than in v is of class 1, reported only while
// CHK_DVD_SRF_ASPCT is not 0.
TEST_F(CreaseTest, AspectClass) {
  auto s = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [](int i, int j) {
    return std::array<double, 3>{20.0 * i, 1.0 * j, 0.0};
  });
  int32_t aspect = -1;
  double len[4] = {0, 0, 0, 0};
  ASSERT_EQ(ax_CheckAspectOfSurface(s.get(), &aspect, &len[0], &len[1], &len[2], &len[3]), 0);
  EXPECT_EQ(aspect, 1);
  EXPECT_NEAR(len[0], 1.0, 1e-9);
  EXPECT_NEAR(len[2], 20.0, 1e-9);
  EXPECT_EQ(Crease(tol, s.get(), 0, 0).aspect, 0);
  ax_SetSwitchValue(zuk::CHK_DVD_SRF_ASPCT, 1);
  EXPECT_EQ(Crease(tol, s.get(), 0, 0).aspect, 1);

  struct Case { const char* what; double du, dv; int32_t want; };
  const Case cases[] = {
      {"square", 1, 1, 0}, {"long in v", 1, 11, 2}, {"ratio 10 is not enough", 10, 1, 0},
      {"collapsed v extent", 5, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto t = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [&](int i, int j) {
      return std::array<double, 3>{k.du * i, k.dv * j, 0.0};
    });
    ASSERT_EQ(ax_CheckAspectOfSurface(t.get(), &aspect, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(aspect, k.want);
  }
  EXPECT_EQ(ax_CheckAspectOfSurface(nullptr, &aspect, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(aspect, 0);
}

TEST_F(CreaseTest, SkinnyStrip) {
  auto s = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [](int i, int j) {
    return std::array<double, 3>{1.0 * i, 1.0 * j, 0.0};
  });
  int32_t skinny = -1;
  // 5 x tolerance 6 = 0.05 of model length; the unit square maps parameters 1:1.
  EXPECT_EQ(st_CheckSkinnySurface(s.get(), 0, 0.2, 0.25, &skinny), 0);
  EXPECT_EQ(skinny, 1);
  EXPECT_EQ(st_CheckSkinnySurface(s.get(), 1, 0.2, 0.26, &skinny), 0);
  EXPECT_EQ(skinny, 0);
  EXPECT_EQ(st_CheckSkinnySurface(s.get(), 2, 0.2, 0.25, &skinny), 1);
  EXPECT_TRUE(HasEntry(PopAll(), "st_CheckSkinnySurface|1|Illegal flag"));
}

}  // namespace ax_CheckSurfaceCrease_test

namespace ax_CheckSurfaceCrease_test {

// On the unit square parameters are lengths: a strip is skinny below 0.05.
TEST_F(CreaseTest, InsertionRefusesACutBesideASkinnyStrip) {
  auto s = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [](int i, int j) {
    return std::array<double, 3>{1.0 * i, 1.0 * j, 0.0};
  });
  const std::vector<double> cuts = {0.3, 0.6};
  struct Case { const char* what; std::vector<double> list; double t; int32_t allowed; };
  const Case cases[] = {
      {"0.05 after a cut", cuts, 0.35, 0},
      {"0.2 after a cut is never tested", cuts, 0.5, 1},
      {"0.07 from both neighbours", cuts, 0.45, 1},
      {"0.04 before the next cut", cuts, 0.56, 0},
      {"below every cut", cuts, 0.28, 0},
      {"empty list near the start", {}, 0.02, 0},
      {"empty list near the end", {}, 0.97, 0},
      {"empty list in the middle", {}, 0.5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    int32_t allowed = -1;
    ASSERT_EQ(st_CheckInsertion(s.get(), 1, static_cast<int32_t>(k.list.size()), k.list.data(),
                                k.t, &allowed),
              0);
    EXPECT_EQ(allowed, k.allowed);
  }
  int32_t allowed = -1;
  EXPECT_EQ(st_CheckInsertion(s.get(), 0, 2, nullptr, 0.5, &allowed), 1);
  EXPECT_EQ(st_CheckInsertion(s.get(), 2, 0, nullptr, 0.5, &allowed), 3);

  std::vector<double> values = {0.5, -1.0, 0.25, 0.5, 2.0};
  std::qsort(values.data(), values.size(), sizeof(double), st_CompareDouble);
  EXPECT_EQ(values, (std::vector<double>{-1.0, 0.25, 0.5, 0.5, 2.0}));
}

}  // namespace ax_CheckSurfaceCrease_test

namespace ax_CheckSurfaceCrease_test {

// Surfaces much longer in u than in v, without creases: with DIVIDE_CREASE_SRF
// 2 the divide-anyway step cuts them where a cut is worth it.
TEST_F(CreaseTest, DivideAnywayCutsLongSurfacesWithoutCreases) {
  // A hairpin of about 30 along u, 1 wide in z: its boundaries along u turn
  // back by 180 degrees.
  auto hairpin = test::MakeSurface(4, 2, Knots(4, {}), Knots(2, {}), [](int i, int j) {
    const double x[4] = {0, 20, 20, 0};
    const double y[4] = {0, 0, 2, 2};
    return std::array<double, 3>{x[i], y[i], 1.0 * j};
  });
  auto straight = test::MakeSurface(2, 2, Knots(2, {}), Knots(2, {}), [](int i, int j) {
    return std::array<double, 3>{20.0 * i, 0.0, 1.0 * j};
  });
  // Linear in u over the knot 1/21 with legs 1 and 20: the same parameter
  // speed on both sides (no speed jump), but a patch 20 times narrower.
  auto narrow = test::MakeSurface(2, 2, Knots(2, {1.0 / 21.0}), Knots(2, {}), [](int i, int j) {
    const double x[3] = {0, 1, 21};
    return std::array<double, 3>{x[i], 0.0, 1.0 * j};
  });
  ax_SetSwitchValue(zuk::CHK_DVD_SRF_ASPCT, 1);
  struct Case { const char* what; NF_SURFACE* s; int divide; std::vector<double> u; };
  const Case cases[] = {
      {"hairpin, switch 1", hairpin.get(), 1, {}},
      {"hairpin, switch 2", hairpin.get(), 2, {0.5}},
      {"straight, switch 2", straight.get(), 2, {}},
      {"narrow patch, switch 1", narrow.get(), 1, {}},
      {"narrow patch, switch 2", narrow.get(), 2, {1.0 / 21.0}},
  };
  for (const Case& k : cases) {
    for (int simple : {1, 0}) {
      SCOPED_TRACE(std::string(k.what) + (simple ? " / control net" : " / sampled"));
      ax_SetSwitchValue(zuk::DIVIDE_CREASE_SRF, k.divide);
      const Found f = Crease(tol, k.s, simple, 1);
      ASSERT_EQ(f.status, 0);
      EXPECT_EQ(f.aspect, 1);
      ExpectList(f.uParam, k.u, 1e-12);
      ExpectList(f.uAngle, std::vector<double>(k.u.size(), 0.0), 0);
      EXPECT_TRUE(f.vParam.empty());
    }
  }
}

// A crease keeps its angle beside its parameter when the divide step adds a
// cut before it.
TEST_F(CreaseTest, DivideAnywayKeepsTheCreaseAngleBesideItsParameter) {
  // Along u: a narrow patch at the knot 1/61 (legs 1 and 20 at the same speed,
  // as above), then a C0 knot at 0.5 where the surface bends by 30 degrees.
  const double t1 = 1.0 / 61.0;
  const auto ku = Knots(2, {t1, 0.5});
  auto s = test::MakeSurface(2, 2, ku, Knots(2, {}), [](int i, int j) {
    const double c = std::cos(30 * test::kDegToRad), sn = std::sin(30 * test::kDegToRad);
    const double x[4] = {0, 1, 30, 30 + 30 * c};
    const double z[4] = {0, 0, 0, 30 * sn};
    return std::array<double, 3>{x[i], 1.0 * j, z[i]};
  });
  ax_SetSwitchValue(zuk::CHK_DVD_SRF_ASPCT, 1);
  ax_SetSwitchValue(zuk::DIVIDE_CREASE_SRF, 2);
  const Found f = Crease(tol, s.get(), 1, 1);
  ASSERT_EQ(f.status, 0);
  ExpectList(f.uParam, {t1, 0.5}, 1e-12);
  ExpectList(f.uAngle, {0, 30}, 1e-6);
}

// A fan from a collapsed u start that widens fast and then runs on 60 long:
// the strip up to u = 0.5 is still over four times longer than wide, the one
// up to 0.25 is not, so the cut goes in after that halving, at 0.125.
TEST_F(CreaseTest, DivideAnywayCutsNearACollapsedEnd) {
  auto s = test::MakeSurface(3, 2, Knots(3, {}), Knots(2, {}), [](int i, int j) {
    const double x[3] = {0, 1, 60};
    const double w[3] = {0, 5, 5};
    return std::array<double, 3>{x[i], w[i] * j, 0.0};
  });
  ax_SetSwitchValue(zuk::CHK_DVD_SRF_ASPCT, 1);
  ax_SetSwitchValue(zuk::DIVIDE_CREASE_SRF, 2);
  const Found f = Crease(tol, s.get(), 0, 1);
  ASSERT_EQ(f.status, 0);
  EXPECT_EQ(f.aspect, 1);
  ExpectList(f.uParam, {0.125}, 1e-12);
}

}  // namespace ax_CheckSurfaceCrease_test
