// The loop command: which edges are calculated, the retry ladder of UV
// tolerances, how failures are counted and how seam classes correct flags.
#include "gr_geometry/GrgCalcUvcInLoopCommand.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "support/SurfaceFixtures.h"
#include "support/TestUvMaker.h"
#include "zuk_uv/UvSquareFaces.h"

namespace GrgCalcUvcInLoopCommand_test {

using test::BrepWorld;

/// A command over straight edges on the plane x = 10u, y = 10v, the k-th edge
/// starting at x = k + 1 so that the maker can tell them apart.
struct LoopCommand : ::testing::Test {
  void SetUp() override {
    test::Script().Reset();
    zCtx = gr_DefaultSettingContext();
    zCtx.pfnUvCalc = test::UvMakerFunc();
    zConfig.pzCtx = &zCtx;
    for (int k = 0; k < 3; ++k) zConfig.adTol[k] = adTol[k];
    pzSurf.reset(test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    zCommand.m_pzSurf = pzSurf.get();
    zCommand.m_pzConfig = &zConfig;
  }
  void TearDown() override { erClear(); }
  /// n edges, k from (k + 1, 1) to (k + 1.5, 2), on the fixture's surface and configuration.
  void AddEdges(GrgCalcUvcInLoopCommand& z, int n) {
    z.m_pzSurf = pzSurf.get();
    z.m_pzConfig = &zConfig;
    z.AllocEdgeInfo(n);
    for (int k = 0; k < n; ++k) {
      z.m_pzEdgeInfo[k].pzCrv3D = BrepWorld::Line({k + 1.0, 1, 0}, {k + 1.5, 2, 0});
      z.m_pzEdgeInfo[k].lSense = 1;
    }
  }
  void AddEdges(int n) { AddEdges(zCommand, n); }
  std::vector<double> FitTolerances() const {
    std::vector<double> vec;
    for (const auto& c : test::Script().vecCall) vec.push_back(c.dFitTol);
    return vec;
  }
  // The short-curve attempt scales the point tolerance by t / adTol[2]; it must
  // stay a valid core tolerance for that attempt to reach the maker.
  const double adTol[3] = {1e-3, 1e-8, 0.005};
  KgrSettingContext zCtx{};
  KgrUvcInLoopConfig zConfig;
  NfSurfacePtr pzSurf;
  GrgCalcUvcInLoopCommand zCommand;
};

TEST_F(LoopCommand, AllocEdgeInfoKeepsTheFirstRecords) {
  zCommand.AllocEdgeInfo(2);
  zCommand.m_pzEdgeInfo[1].lEdgeId = 7;
  zCommand.AllocEdgeInfo(5);
  ASSERT_EQ(zCommand.m_lNumEdge, 2);
  EXPECT_EQ(zCommand.m_pzEdgeInfo[1].lEdgeId, 7);
  EXPECT_EQ(zCommand.m_pzEdgeInfo[0].lBndFlag, -1);
  EXPECT_EQ(zCommand.m_pzEdgeInfo[0].bMustCalculate, 1);
  EXPECT_EQ(zCommand.m_pzEdgeInfo[0].dUvcLength, -1.0);
}

TEST_F(LoopCommand, NothingToDo) {
  EXPECT_EQ(zCommand.Execute(), 0);  // no edges
  AddEdges(2);
  for (auto& e : zCommand.m_pzEdgeInfo) e.bDegenerate = 1;
  EXPECT_EQ(zCommand.Execute(), 0);
  EXPECT_EQ(zCommand.m_lNumSkipped, 2);
  EXPECT_EQ(test::Script().nCall.load(), 0);
  GrgCalcUvcInLoopCommand zBare;
  EXPECT_EQ(zBare.Execute(), 1);  // no configuration
}

TEST_F(LoopCommand, EveryEdgeCalculatedAndMarkedValid) {
  AddEdges(3);
  ASSERT_EQ(zCommand.Execute(), 0);
  for (int k = 0; k < 3; ++k) {
    ASSERT_NE(zCommand.m_ppzUvc[k], nullptr);
    EXPECT_EQ(zCommand.m_pzEdgeInfo[k].bUvcValid, 1);
  }
  EXPECT_EQ(zCommand.m_lNumFailed, 0);
  // The chain on one surface: the first edge is a first call, later ones go on.
  const auto& vecCall = test::Script().vecCall;
  ASSERT_EQ(vecCall.size(), 3u);
  EXPECT_EQ(vecCall[0].lNextCall, 0);
  EXPECT_EQ(vecCall[1].lNextCall, 1);
  EXPECT_EQ(vecCall[2].lNextCall, 1);
}

TEST_F(LoopCommand, RetryLadderOfUvTolerances) {
  struct Case {
    const char* what;
    double dLength;
    std::vector<double> vecTol;
  };
  const Case cases[] = {
      {"length unknown", -1.0, {0.005, 0.015, 0.045, 0.135}},
      {"short edge", 0.002, {0.005, 0.0009, 0.015, 0.045, 0.135}},
      {"exactly twice the tolerance", 0.01, {0.005, 0.015, 0.045, 0.135}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::Script().Reset();
    test::Script().dFailStartX = 1.0;
    GrgCalcUvcInLoopCommand zRun;
    zRun.m_pzSurf = pzSurf.get();
    zRun.m_pzConfig = &zConfig;
    zRun.AllocEdgeInfo(1);
    zRun.m_pzEdgeInfo[0].pzCrv3D = BrepWorld::Line({1, 1, 0}, {2, 2, 0});
    zRun.m_pzEdgeInfo[0].lSense = 1;
    zRun.m_pzEdgeInfo[0].dUvcLength = k.dLength;
    EXPECT_EQ(zRun.Execute(), 21);
    EXPECT_EQ(zRun.m_lNumFailed, 1);
    EXPECT_EQ(zRun.m_ppzUvc[0], nullptr);
    const std::vector<double> vecSeen = [] {
      std::vector<double> v;
      for (const auto& c : test::Script().vecCall) v.push_back(c.dFitTol);
      return v;
    }();
    ASSERT_EQ(vecSeen.size(), k.vecTol.size());
    for (size_t i = 0; i < vecSeen.size(); ++i) EXPECT_NEAR(vecSeen[i], k.vecTol[i], 1e-12) << i;
  }
}

TEST_F(LoopCommand, SucceedsOnTheFourthAttemptWith27TimesTheTolerance) {
  AddEdges(1);
  test::Script().dMinFitTol = 0.1;
  ASSERT_EQ(zCommand.Execute(), 0);
  EXPECT_NE(zCommand.m_ppzUvc[0], nullptr);
  EXPECT_NEAR(FitTolerances().back(), 0.135, 1e-12);
  EXPECT_EQ(zCommand.m_lNumFailed, 0);
}

TEST_F(LoopCommand, FailedEdgeIsCountedAndOnlyEndsTheRunWithoutRetry) {
  AddEdges(2);
  test::Script().dFailStartX = 1.0;  // the first edge
  EXPECT_EQ(zCommand.Execute(), 0);  // the last edge succeeded
  EXPECT_EQ(zCommand.m_lNumFailed, 1);
  EXPECT_EQ(zCommand.m_ppzUvc[0], nullptr);
  EXPECT_NE(zCommand.m_ppzUvc[1], nullptr);

  zConfig.bRetry = 0;
  GrgCalcUvcInLoopCommand zNoRetry;
  AddEdges(zNoRetry, 2);
  test::Script().Reset();
  test::Script().dFailStartX = 1.0;
  EXPECT_EQ(zNoRetry.Execute(), 21);
  EXPECT_EQ(test::Script().nCall.load(), 1);
}

TEST_F(LoopCommand, SeamClassCorrectsBoundaryFlags) {
  struct Case {
    int32_t lClass;
    int32_t lFlag;
    int32_t lExpected;
    bool bChanged;
  };
  const Case cases[] = {
      {13, 3, 3, false}, {13, 14, 14, false}, {13, 0, 6, true},  {13, 1, 6, true},
      {23, 11, 11, false}, {23, 2, 2, false}, {23, 0, 5, true}, {23, 4, 5, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.lClass << "/" << k.lFlag);
    test::Script().Reset();
    test::Script().lSeamClass = k.lClass;
    GrgCalcUvcInLoopCommand zRun;
    AddEdges(zRun, 2);
    for (int e = 0; e < 2; ++e) zRun.m_pzEdgeInfo[e].lBndFlag = k.lFlag;
    ASSERT_EQ(zRun.Execute(), 0);
    EXPECT_EQ(zRun.m_pzEdgeInfo[0].lBndFlag, k.lExpected);
    EXPECT_EQ(zRun.m_lNumChanged, k.bChanged ? 2 : 0);
    EXPECT_EQ(zRun.m_pzEdgeInfo[0].bUvcValid, k.bChanged ? 0 : 1);
    // A corrected curve does not hand its end on to the next edge.
    EXPECT_EQ(test::Script().vecCall.at(1).lNextCall, k.bChanged ? 0 : 1);
  }
}

TEST_F(LoopCommand, ExistingCurveHandsItsEndOnUnlessOnASeam) {
  const NwCurvePtr pzExisting(BrepWorld::Line({0.1, 0.1, 0}, {0.2, 0.1, 0}));
  for (const int32_t lFlag : {0, 5, 6}) {
    SCOPED_TRACE(lFlag);
    test::Script().Reset();
    GrgCalcUvcInLoopCommand zRun;
    AddEdges(zRun, 2);
    KgrUvcEdgeInfo& zKept = zRun.m_pzEdgeInfo[0];
    zKept.bMustCalculate = 0;
    zKept.bUvcValid = 1;
    zKept.pzUvc2D = pzExisting.get();
    zKept.lBndFlag = lFlag;
    ASSERT_EQ(zRun.Execute(), 0);
    ASSERT_EQ(test::Script().vecCall.size(), 1u);
    EXPECT_EQ(test::Script().vecCall[0].lNextCall, lFlag == 0 ? 1 : 0);
    EXPECT_EQ(zRun.m_ppzUvc[0], nullptr);
  }
}

}  // namespace GrgCalcUvcInLoopCommand_test

namespace GrgCalcUvcInLoopCommand_test {


TEST_F(LoopCommand, SeamClassFromProximityOnClosedSurface) {
  // The maker maps x, y to u, v at scale 10: x = 0 is the seam u = 0.
  struct Case {
    const char* what;
    bool bClosed;
    double dX;
    int32_t bOnSeam, lMakerClass, lClass;
  };
  const Case cases[] = {
      {"seam edge along the seam", true, 0.0, 1, 0, 13},
      {"seam edge along the seam's other side", true, 10.0, 1, 0, 13},
      {"seam edge away from the seam", true, 5.0, 1, 0, 0},
      {"plain edge along the seam", true, 0.0, 0, 0, 0},
      {"plain edge of class 11 along the seam", true, 0.0, 0, 11, 13},
      {"plain edge of class 12 away from the seam", true, 5.0, 0, 12, 12},
      {"seam edge on an open surface", false, 0.0, 1, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    test::Script().Reset();
    test::Script().lSeamClass = k.lMakerClass;
    const NfSurfacePtr pzUse(k.bClosed ? test::ClosedSquarePrism()
                                       : test::Bilinear({0, 0, 0}, {0, 10, 0}, {10, 0, 0}, {10, 10, 0}));
    NW_CURVE* pzCrv3D = BrepWorld::Line({k.dX, 1, 0}, {k.dX, 9, 0});
    int32_t lBnd = 0, lClass = -1;
    NW_CURVE* pzUvc = nullptr;
    EXPECT_EQ(st_CalculateAPreciseUVC(&zCtx, adTol, 0.01, 0.01, 3.0, 0.01, 1e-5, 0.005, 0, 0, pzUse.get(), pzCrv3D,
                                      1, &lBnd, k.bOnSeam, 7, &pzUvc, &lClass),
              0);
    EXPECT_NE(pzUvc, nullptr);
    EXPECT_EQ(lClass, k.lClass);
    nwFreNbs(&pzUvc);
    nwFreNbs(&pzCrv3D);
  }
}

}  // namespace GrgCalcUvcInLoopCommand_test
