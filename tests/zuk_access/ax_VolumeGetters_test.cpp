// Volume getters: tolerances and material read back with their "absent"
// values, open/closed from the first shell, groups, the all-in-one getter and
// the volume line of the status log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "geometry_core/er_ErrorStack.h"
#include "support/BrepWorld.h"
#include "support/ErTestSupport.h"
#include "zuk_access/ax_GetDisplayData.h"
#include "zuk_access/ax_GetVolumeData.h"
#include "zuk_access/ax_SetVolumeData.h"
#include "zuk_element/ax_GetVolOpenClose.h"
#include "zuk_env/ax_StatusLog.h"
#include "zuk_utility/ax_free.h"

namespace ax_VolumeGetters_test {

using test::BrepWorld;
using H = kfc::KxmObjectHeader*;

class VolumeGetters : public ::testing::Test {
 protected:
  void SetUp() override { erSetLogMode(1); }
  void TearDown() override {
    erClear();
    erSetLogMode(0);
  }
  H Volume() const { return BrepWorld::Handle(w.pzVolume); }

  test::ScopedErrorRecord zErrors;
  BrepWorld w;
};

TEST_F(VolumeGetters, TolerancesAndMaterialWithTheirAbsentValues) {
  double dTol = 0;
  ASSERT_EQ(ax_GetVolPointCoinc(Volume(), &dTol), 0);
  EXPECT_EQ(dTol, -1.0);
  ASSERT_EQ(ax_SetVolPointCoinc(Volume(), 0.0), 0);
  ASSERT_EQ(ax_GetVolPointCoinc(Volume(), &dTol), 0);
  EXPECT_EQ(dTol, 0.0);
  ASSERT_EQ(ax_SetVolPointCoinc(Volume(), -1.0), 0);
  ASSERT_EQ(ax_GetVolPointCoinc(Volume(), &dTol), 0);
  EXPECT_EQ(dTol, -1.0);
  EXPECT_EQ(ax_GetVolPointCoinc(Volume(), nullptr), 99);

  char* acText = reinterpret_cast<char*>(1);
  EXPECT_EQ(ax_GetVolumeMaterial(Volume(), &acText), -1);
  EXPECT_EQ(acText, reinterpret_cast<char*>(1)) << "output untouched";
  ASSERT_EQ(ax_SetVolumeMaterial(Volume(), "steel"), 0);
  ASSERT_EQ(ax_GetVolumeMaterial(Volume(), &acText), 0);
  EXPECT_STREQ(acText, "steel");
  ax_free(&acText);

  const kfc::KxmMaterialColorDefinition zColor{3, {0.1, 0.2, 0.3, 0.6}};
  ASSERT_EQ(ax_SetVolMaterialColor(Volume(), &zColor), 0);
  double dOpacity = 0;
  int32_t bOk = 0;
  ASSERT_EQ(ax_GetVolOpacity(Volume(), &dOpacity, &bOk), 0);
  EXPECT_EQ(bOk, 1);
  EXPECT_DOUBLE_EQ(dOpacity, 0.6);
}

TEST_F(VolumeGetters, OpenClosedComesFromTheFirstShell) {
  int iState = 9;
  ASSERT_EQ(ax_GetVolOpenClose(Volume(), &iState), 0);
  EXPECT_EQ(iState, -1) << "closure not determined";
  w.pzShell->SetClosureCode(0);
  ASSERT_EQ(ax_GetVolOpenClose(Volume(), &iState), 0);
  EXPECT_EQ(iState, 1);

  const auto pzEmpty = w.Make<kfc::KxmBrepVolume>();
  iState = 9;
  ASSERT_EQ(ax_GetVolOpenClose(BrepWorld::Handle(pzEmpty), &iState), 0);
  EXPECT_EQ(iState, -1) << "no shells";
  EXPECT_EQ(ax_GetVolOpenClose(nullptr, &iState), 1);
  EXPECT_EQ(ax_GetVolOpenClose(Volume(), nullptr), 2);
}

TEST_F(VolumeGetters, GroupsOfAVolumeInNone) {
  int nGroup = 5;
  _AX_ATTRIBUTE** apzGroup = reinterpret_cast<_AX_ATTRIBUTE**>(1);
  ASSERT_EQ(ax_GetVolumeAllGroup(Volume(), &nGroup, &apzGroup), 0);
  EXPECT_EQ(nGroup, 0);
  EXPECT_EQ(apzGroup, nullptr);
  EXPECT_EQ(ax_GetVolumeAllGroup(Volume(), nullptr, &apzGroup), 1);
}

TEST_F(VolumeGetters, AllInOneGetter) {
  ASSERT_EQ(ax_SetVolName(Volume(), "hull"), 0);
  ASSERT_EQ(ax_SetVolCrvMinLen(Volume(), 0.25), 0);
  ASSERT_EQ(ax_SetVolDispAttr(Volume(), 0, 7), 0);
  int iId = 0;
  _AX_BODY* pzBody = nullptr;
  H pzPrev = nullptr, pzNext = nullptr, pzShell = nullptr;
  double adTol[2] = {};
  char acDisplay[3] = {};
  char acName[80] = {};
  ASSERT_EQ(ax_gtvldt(Volume(), &iId, &pzBody, &pzPrev, &pzNext, adTol, &pzShell, acDisplay, acName), 0);
  EXPECT_EQ(pzShell, BrepWorld::Handle(w.pzShell));
  EXPECT_EQ(pzBody, w.pzBody);
  EXPECT_EQ(adTol[0], -1.0);
  EXPECT_EQ(adTol[1], 0.25);
  EXPECT_EQ(acDisplay[0], 7);
  EXPECT_EQ(acDisplay[1], 1) << "display absent reads 1";
  EXPECT_STREQ(acName, "hull");
  EXPECT_EQ(ax_gtvldt(Volume(), &iId, &pzBody, &pzPrev, &pzNext, adTol, &pzShell, nullptr, nullptr), 99);
}

TEST_F(VolumeGetters, StatusLogNamesTheVolume) {
  const std::string strPath = ::testing::TempDir() + "envB_volume_status.log";
  std::remove(strPath.c_str());
  const test::ScopedEnvVar zFile("HOX_STATUS_FILE", strPath);
  ax_ShowCurrentVolumeInStatusLog("before");  // no log open: nothing
  ASSERT_EQ(ax_OpenStatusLog(), 0);
  ax_ShowCurrentVolumeInStatusLog("Vol3");
  ax_CloseStatusLog();
  std::ifstream zIn(strPath);
  std::stringstream zText;
  zText << zIn.rdbuf();
  EXPECT_EQ(zText.str(), "  Processing Volume [Vol3]\n");
  std::remove(strPath.c_str());
}

}  // namespace ax_VolumeGetters_test
