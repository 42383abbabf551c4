// The direction and dummy slots of a face use through the access layer, and
// their refusals of null and foreign handles.
#include <gtest/gtest.h>

#include "AccessTestSupport.h"
#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetTFaceData.h"
#include "zuk_access/ax_SetTFaceData.h"

namespace ax_TFaceData_test {

using test::BrepWorld;

class TFaceData : public access_test::LoggedSquare {
 protected:
  void SetUp() override {
    LoggedSquare::SetUp();
    void* p = nullptr;
    ASSERT_EQ(ax_GetFirstElement(BrepWorld::Handle(sq.pzFace), 5, &p), 0);
    t = static_cast<_AX_TFACE*>(p);
    ASSERT_NE(t, nullptr);
  }

  _AX_TFACE* t = nullptr;
};

TEST_F(TFaceData, DirectionAndDummiesAreStoredAsGiven) {
  int32_t iValue = 9;
  ASSERT_EQ(ax_GetTFaceDirection(t, &iValue), 0);
  EXPECT_EQ(iValue, 0);
  for (const int32_t iDirection : {-1, 1, 2}) {
    ASSERT_EQ(ax_SetTFaceDirection(t, iDirection), 0);
    ASSERT_EQ(ax_GetTFaceDirection(t, &iValue), 0);
    EXPECT_EQ(iValue, iDirection);
  }
  EXPECT_EQ(ax_ResetTFaceDirection(t), 0);
  ASSERT_EQ(ax_GetTFaceDirection(t, &iValue), 0);
  EXPECT_EQ(iValue, 0);

  ASSERT_EQ(ax_SetTFaceDummy(t, 1, -5), 0);
  ASSERT_EQ(ax_GetTFaceDummy(t, 1, &iValue), 0);
  EXPECT_EQ(iValue, -5);
  ASSERT_EQ(ax_GetTFaceDummy(t, 0, &iValue), 0);
  EXPECT_EQ(iValue, 0);
}

TEST_F(TFaceData, NullAndForeignHandlesAreRefused) {
  ASSERT_EQ(ax_SetTFaceDirection(t, -1), 0);
  int32_t iValue = 0;
  _AX_TFACE* const pzFace = BrepWorld::Handle(sq.pzFace);  // a face, not a face use
  EXPECT_EQ(ax_GetTFaceDirection(nullptr, &iValue), 1);
  EXPECT_TRUE(test::PopFor("ax_GetTFaceDirection", "NULL pointer"));
  EXPECT_EQ(ax_GetTFaceDirection(t, nullptr), 2);
  EXPECT_TRUE(test::PopFor("ax_GetTFaceDirection", "NULL pointer"));
  EXPECT_EQ(ax_SetTFaceDirection(nullptr, 1), 1);
  EXPECT_TRUE(test::PopFor("ax_SetTFaceDirection", "NULL pointer"));
  EXPECT_EQ(ax_ResetTFaceDirection(nullptr), 1);
  erClear();
  struct Case {
    const char* acWhat;
    int iStatus;
  };
  for (const Case& k : {
           Case{"get direction, a face", ax_GetTFaceDirection(pzFace, &iValue)},
           Case{"set direction, a face", ax_SetTFaceDirection(pzFace, 1)},
           Case{"get dummy, index 2", ax_GetTFaceDummy(t, 2, &iValue)},
           Case{"get dummy, null output", ax_GetTFaceDummy(t, 0, nullptr)},
           Case{"get dummy, null use", ax_GetTFaceDummy(nullptr, 0, &iValue)},
           Case{"set dummy, index -1", ax_SetTFaceDummy(t, -1, 1)},
           Case{"set dummy, null use", ax_SetTFaceDummy(nullptr, 0, 1)},
           Case{"set dummy, a face", ax_SetTFaceDummy(pzFace, 0, 1)},
       }) {
    SCOPED_TRACE(k.acWhat);
    EXPECT_EQ(k.iStatus, 99);
  }
  ASSERT_EQ(ax_GetTFaceDirection(t, &iValue), 0);
  EXPECT_EQ(iValue, -1);
}

}  // namespace ax_TFaceData_test
