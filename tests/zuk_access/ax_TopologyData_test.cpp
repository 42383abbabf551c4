// Face uses, shells and loops through the access layer: the shell of a face
// use, the volume of a shell, the shells and volumes of a face, the dummy slots
// and loop type, and the access API's curve type codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetShellData.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_SetLoopData.h"
#include "zuk_access/ax_SetShellData.h"
#include "zuk_access/ax_gtegvx.h"
#include "zuk_access/ax_gtfueg.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_TopologyData_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

template <class T>
H Of(const kfc::KxmSmartPtr<T>& p) {
  return BrepWorld::Handle(p);
}

class SquareTopology : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  // A second use of the square's face, in a shell of no volume.
  kfc::KxmSmartPtr<kfc::KxmBrepShell> AddLooseUse() {
    const auto pzShell = w.Make<kfc::KxmBrepShell>();
    const auto pzTFace = w.Make<kfc::KxmBrepTFace>();
    pzShell->AddTFace(pzTFace);
    sq.pzFace->AddTFace(pzTFace);
    return pzShell;
  }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
};

TEST_F(SquareTopology, FaceUseShellAndShellVolumeAreTheirOwners) {
  const H pzTFace = Of(kfc::KxmSmartPtr<kfc::KxmBrepTFace>(sq.pzFace->GetTFaceRing().GetFirstRUH()->GetObject()));
  H pzShell = nullptr;
  ASSERT_EQ(ax_GetTFaceShell(pzTFace, &pzShell), 0);
  EXPECT_EQ(pzShell, Of(w.pzShell));
  H pzVolume = nullptr;
  ASSERT_EQ(ax_GetShellVolume(pzShell, &pzVolume), 0);
  EXPECT_EQ(pzVolume, Of(w.pzVolume));

  // Owner-less elements answer null.
  const auto pzLoose = w.Make<kfc::KxmBrepShell>();
  pzVolume = Of(w.pzVolume);
  ASSERT_EQ(ax_GetShellVolume(Of(pzLoose), &pzVolume), 0);
  EXPECT_EQ(pzVolume, nullptr);
  pzShell = Of(w.pzShell);
  ASSERT_EQ(ax_GetTFaceShell(Of(w.Make<kfc::KxmBrepTFace>()), &pzShell), 0);
  EXPECT_EQ(pzShell, nullptr);

  EXPECT_EQ(ax_GetTFaceShell(nullptr, &pzShell), 1);
  EXPECT_EQ(ax_GetShellVolume(Of(w.pzShell), nullptr), 1);
}

TEST_F(SquareTopology, FaceRelatedShellsAndVolumesFollowTheFaceUses) {
  const auto pzLoose = AddLooseUse();
  int nShell = -1;
  H* apShell = nullptr;
  ASSERT_EQ(ax_GetFaceRelatedShell(Of(sq.pzFace), &nShell, &apShell), 0);
  ASSERT_EQ(nShell, 2);
  EXPECT_EQ(apShell[0], Of(w.pzShell));
  EXPECT_EQ(apShell[1], Of(pzLoose));
  ax_free(&apShell);

  int nVolume = -1;
  H* apVolume = nullptr;
  ASSERT_EQ(ax_GetFaceRelatedVolume(Of(sq.pzFace), &nVolume, &apVolume), 0);
  ASSERT_EQ(nVolume, 2);
  EXPECT_EQ(apVolume[0], Of(w.pzVolume));
  EXPECT_EQ(apVolume[1], nullptr);  // the loose shell has no volume
  ax_free(&apVolume);
  nVolume = -1;
  ASSERT_EQ(ax_GetFaceRelatedVolume(Of(sq.pzFace), &nVolume, nullptr), 0);
  EXPECT_EQ(nVolume, 2);

  // A face without uses gives nothing to hand out.
  const auto pzBare = w.Make<kfc::KxmBrepFace>();
  nShell = -1;
  ASSERT_EQ(ax_GetFaceRelatedShell(Of(pzBare), &nShell, &apShell), 0);
  EXPECT_EQ(nShell, 0);
  EXPECT_EQ(apShell, nullptr);
}

TEST_F(SquareTopology, FaceRelatedRefusals) {
  int nCount = 5;
  H* apOut = reinterpret_cast<H*>(&nCount);  // not null: must be cleared where the Part says so
  EXPECT_EQ(ax_GetFaceRelatedShell(nullptr, &nCount, &apOut), 1);
  EXPECT_EQ(ax_GetFaceRelatedShell(Of(sq.pzFace), nullptr, &apOut), 2);
  EXPECT_EQ(apOut, nullptr);
  EXPECT_EQ(ax_GetFaceRelatedShell(Of(sq.pzFace), &nCount, nullptr), 1);
  EXPECT_EQ(ax_GetFaceRelatedVolume(nullptr, &nCount, &apOut), 1);
  EXPECT_EQ(ax_GetFaceRelatedVolume(Of(sq.pzFace), nullptr, &apOut), 2);
  // A handle of another kind fails inside and is caught.
  EXPECT_EQ(ax_GetFaceRelatedShell(Of(sq.pzLoop), &nCount, &apOut), 3);
  EXPECT_EQ(apOut, nullptr);
}

TEST_F(SquareTopology, DummySlotsAndLoopType) {
  int32_t iValue = 0;
  ASSERT_EQ(ax_SetShellDummy(Of(w.pzShell), 1, 42), 0);
  ASSERT_EQ(ax_GetShellDummy(Of(w.pzShell), 1, &iValue), 0);
  EXPECT_EQ(iValue, 42);
  EXPECT_EQ(w.pzShell->GetReservedValue(0), 0);
  ASSERT_EQ(ax_SetLoopDummy(Of(sq.pzLoop), 0, -7), 0);
  EXPECT_EQ(sq.pzLoop->GetReservedValue(0), -7);
  ASSERT_EQ(ax_SetLoopType(Of(sq.pzLoop), 2), 0);
  EXPECT_EQ(sq.pzLoop->GetLoopType(), 2);

  struct Case {
    const char* acWhat;
    int iStatus;
  };
  for (const Case& k : {
           Case{"shell get, index 2", ax_GetShellDummy(Of(w.pzShell), 2, &iValue)},
           Case{"shell get, index -1", ax_GetShellDummy(Of(w.pzShell), -1, &iValue)},
           Case{"shell get, null output", ax_GetShellDummy(Of(w.pzShell), 0, nullptr)},
           Case{"shell set, index 2", ax_SetShellDummy(Of(w.pzShell), 2, 1)},
           Case{"shell set, null shell", ax_SetShellDummy(nullptr, 0, 1)},
           Case{"loop set, index 2", ax_SetLoopDummy(Of(sq.pzLoop), 2, 1)},
           Case{"loop type, null loop", ax_SetLoopType(nullptr, 0)},
           Case{"loop type, a shell", ax_SetLoopType(Of(w.pzShell), 0)},
       }) {
    SCOPED_TRACE(k.acWhat);
    EXPECT_EQ(k.iStatus, 99);
  }
  EXPECT_EQ(sq.pzLoop->GetLoopType(), 2);
  EXPECT_EQ(w.pzShell->GetReservedValue(1), 42);
}

TEST_F(SquareTopology, CurveTypesInTheAccessApisCodes) {
  NW_CURVE* pzRecord = sq.aEdges[1]->GetCurve()->ModifyCurve().Get();
  ASSERT_NE(pzRecord, nullptr);
  const H pzCurve = Of(sq.aEdges[1]->GetCurve());
  // Core -1, 0 and 2 are general; 1 is a line; 3 circle to 6 keep their codes.
  struct Case {
    int32_t iCore;
    int32_t iAx;
  };
  for (const Case& k : {Case{-1, 1}, Case{0, 1}, Case{1, 2}, Case{2, 1}, Case{3, 3}, Case{4, 4}, Case{5, 5},
                        Case{6, 6}}) {
    SCOPED_TRACE(std::to_string(k.iCore));
    ASSERT_EQ(ax_SetNbcType(pzRecord, k.iCore), 0);
    int32_t iValue = 0;
    ASSERT_EQ(ax_GetCurveTypeAx(pzCurve, &iValue), 0);
    EXPECT_EQ(iValue, k.iAx);
    iValue = 0;
    ASSERT_EQ(ax_GetEdgeCurveTypeAx(Of(sq.aEdges[1]), &iValue), 0);
    EXPECT_EQ(iValue, k.iAx);
  }
  ASSERT_EQ(ax_SetNbcType(pzRecord, 7), 0);
  int32_t iValue = 55;
  EXPECT_EQ(ax_GetCurveTypeAx(pzCurve, &iValue), 2);
  EXPECT_EQ(iValue, 55);
  EXPECT_EQ(ax_GetEdgeCurveTypeAx(Of(sq.aEdges[1]), &iValue), 2);
  EXPECT_EQ(ax_GetCurveTypeAx(nullptr, &iValue), 1);
  EXPECT_EQ(ax_GetCurveTypeAx(pzCurve, nullptr), 1);
  EXPECT_EQ(ax_GetEdgeCurveTypeAx(nullptr, &iValue), 1);
  const auto pzBareEdge = w.Make<kfc::KxmBrepEdge>();
  EXPECT_EQ(ax_GetEdgeCurveTypeAx(Of(pzBareEdge), &iValue), 2);  // no curve: the type step fails
  EXPECT_EQ(iValue, 55);
}

TEST_F(SquareTopology, FacesOfAnEdgeOnePerParameterCurve) {
  // A second face that uses edge 0 twice, as a seam would.
  const auto pzFace = w.AddFace(w.AddTSur());
  const auto pzLoop = w.AddLoop(pzFace, 0);
  w.AddUvc(pzLoop, sq.aEdges[0], -1);
  w.AddUvc(pzLoop, sq.aEdges[0], 1);
  int nFace = -1;
  H* apUvc = nullptr;
  H* apFace = nullptr;
  ASSERT_EQ(ax_gtfueg(Of(sq.aEdges[0]), &nFace, &apUvc, &apFace), 0);
  ASSERT_EQ(nFace, 3);
  EXPECT_EQ(apUvc[0], Of(sq.aUvcs[0]));
  EXPECT_EQ(apFace[0], Of(sq.pzFace));
  EXPECT_EQ(apFace[1], Of(pzFace));
  EXPECT_EQ(apFace[2], Of(pzFace));
  ax_free(&apUvc);
  ax_free(&apFace);
  nFace = -1;
  ASSERT_EQ(ax_gtfueg(Of(sq.aEdges[1]), &nFace, nullptr, nullptr), 0);
  EXPECT_EQ(nFace, 1);

  const auto pzLone = w.AddEdge(sq.aVertices[0], sq.aVertices[2]);
  apUvc = apFace = reinterpret_cast<H*>(&nFace);
  ASSERT_EQ(ax_gtfueg(Of(pzLone), &nFace, &apUvc, &apFace), 0);
  EXPECT_EQ(nFace, 0);
  EXPECT_EQ(apUvc, nullptr);
  EXPECT_EQ(apFace, nullptr);
  EXPECT_EQ(ax_gtfueg(nullptr, &nFace, &apUvc, &apFace), 1);
  EXPECT_EQ(ax_gtfueg(Of(sq.aEdges[0]), nullptr, &apUvc, &apFace), 1);
}

TEST_F(SquareTopology, EdgesAtAVertexEachOnce) {
  // A closed edge at corner 1 uses the vertex twice.
  const auto pzClosed = w.AddEdge(sq.aVertices[1], sq.aVertices[1]);
  int nEdge = -1;
  H* apEdge = nullptr;
  ASSERT_EQ(ax_gtegvx(Of(sq.aVertices[1]), &nEdge, &apEdge), 0);
  ASSERT_EQ(nEdge, 3);
  std::vector<H> vecEdges(apEdge, apEdge + nEdge);
  ax_free(&apEdge);
  for (const H pzExpected : {Of(sq.aEdges[0]), Of(sq.aEdges[1]), Of(pzClosed)})
    EXPECT_EQ(std::count(vecEdges.begin(), vecEdges.end(), pzExpected), 1);
  nEdge = -1;
  ASSERT_EQ(ax_gtegvx(Of(sq.aVertices[2]), &nEdge, nullptr), 0);
  EXPECT_EQ(nEdge, 2);

  const auto pzAlone = w.AddVertex({5, 5, 5});
  apEdge = reinterpret_cast<H*>(&nEdge);
  ASSERT_EQ(ax_gtegvx(Of(pzAlone), &nEdge, &apEdge), 0);
  EXPECT_EQ(nEdge, 0);
  EXPECT_EQ(apEdge, nullptr);
  EXPECT_EQ(ax_gtegvx(nullptr, &nEdge, &apEdge), 1);
  EXPECT_EQ(ax_gtegvx(Of(pzAlone), nullptr, &apEdge), 2);
}

}  // namespace ax_TopologyData_test
