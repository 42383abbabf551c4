// The checked-for-self-intersection mark of a trimmed surface: read with its
// stored status, removed, absent on a surface never checked.
#include "zuk_element/ax_HandleSurfaceCheckInfo.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KfxElementProperty.h"
#include "support/BrepWorld.h"

namespace ax_HandleSurfaceCheckInfo_test {

TEST(ax_HandleSurfaceCheckInfo, ReadAndRemoved) {
  test::BrepWorld w;
  const auto pzTSur = w.AddTSur();
  int bExist = -1;
  int iStatus = -1;
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 0);
  EXPECT_EQ(iStatus, 0);
  kfc::KfxSetElementIntegerProperty(pzTSur, "$CheckedSelfIntSurf", 3);
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 1);
  EXPECT_EQ(iStatus, 3);
  ASSERT_EQ(ax_RemoveCheckedInfoOfSelfIntSurface(pzTSur.GetHeader()), 0);
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 0);
  EXPECT_EQ(ax_RemoveCheckedInfoOfSelfIntSurface(pzTSur.GetHeader()), 0) << "removing no mark";

  EXPECT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(nullptr, &bExist, &iStatus), 99);
  EXPECT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), nullptr, &iStatus), 99);
  EXPECT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, nullptr), 99);
  EXPECT_EQ(ax_RemoveCheckedInfoOfSelfIntSurface(nullptr), 99);
  erClear();
}

TEST(ax_HandleSurfaceCheckInfo, SetStoresOrRemoves) {
  test::BrepWorld w;
  const auto pzTSur = w.AddTSur();
  int bExist = -1;
  int iStatus = -1;
  ASSERT_EQ(ax_SetCheckedInfoOfSelfIntSurface(pzTSur.GetHeader(), 0), 0) << "no mark to remove";
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 0);
  ASSERT_EQ(ax_SetCheckedInfoOfSelfIntSurface(pzTSur.GetHeader(), -2), 0);
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 1);
  EXPECT_EQ(iStatus, -2);
  ASSERT_EQ(ax_SetCheckedInfoOfSelfIntSurface(pzTSur.GetHeader(), 0), 0);
  ASSERT_EQ(ax_CheckedInfoOfSelfIntSurfaceIsMarked(pzTSur.GetHeader(), &bExist, &iStatus), 0);
  EXPECT_EQ(bExist, 0);
  EXPECT_EQ(ax_SetCheckedInfoOfSelfIntSurface(nullptr, 1), 99);
  erClear();
}

}  // namespace ax_HandleSurfaceCheckInfo_test
