// Crossings of a parameter-space curve with the UV curves of a loop: bridges
// over gaps, box rejection, failing and rejecting callbacks, and the loop box.
#include "zuk_uv/ax_CalculateUVIntersectionInLoop.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "support/ErTestSupport.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_topology/FaceDivisionWorld.h"

namespace ax_CalculateUVIntersectionInLoop_test {

using test::BrepWorld;

struct CurveHolder {
  NW_CURVE* p = nullptr;
  ~CurveHolder() { nwFreNbs(&p); }
};

/// (line parameter, uvc, uvc parameter) per call; answers iAnswer.
struct Recorder {
  std::vector<std::tuple<double, _AX_UVCRV*, double>> vecFound;
  int iAnswer = 0;
  static int OnFound(NW_CURVE*, double dParam, _AX_UVCRV* pzUvc, double dUvcParam, void* pUser) {
    auto* pRec = static_cast<Recorder*>(pUser);
    pRec->vecFound.emplace_back(dParam, pzUvc, dUvcParam);
    return pRec->iAnswer;
  }
};

struct LoopCrossings : test::FaceDivisionWorld {
  void SetUp() override {
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    ASSERT_EQ(ax_GetTol(adTol), 0);
  }
  _AX_LOOP* Loop() const { return BrepWorld::Handle(sq.pzLoop); }
  _AX_UVCRV* Uvc(int k) const { return BrepWorld::Handle(sq.aUvcs[k]); }
  int Run(const BrepWorld::Xyz& a, const BrepWorld::Xyz& b, Recorder* pRec) {
    CurveHolder zLine{BrepWorld::Line(a, b)};
    return ax_CalculateUVIntersectionInLoop(adTol, adUvTol, zLine.p, Loop(), Recorder::OnFound, pRec);
  }
  double adTol[3] = {};
  double adUvTol[2] = {1e-5, 1e-12};
};

TEST_F(LoopCrossings, AGapIsBridgedAndItsCrossingGoesToTheNearerTerminal) {
  // The top side stops at u = 0.4: the loop is open between (0.4, 1) and the
  // left side's start (0, 1).
  sq.aUvcs[2]->GetUVGeom()->ModifyCurve(0).Attach(BrepWorld::Line({1, 1, 0}, {0.4, 1, 0}));
  struct Case {
    double dU;
    int iUvc;
    double dUvcParam;
  };
  // u = 0.3 lies nearer the top side's end, u = 0.1 nearer the left side's
  // start; neither line comes near the top side itself.
  for (const Case& k : {Case{0.3, 2, 1.0}, Case{0.1, 3, 0.0}}) {
    SCOPED_TRACE(k.dU);
    Recorder zRec;
    ASSERT_EQ(Run({k.dU, 0.5, 0}, {k.dU, 1.5, 0}, &zRec), 0);
    ASSERT_EQ(zRec.vecFound.size(), 1u);
    EXPECT_NEAR(std::get<0>(zRec.vecFound[0]), 0.5, 1e-9);
    EXPECT_EQ(std::get<1>(zRec.vecFound[0]), Uvc(k.iUvc));
    EXPECT_EQ(std::get<2>(zRec.vecFound[0]), k.dUvcParam);
  }
  // The same gap turned against the loop (the top side's direction unset)
  // gets no bridge.
  sq.aUvcs[2]->SetDirectionFlag(0);
  Recorder zRec;
  ASSERT_EQ(Run({0.1, 0.5, 0}, {0.1, 1.5, 0}, &zRec), 0);
  EXPECT_TRUE(zRec.vecFound.empty());
}

TEST_F(LoopCrossings, CallbackAnswersAndBoxes) {
  Recorder zRec;
  EXPECT_EQ(Run({2, 2, 0}, {3, 3, 0}, &zRec), 0);  // beside the loop's box
  EXPECT_TRUE(zRec.vecFound.empty());

  // A failing callback fails its uvc only: the walk goes on to the others.
  zRec.iAnswer = 1;
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  EXPECT_EQ(Run({0.5, -0.5, 0}, {0.5, 1.5, 0}, &zRec), 0);
  EXPECT_EQ(zRec.vecFound.size(), 2u);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "st_CalcUvGeomIntersection|12|pfnOnFoundIntersectionCB"));
  erSetLogMode(0);
  erClear();

  // In retry mode a rejecting callback ends the walk at once.
  CurveHolder zLine{BrepWorld::Line({0.5, -0.5, 0}, {0.5, 1.5, 0})};
  const double adCoinc[2] = {1e-6, 1e-6};
  const double adBox[4] = {0.5, -0.5, 0.5, 1.5};
  Recorder zReject;
  zReject.iAnswer = -1;
  EXPECT_EQ(ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adCoinc, 1e-5, 1, zLine.p, adBox, nullptr, Loop(),
                                              nullptr, nullptr, 0, Recorder::OnFound, &zReject),
            -1);
  EXPECT_EQ(zReject.vecFound.size(), 1u);
  // Outside retry mode the same answer is an error of that uvc only.
  zReject.vecFound.clear();
  EXPECT_EQ(ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adCoinc, 1e-5, 0, zLine.p, adBox, nullptr, Loop(),
                                              nullptr, nullptr, 0, Recorder::OnFound, &zReject),
            0);
  EXPECT_EQ(zReject.vecFound.size(), 2u);
  erClear();

  // Skipped edges take no part.
  Recorder zSkip;
  _AX_EDGE* apzSkip[1] = {BrepWorld::Handle(sq.aEdges[0])};
  EXPECT_EQ(ax_CalculateUVIntersectionInLoopWithSkipEdge(adTol, adUvTol, adCoinc, 1e-5, zLine.p, adBox, nullptr,
                                                         Loop(), nullptr, nullptr, 0, 1, apzSkip, Recorder::OnFound,
                                                         &zSkip),
            0);
  ASSERT_EQ(zSkip.vecFound.size(), 1u);
  EXPECT_EQ(std::get<1>(zSkip.vecFound[0]), Uvc(2));
}

TEST_F(LoopCrossings, LoopBoxAndMapsCoverEveryUvc) {
  const double adCoinc[2] = {0.01, 0.02};
  unsigned bSet = 7;
  double adBox[4] = {};
  AxUvcToGeomDataMap mapGeom;
  AxUvcToBTreeMap mapTree;
  AxEdgeToGeomDataMap mapEdge;
  ASSERT_EQ(ax_CalcLoopMMBox2D(adTol, adCoinc, Loop(), &bSet, adBox, &mapGeom, &mapTree, &mapEdge), 0);
  EXPECT_EQ(bSet, 1u);
  const double adExpected[4] = {-0.01, -0.02, 1.01, 1.02};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(adBox[i], adExpected[i], 1e-12);
  EXPECT_EQ(mapGeom.size(), 4u);
  EXPECT_EQ(mapTree.size(), 4u);
  EXPECT_EQ(mapEdge.size(), 4u);

  // The caller's maps serve the search; a uvc missing from them is an error.
  CurveHolder zLine{BrepWorld::Line({0.5, -0.5, 0}, {0.5, 1.5, 0})};
  const double adLineBox[4] = {0.5, -0.5, 0.5, 1.5};
  Recorder zRec;
  EXPECT_EQ(ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adCoinc, 1e-5, 0, zLine.p, adLineBox, nullptr, Loop(),
                                              &mapGeom, &mapTree, 1, Recorder::OnFound, &zRec),
            0);
  EXPECT_EQ(zRec.vecFound.size(), 2u);
  mapGeom.erase(Uvc(1));
  EXPECT_EQ(ax_CalculateUVIntersectionInLoop2(adTol, adUvTol, adCoinc, 1e-5, 0, zLine.p, adLineBox, nullptr, Loop(),
                                              &mapGeom, &mapTree, 1, Recorder::OnFound, &zRec),
            99);
  erClear();

  EXPECT_EQ(ax_CalcLoopMMBox2D(adTol, adCoinc, Loop(), nullptr, adBox, nullptr, nullptr, nullptr), 99);
  double adFallback[2] = {};
  ax_GetSurfTolCoincUv(adTol, nullptr, adFallback);  // no parameter tolerances to be had
  EXPECT_EQ(adFallback[0], 0.1);
  EXPECT_EQ(adFallback[1], 0.1);
  EXPECT_EQ(ax_CalculateUVIntersectionInLoop(adTol, adUvTol, zLine.p, Loop(), nullptr, &zRec), 99);
  erClear();
}

}  // namespace ax_CalculateUVIntersectionInLoop_test
