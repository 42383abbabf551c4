// Named properties copied from one element onto another, replacing or keeping
// what the target already has.
#include "zuk_element/ax_CopyElementProperties.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepFace.h"
#include "support/BrepWorld.h"

namespace ax_CopyElementProperties_test {

using test::BrepWorld;

struct PropertyCopy : ::testing::Test {
  void SetUp() override {
    pzSource->SetTextProperty("$Name", "Source");
    pzSource->SetIntegerProperty("$Layer", 4);
    pzTarget->SetTextProperty("$Name", "Target");
    pzTarget->SetIntegerProperty("$Pick", 0);
  }
  void TearDown() override { erClear(); }
  BrepWorld w;
  BrepWorld::Ptr<kfc::KxmBrepFace> pzSource = w.AddFace(w.AddTSur());
  BrepWorld::Ptr<kfc::KxmBrepFace> pzTarget = w.AddFace(w.AddTSur());
  std::string Name(const BrepWorld::Ptr<kfc::KxmBrepFace>& p) const {
    std::string str;
    EXPECT_TRUE(p->GetTextProperty("$Name", &str));
    return str;
  }
};

TEST_F(PropertyCopy, ReplacesSameNamedAndKeepsTheTargetsOthers) {
  const int32_t iTargetId = BrepWorld::Handle(pzTarget)->GetElementId();
  ASSERT_EQ(ax_CopyElementProperties(BrepWorld::Handle(pzSource), BrepWorld::Handle(pzTarget)), 0);
  EXPECT_EQ(Name(pzTarget), "Source");
  int32_t iValue = -1;
  ASSERT_TRUE(pzTarget->GetIntegerProperty("$Layer", &iValue));
  EXPECT_EQ(iValue, 4);
  ASSERT_TRUE(pzTarget->GetIntegerProperty("$Pick", &iValue));
  EXPECT_EQ(iValue, 0);
  // Only properties travel: the source is untouched and the target keeps its id.
  EXPECT_FALSE(pzSource->GetIntegerProperty("$Pick", &iValue));
  EXPECT_EQ(BrepWorld::Handle(pzTarget)->GetElementId(), iTargetId);
}

TEST_F(PropertyCopy, WithoutOverwritingKeepsTheTargetsValue) {
  ASSERT_EQ(ax_CopyElementPropertiesWithoutOverwriting(BrepWorld::Handle(pzSource), BrepWorld::Handle(pzTarget)), 0);
  EXPECT_EQ(Name(pzTarget), "Target");
  int32_t iValue = -1;
  ASSERT_TRUE(pzTarget->GetIntegerProperty("$Layer", &iValue));
  EXPECT_EQ(iValue, 4);
}

TEST_F(PropertyCopy, NullElementsAreRefused) {
  EXPECT_EQ(ax_CopyElementProperties(nullptr, BrepWorld::Handle(pzTarget)), 99);
  EXPECT_EQ(ax_CopyElementProperties(BrepWorld::Handle(pzSource), nullptr), 99);
  EXPECT_EQ(Name(pzTarget), "Target");
}

}  // namespace ax_CopyElementProperties_test
