// A volume's display attributes, name, tolerances, dummies and material name
// written through the setters and read back.
#include "zuk_access/ax_SetVolumeData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepVolume.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetVolumeData.h"

namespace ax_SetVolumeData_test {

using test::BrepWorld;

struct VolumeSetters : ::testing::Test {
  void SetUp() override { erClear(); }
  void TearDown() override { erClear(); }
  BrepWorld w;
  _AX_VOLUME* Volume() const { return BrepWorld::Handle(w.pzVolume); }
  int32_t Disp(int32_t iIndex) const {
    int32_t iValue = -99;
    EXPECT_EQ(ax_GetVolDispAttr(Volume(), iIndex, &iValue), 0);
    return iValue;
  }
  std::string Name() const {
    char acName[80] = {};
    EXPECT_EQ(ax_GetVolName(Volume(), acName), 0);
    return acName;
  }
};

TEST_F(VolumeSetters, DisplayAttributesStoreRefuseAndKeepTheColourPair) {
  struct Case {
    const char* what;
    int32_t iIndex, iValue, iStatus;
    int32_t aiExpected[5];  // indexes 0 to 4: layer, display, pick, transparency, colour id
  };
  const Case aCases[] = {
      {"layer", 0, 9, 0, {9, 1, 1, 0, -1}},
      {"display", 1, 0, 0, {9, 0, 1, 0, -1}},
      {"pick", 2, 0, 0, {9, 0, 0, 0, -1}},
      {"refused display", 1, -1, 99, {9, 0, 0, 0, -1}},
      {"refused pick", 2, -3, 99, {9, 0, 0, 0, -1}},
      {"colour id", 4, 515250, 0, {9, 0, 0, 0, 515250}},
      {"transparency keeps the id", 3, 40, 0, {9, 0, 0, 40, 515250}},
      {"id keeps the transparency", 4, 1020200, 0, {9, 0, 0, 40, 1020200}},
      {"ignored slot", 5, 7, 0, {9, 0, 0, 40, 1020200}},
      {"bad index", 8, 1, 99, {9, 0, 0, 40, 1020200}},
      {"layer removed", 0, -1, 0, {0, 0, 0, 40, 1020200}},
  };
  for (const Case& c : aCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ax_SetVolDispAttr(Volume(), c.iIndex, c.iValue), c.iStatus);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(Disp(i), c.aiExpected[i]) << "index " << i;
  }
  EXPECT_EQ(Disp(5), 0);
  EXPECT_EQ(ax_SetVolDispAttr(nullptr, 1, 1), 99);
}

TEST_F(VolumeSetters, GeneratedNamesCountUp) {
  ASSERT_EQ(ax_SetVolName(Volume(), "Body"), 0);
  EXPECT_EQ(Name(), "Body");
  ASSERT_EQ(ax_SetVolName(Volume(), nullptr), 0);
  const std::string strFirst = Name();
  ASSERT_EQ(ax_SetVolName(Volume(), nullptr), 0);
  const std::string strSecond = Name();
  ASSERT_EQ(strFirst.rfind("Vol", 0), 0u);
  const long nFirst = std::stol(strFirst.substr(3));
  EXPECT_GE(nFirst, 1);
  EXPECT_EQ(strSecond, "Vol" + std::to_string(nFirst + 1));
  EXPECT_EQ(ax_SetVolName(nullptr, "x"), 99);
}

TEST_F(VolumeSetters, TolerancesTextsAndDummies) {
  kfc::KxmBrepVolume& zVolume = *w.pzVolume;
  double dValue = 0.0;
  ASSERT_EQ(ax_SetVolPointCoinc(Volume(), 0.0), 0);
  ASSERT_TRUE(zVolume.GetFloatingPointProperty("$CoincTol", &dValue));
  EXPECT_EQ(dValue, 0.0);
  ASSERT_EQ(ax_SetVolPointCoinc(Volume(), -1.0), 0);
  EXPECT_FALSE(zVolume.GetFloatingPointProperty("$CoincTol", &dValue));
  ASSERT_EQ(ax_SetVolCrvMinLen(Volume(), 0.25), 0);
  ASSERT_EQ(ax_GetVolCrvMinLen(Volume(), &dValue), 0);
  EXPECT_EQ(dValue, 0.25);
  ASSERT_EQ(ax_SetVolCrvMinLen(Volume(), -1.0), 0);
  ASSERT_EQ(ax_GetVolCrvMinLen(Volume(), &dValue), 0);
  EXPECT_EQ(dValue, -1.0);

  std::string strText;
  ASSERT_EQ(ax_SetVolumeMaterial(Volume(), "steel"), 0);
  ASSERT_TRUE(zVolume.GetTextProperty("$Material", &strText));
  EXPECT_EQ(strText, "steel");
  ASSERT_EQ(ax_SetVolumeMaterial(Volume(), nullptr), 0);
  EXPECT_FALSE(zVolume.GetTextProperty("$Material", &strText));
  ASSERT_EQ(ax_SetVolLayerText(Volume(), "walls"), 0);
  ASSERT_TRUE(zVolume.GetTextProperty("$LayerText", &strText));
  EXPECT_EQ(strText, "walls");
  // The text setter's failure is reported twice: its own and the caller's.
  EXPECT_EQ(ax_SetVolumeMaterial(nullptr, "x"), 99);

  ASSERT_EQ(ax_SetVolDummy(Volume(), 1, 5), 0);
  EXPECT_EQ(zVolume.GetReservedValue(1), 5);
  erClear();
  EXPECT_EQ(ax_SetVolDummy(Volume(), 2, 5), 2);
  EXPECT_TRUE(test::PopFor("ax_SetVolDummy", "Index is out of range"));
  EXPECT_EQ(ax_SetVolDummy(nullptr, 0, 5), 1);
  EXPECT_TRUE(test::PopFor("ax_SetVolDummy", "NULL pointer"));
}

}  // namespace ax_SetVolumeData_test
