// UV curve and UV geometry data: the 3D curve update and its length
// bookkeeping, removal through the UV curve, dummy slots, the heal-status mark
// and the all-in-one getter.
#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepUVGeom.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetUVGeomData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SetUVGeomData.h"
#include "zuk_access/ax_gtuvdt2.h"
#include "zuk_element/ax_MarkEdgeSurfGap.h"

namespace ax_UvcAndUvgData_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

class UvData : public ::testing::Test {
 protected:
  void SetUp() override {
    erSetLogMode(1);
    sq.aUvcs[0]->SetUVGeom(pzUvg);
  }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  H Uvc() const { return BrepWorld::Handle(sq.aUvcs[0]); }
  H Uvg() const { return BrepWorld::Handle(pzUvg); }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
  BrepWorld::Square sq = w.MakeSquare({{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}});
  BrepWorld::Ptr<kfc::KxmBrepUVGeom> pzUvg = w.Make<kfc::KxmBrepUVGeom>();
};

TEST_F(UvData, Update3DCurveStoresACopyAndForgetsTheLength) {
  NW_CURVE* pzCopy = reinterpret_cast<NW_CURVE*>(1);
  ASSERT_EQ(ax_CopyUvg3DGeometry(Uvg(), &pzCopy), 0);
  EXPECT_EQ(pzCopy, nullptr) << "no 3D curve yet";

  ASSERT_EQ(ax_SetUvg3DLengthType(Uvg(), 2), 0);
  ASSERT_EQ(ax_SetUvg3DLength(Uvg(), 7.5), 0);
  const NwCurvePtr pzMine(BrepWorld::Line({0, 0, 0}, {3, 0, 0}));
  ASSERT_EQ(ax_UpdateUvg3DGeometry(Uvg(), pzMine.get()), 0);
  NW_CURVE* pzHeld = nullptr;
  ASSERT_EQ(ax_GetUvg3DGeometryPtr(Uvg(), &pzHeld), 0);
  ASSERT_NE(pzHeld, nullptr);
  EXPECT_NE(pzHeld, pzMine.get()) << "the caller keeps its record";
  int32_t eType = -1;
  double dLength = 0;
  ASSERT_EQ(ax_GetUvg3DLengthType(Uvg(), &eType), 0);
  ASSERT_EQ(ax_GetUvg3DLength(Uvg(), &dLength), 0);
  EXPECT_EQ(eType, 0);
  EXPECT_EQ(dLength, -1.0);

  EXPECT_EQ(ax_SetUvg3DLengthType(Uvg(), 1), 99) << "through pass points is refused";
  EXPECT_EQ(ax_UpdateUvg3DGeometry(nullptr, pzMine.get()), 1);
  EXPECT_EQ(ax_GetUvg3DLength(Uvg(), nullptr), 2);
  EXPECT_EQ(ax_GetUvg3DLength(nullptr, &dLength), 1);
}

TEST_F(UvData, RemovalThroughTheUvcFollowsItsGeometryStatus) {
  const NwCurvePtr pzMine(BrepWorld::Line({0, 0, 0}, {3, 0, 0}));
  ASSERT_EQ(ax_UpdateUvg3DGeometry(Uvg(), pzMine.get()), 0);
  ASSERT_EQ(ax_SetUvcGeomStatus(Uvc(), 0), 0);
  ASSERT_EQ(ax_RemoveUvcUV3DGeometry(Uvc()), 0);
  NW_CURVE* pzHeld = nullptr;
  ASSERT_EQ(ax_GetUvg3DGeometryPtr(Uvg(), &pzHeld), 0);
  EXPECT_NE(pzHeld, nullptr) << "status 0 touches no UV geometry";

  ASSERT_EQ(ax_SetUvcGeomStatus(Uvc(), 1), 0);
  ASSERT_EQ(ax_RemoveUvcUV3DGeometry(Uvc()), 0);
  ASSERT_EQ(ax_GetUvg3DGeometryPtr(Uvg(), &pzHeld), 0);
  EXPECT_EQ(pzHeld, nullptr);
  H pzOwner = nullptr;
  ASSERT_EQ(ax_GetUvgUVCrv(Uvg(), &pzOwner), 0);
  EXPECT_EQ(pzOwner, Uvc());
}

TEST_F(UvData, FlagsDummiesAndHealStatus) {
  ASSERT_EQ(ax_SetUvcSeamFlag(Uvc(), 1), 0);
  int iFlag = 0;
  ASSERT_EQ(ax_GetUvcSeamFlag(Uvc(), &iFlag), 0);
  EXPECT_EQ(iFlag, 1);
  for (const int32_t iIndex : {-1, 2}) {
    SCOPED_TRACE(iIndex);
    EXPECT_EQ(ax_SetUvcDummy(Uvc(), iIndex, 4), 99);
    EXPECT_EQ(ax_SetUvgDummy(Uvg(), iIndex, 4), 99);
  }
  ASSERT_EQ(ax_SetUvgDummy(Uvg(), 1, 4), 0);
  EXPECT_EQ(pzUvg->GetReservedValue(1), 4);
  ASSERT_EQ(ax_SetUvcDummy(Uvc(), 0, 6), 0);
  EXPECT_EQ(sq.aUvcs[0]->GetReservedValue(0), 6);

  int32_t iMark = 3;
  ASSERT_EQ(ax_SetUvcBndFlagCallBack(Uvc(), &iMark), 0);
  ASSERT_EQ(ax_GetUvcBndFlag(Uvc(), &iFlag), 0);
  EXPECT_EQ(iFlag, 3);
  ASSERT_EQ(ax_ResetUvcBndFlagCallBack(Uvc(), nullptr), 0);
  ASSERT_EQ(ax_GetUvcBndFlag(Uvc(), &iFlag), 0);
  EXPECT_EQ(iFlag, -1);

  int32_t iStatus = -5;
  ASSERT_EQ(ax_SetHealStatusToUvc(Uvc(), 0), 0);
  EXPECT_TRUE(sq.aUvcs[0]->GetIntegerProperty("$HealStatus", &iStatus));
  EXPECT_EQ(iStatus, 0);
  ASSERT_EQ(ax_SetHealStatusToUvc(Uvc(), -1), 0);
  EXPECT_FALSE(sq.aUvcs[0]->GetIntegerProperty("$HealStatus", &iStatus));
  EXPECT_EQ(ax_SetHealStatusToUvc(nullptr, 1), 99);
}

TEST_F(UvData, AllInOneGetter) {
  EXPECT_EQ(ax_gtuvdt2(Uvc(), nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(ax_gtuvdt2(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
  H pzEdge = nullptr, pzTSur = nullptr, pzLoop = nullptr;
  int iBnd = 9, iDirection = 9;
  ASSERT_EQ(ax_gtuvdt2(Uvc(), &pzEdge, &pzTSur, &pzLoop, &iBnd, &iDirection), 0);
  EXPECT_EQ(pzEdge, BrepWorld::Handle(sq.aEdges[0]));
  EXPECT_EQ(pzTSur, BrepWorld::Handle(sq.pzTSur));
  EXPECT_EQ(pzLoop, BrepWorld::Handle(sq.pzLoop));
  EXPECT_EQ(iDirection, 1);
  EXPECT_TRUE(test::PopAllMessages().empty());
}

}  // namespace ax_UvcAndUvgData_test
