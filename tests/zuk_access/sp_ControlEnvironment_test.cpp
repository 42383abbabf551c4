#include "zuk_access/sp_ControlEnvironment.h"

#include <gtest/gtest.h>

namespace sp_ControlEnvironment_test {

// Puts the defaults and the settings the reset keeps back afterwards.
struct ControlEnvironment : ::testing::Test {
  ~ControlEnvironment() override {
    sp_ResetControlEnvironment();
    sp_SetStepRemovalMode(0);
    sp_SetControlReal1(20.0);
    sp_SetControlInt6(0);
  }
};

TEST_F(ControlEnvironment, RangesRefuseWithoutChangingTheSetting) {
  struct Case {
    const char* what;
    int (*set)(int32_t);
    int32_t (*get)();
    int32_t value;
    int status;
  };
  const Case cases[] = {
      {"step mode 3", sp_SetStepRemovalMode, sp_GetStepRemovalMode, 3, 0},
      {"step mode 4", sp_SetStepRemovalMode, sp_GetStepRemovalMode, 4, 1},
      {"step mode -1", sp_SetStepRemovalMode, sp_GetStepRemovalMode, -1, 1},
      {"hole method 1", sp_SetAddFacesToHoleMethod, sp_GetAddFacesToHoleMethod, 1, 0},
      {"hole method 2", sp_SetAddFacesToHoleMethod, sp_GetAddFacesToHoleMethod, 2, 1},
      {"step-like options", sp_SetStepLikeFeatureOptions, sp_GetStepLikeFeatureOptions, 6, 0},
      {"step-like options -1", sp_SetStepLikeFeatureOptions, sp_GetStepLikeFeatureOptions, -1, 1},
      {"int 1 takes any value", sp_SetControlInt1, sp_GetControlInt1, -9, 0},
      {"int 2 0", sp_SetControlInt2, sp_GetControlInt2, 0, 0},
      {"int 2 -1", sp_SetControlInt2, sp_GetControlInt2, -1, 1},
      {"int 3 3", sp_SetControlInt3, sp_GetControlInt3, 3, 0},
      {"int 3 4", sp_SetControlInt3, sp_GetControlInt3, 4, 1},
      {"int 4 -1", sp_SetControlInt4, sp_GetControlInt4, -1, 1},
      {"int 5 -1", sp_SetControlInt5, sp_GetControlInt5, -1, 1},
      {"int 6 7", sp_SetControlInt6, sp_GetControlInt6, 7, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const int32_t before = k.get();
    EXPECT_EQ(k.set(k.value), k.status);
    EXPECT_EQ(k.get(), k.status == 0 ? k.value : before);
  }
}

TEST_F(ControlEnvironment, ResetPutsDefaultsBackAndKeepsThreeSettings) {
  ASSERT_EQ(sp_SetRibUserAttrKeyForExtractCapFace("Cap"), 0);
  ASSERT_EQ(sp_SetRibUserAttrValueForExtractCapFace(nullptr), 0);
  EXPECT_EQ(sp_GetRibUserAttrKeyForExtractCapFace(), "Cap");
  EXPECT_EQ(sp_GetRibUserAttrValueForExtractCapFace(), "");
  sp_SetStepRemovalMode(2);
  sp_SetControlReal1(3.5);
  sp_SetControlReal2(4.5);
  sp_SetControlInt6(8);
  sp_SetControlInt2(5);
  EXPECT_EQ(sp_ResetControlEnvironment(), 0);
  EXPECT_EQ(sp_GetRibUserAttrKeyForExtractCapFace(), "");
  EXPECT_EQ(sp_GetAddFacesToHoleMethod(), 1) << "1 after a reset, 0 at load";
  EXPECT_EQ(sp_GetControlReal2(), -1.0);
  EXPECT_EQ(sp_GetControlInt1(), 1);
  EXPECT_EQ(sp_GetControlInt2(), 0);
  EXPECT_EQ(sp_GetStepRemovalMode(), 2);
  EXPECT_EQ(sp_GetControlReal1(), 3.5);
  EXPECT_EQ(sp_GetControlInt6(), 8);
}

}  // namespace sp_ControlEnvironment_test
