// The undo block bits across kernel start-up and shut-down, and the per-process
// states that start-up resets.
#include "zuk_element/ax_UndoModel.h"

#include <gtest/gtest.h>

#include "geometry_core/gm_FittingLimits.h"
#include "support/ErTestSupport.h"
#include "zuk_check/ck_ElementMustBeChecked.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_element/ax_inienv.h"

namespace ax_UndoModel_test {

int Blocked() {
  int blocked = -1;
  EXPECT_EQ(ax_IsUndoBlocked(&blocked), 0);
  return blocked;
}

TEST(ax_UndoModel, EnvironmentBitsLiveWithTheKernelAndBitZeroWithTheProcess) {
  test::ScopedErrorRecord errors;
  ASSERT_EQ(ax_SetUndoBlocked(5, 1), 0);
  EXPECT_EQ(Blocked(), 0) << "bits 1 to 31 count only while the kernel is up";
  ASSERT_EQ(ax_inienv(nullptr), 0);
  EXPECT_EQ(Blocked(), 0) << "start-up clears them";
  ASSERT_EQ(ax_SetUndoBlocked(5, 1), 0);
  EXPECT_EQ(Blocked(), 1);
  ASSERT_EQ(ax_SetUndoBlocked(5, 0), 0);
  ASSERT_EQ(ax_SetUndoBlocked(0, 1), 0);
  ax_clrall();
  EXPECT_EQ(Blocked(), 1) << "bit 0 survives shut-down";
  ASSERT_EQ(ax_inienv(nullptr), 0);
  EXPECT_EQ(Blocked(), 1) << "and start-up";
  ASSERT_EQ(ax_SetUndoBlocked(0, 0), 0);
  EXPECT_EQ(Blocked(), 0);
  ax_clrall();
}

TEST(ax_UndoModel, IndicesOutsideTheWordAreRefused) {
  test::ScopedErrorRecord errors;
  EXPECT_EQ(ax_SetUndoBlocked(-1, 1), 99);
  EXPECT_EQ(ax_SetUndoBlocked(32, 1), 99);
  EXPECT_EQ(Blocked(), 0);
  EXPECT_EQ(ax_IsUndoBlocked(nullptr), 99);
}

TEST(ax_inienv, StartUpResetsTheCheckBaselineAndTheFittingLimits) {
  ax_SetCheckedModifyNum(12);
  ASSERT_EQ(gm_SetMaxIteration4FittingSurface(15), 0);
  ASSERT_EQ(gm_SetMaxIteration4FittingConstraintCurves(3), 0);
  ASSERT_EQ(ax_inienv(nullptr), 0);
  EXPECT_EQ(ax_GetCheckedModifyNum(), -1);
  int value = 0;
  EXPECT_EQ(gm_GetMaxIteration4FittingSurface(&value), 0);
  EXPECT_EQ(value, 200);
  EXPECT_EQ(gm_GetConstraintFitIterationLimit(&value), 0);
  EXPECT_EQ(value, 200);
  ax_clrall();
}

}  // namespace ax_UndoModel_test
