// Trimmed-surface setters: counters that run the TSur callbacks and reset the
// surface's too, the layer kept on the surface, dummy slots and the mesh update.
#include <gtest/gtest.h>

#include <vector>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetTSurData.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_access/ax_SetTSurData.h"
#include "zuk_utility/ax_calloc.h"
#include "zuk_utility/ax_free.h"

namespace ax_TSurSetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

using access_test::g_vecCalled;
using access_test::RecordCall;

class TSurSetters : public access_test::ModifyCallbackSquare<4> {
 protected:
  H TSur() const { return BrepWorld::Handle(sq.pzTSur); }
  kfc::KxmBrepSurface& Surface() const { return *sq.pzTSur->GetSurface(); }

  static constexpr int kTSurKind = kKind;
};

TEST_F(TSurSetters, CountersRunTheCallbacksAndResetTheSurfaceToo) {
  w.IndexSquare(sq);
  ax_GetModel()->pzModifyCallBackLists[kTSurKind].push_back({&RecordCall, nullptr});
  EXPECT_EQ(ax_IncrementTSurModification(TSur()), 0);
  EXPECT_EQ(ax_IncrementTSurModification(TSur()), 0);
  EXPECT_EQ(g_vecCalled, (std::vector<void*>{TSur(), TSur()}));
  Surface().SetModifyNumber(4);
  Surface().SetAllModifyNumber(5);

  EXPECT_EQ(ax_ResetTSurModification(TSur()), 0);
  EXPECT_EQ(sq.pzTSur->GetModifyNumber(), 0);
  EXPECT_EQ(sq.pzTSur->GetAllModifyNumber(), 2);
  EXPECT_EQ(Surface().GetModifyNumber(), 0);
  EXPECT_EQ(Surface().GetAllModifyNumber(), 5);
  EXPECT_EQ(ax_ResetTSurAllModification(TSur()), 0);
  EXPECT_EQ(sq.pzTSur->GetAllModifyNumber(), 0);
  EXPECT_EQ(Surface().GetAllModifyNumber(), 0);

  EXPECT_EQ(ax_IncrementTSurModification(nullptr), 99);
}

TEST_F(TSurSetters, LayerLivesOnTheSurface) {
  ASSERT_EQ(ax_SetTSurLayer(TSur(), 12), 0);
  int32_t iLayer = 0;
  ASSERT_EQ(ax_GetSurfLayer(BrepWorld::Handle(sq.pzTSur->GetSurface()), &iLayer), 0);
  EXPECT_EQ(iLayer, 12);
  ASSERT_EQ(ax_SetTSurLayerText(TSur(), "shell"), 0);
  char* acText = nullptr;
  ASSERT_EQ(ax_GetTSurLayerText(TSur(), &acText), 0);
  EXPECT_STREQ(acText, "shell");
  ax_free(&acText);
  // No null test of its own: the surface lookup fails.
  EXPECT_EQ(ax_SetTSurLayer(nullptr, 1), 99);
}

TEST_F(TSurSetters, FlagDummyAndMesh) {
  EXPECT_EQ(ax_SetTSurApxFlag(TSur(), 3), 0);
  EXPECT_EQ(sq.pzTSur->GetApproximationFlag(), 3);
  EXPECT_EQ(ax_SetTSurDummy(TSur(), 1, 8), 0);
  EXPECT_EQ(sq.pzTSur->GetReservedValue(1), 8);
  EXPECT_EQ(ax_SetTSurDummy(TSur(), 2, 8), 99);

  _AX_MESH* pzMesh = nullptr;
  ASSERT_EQ(ax_calloc(1, sizeof(_AX_MESH), &pzMesh), 0);
  ASSERT_EQ(ax_UpdateTSurMesh(TSur(), pzMesh), 0) << "without a mesh it just stores";
  _AX_MESH* pzHeld = nullptr;
  ASSERT_EQ(ax_GetTSurMesh(TSur(), &pzHeld), 0);
  EXPECT_EQ(pzHeld, pzMesh);
  ASSERT_EQ(ax_RemoveTSurMesh(TSur()), 0);
  EXPECT_EQ(ax_UpdateTSurMesh(nullptr, nullptr), 1);
}

}  // namespace ax_TSurSetters_test
