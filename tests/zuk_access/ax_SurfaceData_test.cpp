// Surface element data: counters that run the surface-modify callbacks, the
// display attributes (the colour pair kept together), geometry replacement that
// counts the faces on it, the face collector and storing under a given index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccessTestSupport.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Surface.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_IndexTable.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_access/ax_SetSurfaceData.h"
#include "zuk_access/ax_StoreElementIndexByIDTable.h"
#include "zuk_access/ax_UpdateSurfGeometryWithOrgUv.h"
#include "zuk_utility/ax_free.h"

namespace ax_SurfaceData_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

using access_test::HasMessage;

using access_test::g_vecCalled;
using access_test::RecordCall;

class SurfaceData : public access_test::ModifyCallbackSquare<5> {
 protected:
  void SetUp() override {
    ModifyCallbackSquare::SetUp();
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::UnitPlaneSurface());
  }
  H Surface() const { return BrepWorld::Handle(sq.pzTSur->GetSurface()); }
  H Face() const { return BrepWorld::Handle(sq.pzFace); }
  int32_t Counter(H pzSurface, bool bAll) const {
    int32_t iValue = -1;
    EXPECT_EQ(bAll ? ax_GetSurfAllModifyNum(pzSurface, &iValue) : ax_GetSurfModifyNum(pzSurface, &iValue), 0);
    return iValue;
  }
  int32_t DispAttr(int32_t iIndex) const {
    int32_t iValue = -99;
    EXPECT_EQ(ax_GetSurfDispAttr(Surface(), iIndex, &iValue), 0);
    return iValue;
  }

  static constexpr int kSurfaceKind = kKind;
};

TEST_F(SurfaceData, CountersAndDummySlots) {
  EXPECT_EQ(ax_IncrementSurfModification(Surface()), 0);
  EXPECT_EQ(ax_IncrementSurfModification(Surface()), 0);
  EXPECT_EQ(ax_ResetSurfModification(Surface()), 0);
  EXPECT_EQ(Counter(Surface(), false), 0);
  EXPECT_EQ(Counter(Surface(), true), 2);
  EXPECT_EQ(ax_ResetSurfAllModification(Surface()), 0);
  EXPECT_EQ(Counter(Surface(), true), 0);

  for (const int32_t iIndex : {-1, 2}) {
    SCOPED_TRACE(iIndex);
    int32_t iValue = 0;
    EXPECT_EQ(ax_SetSurfDummy(Surface(), iIndex, 5), 99);
    EXPECT_EQ(ax_GetSurfDummy(Surface(), iIndex, &iValue), 99);
  }
  EXPECT_TRUE(HasMessage(test::PopAllMessages(), "ax_SetSurfDummy", "Index is out of range"));
  EXPECT_EQ(ax_SetSurfDummy(Surface(), 1, 5), 0);
  int32_t iValue = 0;
  EXPECT_EQ(ax_GetSurfDummy(Surface(), 1, &iValue), 0);
  EXPECT_EQ(iValue, 5);

  EXPECT_EQ(ax_IncrementSurfModification(nullptr), 99);
  EXPECT_EQ(ax_IncrementSurfModification(Face()), 99) << "a handle of another kind";
  EXPECT_TRUE(HasMessage(test::PopAllMessages(), "ax_IncrementSurfModification", "NULL pointer"));
}

TEST_F(SurfaceData, IncrementRunsTheSurfaceCallbacksThroughItsTSur) {
  w.IndexSquare(sq);
  ax_GetModel()->pzModifyCallBackLists[kSurfaceKind].push_back({&RecordCall, nullptr});
  EXPECT_EQ(ax_IncrementSurfModification(Surface()), 0);
  EXPECT_EQ(g_vecCalled, std::vector<void*>{Surface()}) << "the surface is handed over, its TSur is tested";

  // A surface without TSur: no callback, the dispatch's failure is logged, and
  // the count still goes up.
  const auto pzLone = w.Make<kfc::KxmBrepSurface>();
  g_vecCalled.clear();
  EXPECT_EQ(ax_IncrementSurfModification(BrepWorld::Handle(pzLone)), 0);
  EXPECT_TRUE(g_vecCalled.empty());
  EXPECT_EQ(Counter(BrepWorld::Handle(pzLone), true), 1);
  EXPECT_TRUE(HasMessage(test::PopAllMessages(), "ax_ExecElementModifyCallBack", "ax_GetElementType"));
}

TEST_F(SurfaceData, DisplayAttributes) {
  constexpr int32_t kGrey = 515250;
  EXPECT_EQ(ax_SetSurfDispAttr(Surface(), 5, kGrey), 0);
  EXPECT_EQ(ax_SetSurfDispAttr(Surface(), 4, 30), 0);
  EXPECT_EQ(DispAttr(5), kGrey) << "setting the transparency keeps the colour id";
  EXPECT_EQ(DispAttr(4), 30);
  EXPECT_EQ(ax_SetSurfDispAttr(Surface(), 5, 100), 0);
  EXPECT_EQ(DispAttr(4), 30) << "setting the colour id keeps the transparency";

  EXPECT_EQ(DispAttr(1), 1) << "display absent";
  EXPECT_EQ(DispAttr(6), 0);
  EXPECT_EQ(ax_SetSurfDispAttr(Surface(), 6, 123), 0);
  EXPECT_EQ(ax_SetSurfDispAttr(Surface(), 0, 300), 0);
  EXPECT_EQ(DispAttr(0), 0) << "a layer of 256 or more displays as 0";
  EXPECT_EQ(ax_SetSurfLayer(Surface(), -5), 0);
  int32_t iLayer = 0;
  EXPECT_EQ(ax_GetSurfLayer(Surface(), &iLayer), 0);
  EXPECT_EQ(iLayer, -1);

  struct Refusal {
    int32_t iIndex;
    int32_t iValue;
    const char* acMessage;
  };
  const Refusal refusals[] = {{1, -1, "Invalid display value"},
                              {2, -1, "Invalid pick value"},
                              {3, -2, "Invalid linetype value"},
                              {8, 0, "Invalid index"}};
  for (const Refusal& k : refusals) {
    SCOPED_TRACE(k.acMessage);
    EXPECT_EQ(ax_SetSurfDispAttr(Surface(), k.iIndex, k.iValue), 99);
    EXPECT_TRUE(HasMessage(test::PopAllMessages(), "ax_SetSurfDispAttr", k.acMessage));
  }
  int32_t iValue = 0;
  EXPECT_EQ(ax_GetSurfDispAttr(Surface(), 8, &iValue), 99);
  EXPECT_EQ(DispAttr(3), 0) << "a refused line type leaves it absent";
}

TEST_F(SurfaceData, ColourAndLayerText) {
  const kfc::KxmMaterialColorDefinition zColor{3, {0.2, 0.4, 0.6, 0.5}};
  EXPECT_EQ(ax_SetSurfMaterialColor(Surface(), &zColor), 0);
  double dOpacity = 0;
  int32_t bOk = 0;
  EXPECT_EQ(ax_GetSurfOpacity(Surface(), &dOpacity, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_DOUBLE_EQ(dOpacity, 0.5);
  EXPECT_EQ(ax_RemoveSurfMaterialColor(Surface()), 0);
  kfc::KxmMaterialColorDefinition zRead{};
  EXPECT_EQ(ax_GetSurfMaterialColor(Surface(), &zRead, &bOk), 0);
  EXPECT_EQ(bOk, 0);
  EXPECT_EQ(ax_SetSurfMaterialColor(Surface(), nullptr), 99);

  EXPECT_EQ(ax_SetSurfLayerText(Surface(), "walls"), 0);
  char* acText = nullptr;
  ASSERT_EQ(ax_GetSurfLayerText(Surface(), &acText), 0);
  EXPECT_STREQ(acText, "walls");
  ax_free(&acText);
  EXPECT_EQ(ax_SetSurfLayerText(Surface(), nullptr), 0);
  EXPECT_EQ(ax_GetSurfLayerText(Surface(), &acText), -1);
}

TEST_F(SurfaceData, ReplacedGeometryKeepsUnknownFlagsAndCountsTheFaces) {
  NF_SURFACE* pzHeld = nullptr;
  ASSERT_EQ(ax_GetSurfGeometryPtr(Surface(), &pzHeld), 0);
  ASSERT_EQ(ac_SetNbfType(pzHeld, NF_TYPE_TORUS), 0);
  ASSERT_EQ(ac_SetNbfCloseFlag(pzHeld, 0, 1), 0);
  const NfSurfacePtr pzNew(test::SquarePlaneSurface(2.0));
  ASSERT_EQ(ac_SetNbfType(pzNew.get(), -1), 0);
  ASSERT_EQ(ac_SetNbfCloseFlag(pzNew.get(), 0, -1), 0);

  ASSERT_EQ(ax_UpdateSurfGeometryWithOrgUv2(Surface(), pzNew.get(), 1), 0);
  int32_t iType = 0, iClosed = 0;
  ASSERT_EQ(ax_GetSurfType(Surface(), &iType), 0);
  EXPECT_EQ(iType, NF_TYPE_TORUS);
  ASSERT_EQ(ax_GetSurfGeometryPtr(Surface(), &pzHeld), 0);
  ASSERT_EQ(ac_GetNbfOpnCls(pzHeld, 0, &iClosed), 0);
  EXPECT_EQ(iClosed, 1);
  EXPECT_NE(pzHeld, pzNew.get()) << "the element holds its own copy";
  EXPECT_EQ(Counter(Surface(), true), 1);
  EXPECT_EQ(sq.pzFace->GetAllModifyNumber(), 1);

  // A surface getting its first record is not counted as modified.
  const auto pzLone = w.Make<kfc::KxmBrepSurface>();
  ASSERT_EQ(ax_UpdateSurfGeometryWithOrgUv2(BrepWorld::Handle(pzLone), pzNew.get(), 1), 0);
  EXPECT_EQ(Counter(BrepWorld::Handle(pzLone), true), 0);
}

TEST_F(SurfaceData, FaceCollector) {
  int32_t nFace = 0;
  _AX_FACE** apzFace = nullptr;
  ASSERT_EQ(ax_GetSurfFaceNum(Surface(), &nFace, &apzFace), 0);
  ASSERT_EQ(nFace, 1);
  EXPECT_EQ(apzFace[0], Face());
  ax_free(&apzFace);
  nFace = 0;
  EXPECT_EQ(ax_GetSurfFaceNum(Surface(), &nFace, nullptr), 0);
  EXPECT_EQ(nFace, 1) << "the count alone, nothing to free";

  const auto pzLone = w.Make<kfc::KxmBrepSurface>();
  EXPECT_EQ(ax_GetSurfFaceNum(BrepWorld::Handle(pzLone), &nFace, &apzFace), 2);
  EXPECT_EQ(apzFace, nullptr);
  EXPECT_EQ(ax_GetSurfFaceNum(nullptr, &nFace, &apzFace), 1);
}

TEST_F(SurfaceData, StoreUnderAGivenIndex) {
  EXPECT_EQ(ax_StoreElementIndexByIDTable(w.pzBody, 3, BrepWorld::Handle(sq.aEdges[0]->GetCurve())), 2)
      << "a geometry element has no table";
  const auto pzFace = w.Make<kfc::KxmBrepFace>();
  ASSERT_EQ(ax_StoreElementIndexByIDTable(w.pzBody, 77, BrepWorld::Handle(pzFace)), 0);
  void* pEntry = nullptr;
  ASSERT_EQ(ax_CheckIndexTable(w.pzBody, AX_FACE_TYPE, 77, &pEntry, nullptr), 0);
  EXPECT_EQ(pEntry, BrepWorld::Handle(pzFace));
}

}  // namespace ax_SurfaceData_test
