// Building a new face of a face division from its loop lists.
#include "zuk_topology/df_CreateDevidedFace.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_topology/FaceDivisionWorld.h"

namespace df_CreateDevidedFace_test {

using test::BrepWorld;

constexpr int kEdgeUvcRing = 1;
constexpr int kTSurFaceRing = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kFaceTFaceRing = 5;
constexpr int kShellTFaceList = 6;
constexpr int kBodyFaceList = 12;

struct DevidedFace : test::FaceDivisionWorld {
  void SetUp() override {
    MakeFace({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
  void TearDown() override {
    for (DF_LOOP_DATA*& p : apLoop) df_FreeLoopData(&p);
    df_FreeFaceData(&pFace);  // it holds copies of the loop data
    ax_ClearCurrentBody();
    FaceDivisionWorld::TearDown();
  }
  /// Face data of an outer loop with all four uvcs and a second loop with the
  /// uvcs 0 and 2.
  void MakeFaceData() {
    ASSERT_EQ(df_AllocateFaceData(2, &pFace), 0);
    const std::vector<std::vector<int>> vecSlots = {{0, 1, 2, 3}, {0, 2}};
    for (size_t l = 0; l < vecSlots.size(); ++l) {
      ASSERT_EQ(df_AllocateLoopData(4, &apLoop[l]), 0);
      for (const int k : vecSlots[l]) ASSERT_EQ(df_AddUVcpLoopData(BrepWorld::Handle(sq.aUvcs[k]), apLoop[l]), 0);
      ASSERT_EQ(df_AddLoopDataToFaceData(apLoop[l], pFace), 0);
    }
  }
  static NW_CURVE* Curve(_AX_UVCRV* pzUvc) {
    int32_t iStatus = 0;
    NW_CURVE* pzCurve = nullptr;
    EXPECT_EQ(ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzCurve), 0);
    EXPECT_EQ(iStatus, 1);
    return pzCurve;
  }

  test::ScopedErrorRecord zErrors;
  DF_FACE_DATA* pFace = nullptr;
  DF_LOOP_DATA* apLoop[2] = {};
};

TEST_F(DevidedFace, NewFaceRepeatsTheListedUvcs) {
  MakeFaceData();
  sq.aUvcs[1]->SetBoundaryFlag(3);
  sq.aUvcs[2]->SetDirectionFlag(-1);
  int iMaxLoopId = 0;
  ASSERT_EQ(ax_mxlpid2(&iMaxLoopId), 0);
  _AX_SHELL* const apzShell[2] = {BrepWorld::Handle(w.pzShell), nullptr};
  const int32_t aiDirection[2] = {1, -1};
  _AX_FACE* pzNew = nullptr;
  ASSERT_EQ(df_CreateDevidedFace2(pFace, Face(), 2, apzShell, aiDirection, BrepWorld::Handle(sq.pzTSur), &pzNew), 0);
  ASSERT_NE(pzNew, nullptr);

  EXPECT_TRUE(test::ListHolds(BrepWorld::Handle(sq.pzTSur), kTSurFaceRing, pzNew));
  const std::vector<void*> vecTFace = test::ListMembers(pzNew, kFaceTFaceRing);
  ASSERT_EQ(vecTFace.size(), 1u);  // the null shell gets no use
  EXPECT_TRUE(test::ListHolds(apzShell[0], kShellTFaceList, vecTFace[0]));
  int32_t iStatus = 0;
  EXPECT_EQ(ax_GetFaceCreateStatus(pzNew, &iStatus), 0);
  EXPECT_EQ(iStatus, 2);

  const std::vector<void*> vecLoop = test::ListMembers(pzNew, kFaceLoopList);
  ASSERT_EQ(vecLoop.size(), 2u);
  for (size_t l = 0; l < vecLoop.size(); ++l) {
    SCOPED_TRACE(l);
    int iId = 0;
    EXPECT_EQ(ax_getidx(vecLoop[l], &iId), 0);
    EXPECT_EQ(iId, iMaxLoopId + 1 + static_cast<int>(l));
    const std::vector<void*> vecUvc = test::ListMembers(vecLoop[l], kLoopUvcList);
    ASSERT_EQ(static_cast<int32_t>(vecUvc.size()), apLoop[l]->numuvc);
    for (size_t k = 0; k < vecUvc.size(); ++k) {
      _AX_UVCRV* const pzOld = apLoop[l]->uv_table[k];
      _AX_UVCRV* const pzCopy = static_cast<_AX_UVCRV*>(vecUvc[k]);
      EXPECT_NE(pzCopy, pzOld);
      _AX_EDGE *pzOldEdge = nullptr, *pzCopyEdge = nullptr;
      EXPECT_EQ(ax_GetUvcEdge(pzOld, &pzOldEdge), 0);
      EXPECT_EQ(ax_GetUvcEdge(pzCopy, &pzCopyEdge), 0);
      EXPECT_EQ(pzCopyEdge, pzOldEdge);
      int iOld = 0, iCopy = 0;
      EXPECT_EQ(ax_GetUvcDirectionFlag(pzOld, &iOld), 0);
      EXPECT_EQ(ax_GetUvcDirectionFlag(pzCopy, &iCopy), 0);
      EXPECT_EQ(iCopy, iOld);
      EXPECT_EQ(ax_GetUvcBndFlag(pzOld, &iOld), 0);
      EXPECT_EQ(ax_GetUvcBndFlag(pzCopy, &iCopy), 0);
      EXPECT_EQ(iCopy, iOld);
      double adOld[8] = {}, adCopy[8] = {};
      ASSERT_EQ(nwGetDbl(Curve(pzOld), adOld, nullptr), 0);
      ASSERT_EQ(nwGetDbl(Curve(pzCopy), adCopy, nullptr), 0);
      for (const int i : {0, 1, 3, 4, 5, 7}) EXPECT_DOUBLE_EQ(adCopy[i], adOld[i]) << i;
    }
  }
}

TEST_F(DevidedFace, FailureLeavesNothingBehind) {
  MakeFaceData();
  // The last uvc of the outer loop has no 2D curve to copy.
  sq.aUvcs[3]->SetGeometryStatus(0);
  const int nFaceBefore = test::ListCount(w.pzBody, kBodyFaceList);
  _AX_FACE* pzNew = nullptr;
  EXPECT_EQ(df_CreateDevidedFace(pFace, Face(), BrepWorld::Handle(w.pzShell), 1, BrepWorld::Handle(sq.pzTSur), &pzNew),
            1);
  EXPECT_EQ(pzNew, nullptr);
  EXPECT_EQ(test::ListCount(BrepWorld::Handle(sq.pzTSur), kTSurFaceRing), 1);
  EXPECT_EQ(test::ListCount(w.pzBody, kBodyFaceList), nFaceBefore);
  EXPECT_EQ(test::ListCount(BrepWorld::Handle(w.pzShell), kShellTFaceList), 1);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(test::ListCount(BrepWorld::Handle(sq.aEdges[k]), kEdgeUvcRing), 1) << k;
}

/// Inner loops of the old face shared between the halves [0, 0.5] x [0, 1] and
/// [0.5, 1] x [0, 1] of the unit square.
struct InnerLoops : test::FaceDivisionWorld {
  using Xyz = BrepWorld::Xyz;
  void SetUp() override {
    ax_InitializeModelTolerance(ax_GetModel());
    ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0);
  }
  void TearDown() override {
    for (DF_LOOP_DATA*& p : vecLoop) df_FreeLoopData(&p);
    for (DF_FACE_DATA*& p : apFace) df_FreeFaceData(&p);
    ax_ClearCurrentBody();
    FaceDivisionWorld::TearDown();
  }
  /// Loop data of an axis-parallel rectangle from a to c whose uvcs carry 2D lines.
  DF_LOOP_DATA* Rectangle(const Xyz& a, const Xyz& c, int32_t nInt = 0) {
    const std::array<Xyz, 4> aCorner = {{a, {c[0], a[1], 0}, c, {a[0], c[1], 0}}};
    const BrepWorld::Square zRect = w.MakeSquare(aCorner);
    DF_LOOP_DATA* pData = nullptr;
    EXPECT_EQ(df_AllocateLoopData(4, &pData), 0);
    for (int k = 0; k < 4; ++k) {
      const auto pzUvg = w.Make<kfc::KxmBrepUVGeom>();
      pzUvg->ModifyCurve(0).Attach(BrepWorld::Line(aCorner[k], aCorner[(k + 1) % 4]));
      zRect.aUvcs[k]->SetUVGeom(pzUvg);
      zRect.aUvcs[k]->SetGeometryStatus(1);
      EXPECT_EQ(df_AddUVcpLoopData(BrepWorld::Handle(zRect.aUvcs[k]), pData), 0);
    }
    pData->nint = nInt;
    vecLoop.push_back(pData);
    return pData;
  }

  DF_FACE_DATA* apFace[2] = {};
  std::vector<DF_LOOP_DATA*> vecLoop;
};

TEST_F(InnerLoops, EachGoesToTheHalfThatHoldsIt) {
  const Xyz aaOuter[2][2] = {{{0, 0, 0}, {0.5, 1, 0}}, {{0.5, 0, 0}, {1, 1, 0}}};
  for (int f = 0; f < 2; ++f) {
    ASSERT_EQ(df_AllocateFaceData(2, &apFace[f]), 0);
    ASSERT_EQ(df_AddLoopDataToFaceData(Rectangle(aaOuter[f][0], aaOuter[f][1]), apFace[f]), 0);
  }
  DF_LOOP_DATA* const apTable[5] = {
      nullptr,                                          // the old outer loop, not looked at
      Rectangle({0.1, 0.4, 0}, {0.3, 0.6, 0}),          // in the first half
      Rectangle({0.7, 0.4, 0}, {0.9, 0.6, 0}),          // in the second half
      Rectangle({2, 2, 0}, {3, 3, 0}),                  // in neither: the second
      Rectangle({0.4, 0.4, 0}, {0.6, 0.6, 0}, -1)};     // cut by the division: stays out
  ASSERT_EQ(st_AppendInnerLoopDataToFaceData(apFace, 5, apTable), 0);
  ASSERT_EQ(apFace[0]->count, 2);
  ASSERT_EQ(apFace[1]->count, 3);
  EXPECT_EQ(apFace[0]->loops[1]->uv_table[0], apTable[1]->uv_table[0]);
  EXPECT_EQ(apFace[1]->loops[1]->uv_table[0], apTable[2]->uv_table[0]);
  EXPECT_EQ(apFace[1]->loops[2]->uv_table[0], apTable[3]->uv_table[0]);

  // A missing outer loop of the second face is refused before anything moves.
  DF_FACE_DATA* pzEmpty = nullptr;
  ASSERT_EQ(df_AllocateFaceData(1, &pzEmpty), 0);
  DF_FACE_DATA* const apBad[2] = {apFace[0], pzEmpty};
  EXPECT_EQ(st_AppendInnerLoopDataToFaceData(apBad, 5, apTable), 3);
  EXPECT_EQ(apFace[0]->count, 2);
  df_FreeFaceData(&pzEmpty);
}

TEST_F(InnerLoops, InnerLoopOnTheIsoCurve) {
  NW_CURVE* pzIso = BrepWorld::Line({0.5, 0, 0}, {0.5, 1, 0});
  struct Case {
    Xyz a, c;
    int32_t bWant;
  };
  for (const Case& k : {Case{{0.1, 0.4, 0}, {0.3, 0.6, 0}, 0}, Case{{0.3, 0.4, 0}, {0.5, 0.6, 0}, 1}}) {
    SCOPED_TRACE(k.bWant);
    df_FreeFaceData(&apFace[0]);
    ASSERT_EQ(df_AllocateFaceData(2, &apFace[0]), 0);
    ASSERT_EQ(df_AddLoopDataToFaceData(Rectangle({0, 0, 0}, {0.5, 1, 0}), apFace[0]), 0);
    int32_t bAttached = -1;
    EXPECT_EQ(st_IsInnerLoopAttachedToOuterLoop(pzIso, apFace[0], &bAttached), 0);
    EXPECT_EQ(bAttached, 0);  // the outer loop alone is never looked at
    ASSERT_EQ(df_AddLoopDataToFaceData(Rectangle(k.a, k.c), apFace[0]), 0);
    EXPECT_EQ(st_IsInnerLoopAttachedToOuterLoop(pzIso, apFace[0], &bAttached), 0);
    EXPECT_EQ(bAttached, k.bWant);
  }
  EXPECT_EQ(st_IsInnerLoopAttachedToOuterLoop(pzIso, nullptr, nullptr), 1);
  nwFreNbs(&pzIso);
}

}  // namespace df_CreateDevidedFace_test
