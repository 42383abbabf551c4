// Removing the error location of a check-error attribute.
#include "zuk_element/ax_HandleErrorAttriuteLocation.h"

#include <gtest/gtest.h>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KfxElementProperty.h"
#include "support/BrepWorld.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_element/ax_CreateAttribute.h"

namespace ax_HandleErrorAttriuteLocation_test {

TEST(ax_HandleErrorAttriuteLocation, RemovesTheLocationOnly) {
  test::BrepWorld w;
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ax_CreateAttribute(1, 150, w.pzBody, &pzAttr), 0);
  EXPECT_EQ(ax_RemoveErrorAttributeLocation(pzAttr), 0) << "no location to remove";
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzMirror;
  ASSERT_EQ(ax_GetAttrYrf3Attribute(pzAttr, &pzMirror), 0);
  kfc::KfxSetElementFloatingPointProperty(pzMirror, "$ErrorLocation", 1.5);
  kfc::KfxSetElementIntegerProperty(pzMirror, "$Other", 3);
  EXPECT_EQ(ax_RemoveErrorAttributeLocation(pzAttr), 0);
  double d = 0.0;
  int32_t i = 0;
  EXPECT_FALSE(kfc::KfxGetElementFloatingPointProperty(pzMirror, "$ErrorLocation", &d));
  EXPECT_TRUE(kfc::KfxGetElementIntegerProperty(pzMirror, "$Other", &i));
  EXPECT_EQ(ax_RemoveErrorAttributeLocation(nullptr), 99);
  erClear();
}

}  // namespace ax_HandleErrorAttriuteLocation_test
