// Rotation ranges of the revolving analytic forms: stored under the form's
// change notice, which the owner hears once.
#include <gtest/gtest.h>

#include <limits>
#include <numbers>

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nf_Analytic.h"
#include "support/ErTestSupport.h"
#include "zuk_geometry/ac_SetNbfData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_SetNbfData_test {

TEST(ac_SetCylinderRotationAngle, NoticeOnlyOnTheFirstRealChange) {
  constexpr double kTurn = 2.0 * std::numbers::pi;
  NF_CYLINDER zForm{};
  zForm.bgnang = 0.5;
  zForm.endang = 0.5 + kTurn;
  zForm.tracker.notified = 0;  // armed, no owner: the callback is not reached
  ASSERT_EQ(ac_SetCylinderRotationAngle(&zForm, 0.5, 0.5 + kTurn), 0);
  EXPECT_EQ(zForm.tracker.notified, 0) << "the same pair is no change";
  ASSERT_EQ(ac_SetCylinderRotationAngle(&zForm, 0.0, kTurn), 0);
  EXPECT_EQ(zForm.tracker.notified, 1);
  ASSERT_EQ(ac_SetCylinderRotationAngle(&zForm, 1.0, 2.0), 0);
  EXPECT_EQ(zForm.bgnang, 1.0) << "stored while the notice stays sent";
  EXPECT_EQ(zForm.endang, 2.0);

  NF_TORUS zTorus{};
  zTorus.tracker.notified = 0;
  ASSERT_EQ(ac_SetTorusRotationAngle(&zTorus, 0.0, std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(zTorus.tracker.notified, 1) << "a NaN counts as a change";
}

TEST(ac_SetConeRotationAngle, NullFormIsPushed) {
  test::ScopedErrorRecord zErrors;
  erSetLogMode(1);
  EXPECT_EQ(ac_SetConeRotationAngle(nullptr, 0, 1), 1);
  EXPECT_EQ(ac_SetSphereRotationAngle(nullptr, 0, 1), 1);
  EXPECT_EQ(ac_SetRevolutionRotationAngle(nullptr, 0, 1), 1);
  EXPECT_TRUE(test::HasLine(test::PopAllMessages(), "ac_SetConeRotationAngle|1|NULL pointer"));
  erClear();
  erSetLogMode(0);
}

}  // namespace ac_SetNbfData_test
