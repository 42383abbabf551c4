// Creation of a volume in the current body: its lists, index entry, name,
// tolerances in model units and display data; an id in use creates nothing.
#include <gtest/gtest.h>

#include <cstring>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepVolume.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "support/ListMembers.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetVolumeData.h"
#include "zuk_check/ax_getidx.h"
#include "zuk_element/ax_AddFace.h"
#include "zuk_element/ax_SearchElementById.h"
#include "zuk_env/ax_GetModel.h"
#include "zuk_list/ax_ConvertYrf2ColorIdToMaterialColor.h"
#include "zuk_list/ax_DoForAll.h"

namespace ax_AddVolume_test {

using test::BrepWorld;

constexpr int kBodyVolumeList = 14;
constexpr int kVolumeKind = 9;

struct VolumeCreation : ::testing::Test {
  void SetUp() override { ASSERT_EQ(ax_SetCurrentBody(w.pzBody), 0); }
  void TearDown() override {
    erClear();
    ax_ClearCurrentBody();
  }
  test::ScopedErrorRecord zErrors;
  BrepWorld w;
};

TEST_F(VolumeCreation, NamedVolumeInTheCurrentBody) {
  kfc::KxmMaterialColorDefinition zRed{};
  ASSERT_EQ(ax_ConvertYrf2ColorIdToMaterialColor(2, 0, &zRed), 0);
  _AX_VOLUME* pzVolume = nullptr;
  ASSERT_EQ(ax_addvol3(w.pzBody, 50, 3, 1, 0, &zRed, 0.01, -1.0, "Solid", &pzVolume), 0);
  ASSERT_NE(pzVolume, nullptr);
  EXPECT_TRUE(test::ListHolds(w.pzBody, kBodyVolumeList, pzVolume));
  void* pFound = nullptr;
  ASSERT_EQ(ax_SearchElementById(0, kVolumeKind, 50, &pFound), 0);
  EXPECT_EQ(pFound, pzVolume);

  char acName[80] = {};
  ASSERT_EQ(ax_GetVolName(pzVolume, acName), 0);
  EXPECT_STREQ(acName, "Solid");
  const int32_t aiExpected[] = {3, 1, 0, 0, 1020200};  // palette red 2 as an RGB id  // layer, display, pick, transparency, colour id
  for (int32_t i = 0; i < 5; ++i) {
    int32_t iValue = -99;
    ASSERT_EQ(ax_GetVolDispAttr(pzVolume, i, &iValue), 0);
    EXPECT_EQ(iValue, aiExpected[i]) << "index " << i;
  }
  double dUnit = 0.0, dTol = 0.0;
  ASSERT_EQ(ax_GetModelUnit(ax_GetModel(), &dUnit), 0);
  auto* const pzKfcVolume = static_cast<kfc::KxmBrepVolume*>(static_cast<kfc::KxmObjectHeader*>(pzVolume)->GetObject());
  ASSERT_TRUE(pzKfcVolume->GetFloatingPointProperty("$CoincTol", &dTol));
  EXPECT_DOUBLE_EQ(dTol, 0.01 * dUnit);
  ASSERT_EQ(ax_GetVolCrvMinLen(pzVolume, &dTol), 0);
  EXPECT_EQ(dTol, -1.0);

  // The id is taken: nothing is created and the output stays as it was.
  const int nBefore = test::ListCount(w.pzBody, kBodyVolumeList);
  _AX_VOLUME* pzAgain = nullptr;
  ASSERT_EQ(ax_addvol3(w.pzBody, 50, 3, 1, 0, nullptr, -1.0, -1.0, nullptr, &pzAgain), 0);
  EXPECT_EQ(pzAgain, nullptr);
  EXPECT_EQ(test::ListCount(w.pzBody, kBodyVolumeList), nBefore);
}

TEST_F(VolumeCreation, UnnamedVolumeAndRefusals) {
  _AX_VOLUME* pzVolume = nullptr;
  ASSERT_EQ(ax_addvol2(w.pzBody, 51, -1, 1, 1, -1, -1.0, -1.0, nullptr, &pzVolume), 0);
  char acName[80] = {};
  ASSERT_EQ(ax_GetVolName(pzVolume, acName), 0);
  EXPECT_EQ(std::strncmp(acName, "Vol", 3), 0);
  int32_t iId = 0;
  ASSERT_EQ(ax_getidx(pzVolume, &iId), 0);
  EXPECT_EQ(iId, 51);

  _AX_VOLUME* pzNone = nullptr;
  EXPECT_EQ(ax_addvol3(nullptr, 52, 0, 1, 1, nullptr, -1.0, -1.0, "x", &pzNone), 2);
  // A refused display value fails the creation (the display attributes step).
  EXPECT_EQ(ax_addvol3(w.pzBody, 53, 0, -1, 1, nullptr, -1.0, -1.0, "x", &pzNone), 32);
  erClear();
  // No body with that id: ax_addvol reports on the error stack.
  EXPECT_EQ(ax_addvol(987654, 54, 0, 1, 1, -1, -1.0, -1.0, "x", &pzNone), 12);
  EXPECT_TRUE(test::PopFor("ax_addvol", "ax_addvol2"));
  EXPECT_EQ(pzNone, nullptr);
}

}  // namespace ax_AddVolume_test
