// The status log's body lines: written by the current-body hook while the log
// is open, once per change of body, with the name and part number kept on one line.
#include "zuk_env/ax_StatusLog.h"

#include <gtest/gtest.h>

#include <string>

#include "kfc_attribute/KfxHandlePartProperty.h"
#include "support/AssemblyWorld.h"
#include "support/ErTestSupport.h"
#include "support/ScratchDir.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_SetBodyData.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/ax_GetPartProperty.h"
#include "zuk_list/ax_getidx.h"

namespace ax_StatusLog_test {

std::string ReadAll(const std::string& strPath) {
  std::string strText;
  if (std::FILE* pzFile = std::fopen(strPath.c_str(), "r"); pzFile != nullptr) {
    char acBuffer[512];
    std::size_t n = 0;
    while ((n = std::fread(acBuffer, 1, sizeof acBuffer, pzFile)) > 0) strText.append(acBuffer, n);
    std::fclose(pzFile);
  }
  return strText;
}

std::string IdOf(_AX_BODY* pzBody) {
  int iId = 0;
  EXPECT_EQ(ax_getidx(pzBody, &iId), 0);
  return std::to_string(iId);
}

class StatusLog : public ::testing::Test {
 protected:
  void TearDown() override {
    ax_CloseStatusLog();
    ax_ClearCurrentBody();
  }
  test::AssemblyWorld world{true};
  test::ScratchDir dir;
  std::string strPath = dir / "status.log";
  test::ScopedEnvVar zEnv{"HOX_STATUS_FILE", strPath};
};

TEST_F(StatusLog, OneLinePerNewBodyWhileOpen) {
  _AX_BODY* const pzB1 = world.NewBody();
  _AX_BODY* const pzB2 = world.NewBody();
  ASSERT_EQ(ax_SetBodyName(pzB1, "Bracket\r\nLeft"), 0);
  ASSERT_EQ(ax_SetBodyName(pzB2, "Plate"), 0);
  bool bAlreadySet = false;
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzAttr;
  kfc::KfxSetPartNumberProperty(zuk::KacElementCast::GetElementForAttrUse(pzB2, true), "PN\r7", &bAlreadySet,
                                &pzAttr);
  char acNumber[kAxPartPropertySize];
  ASSERT_EQ(ax_GetPartNumberProperty(pzB2, acNumber), 0);

  ax_SetCurrentBody(pzB1);
  EXPECT_EQ(ReadAll(strPath), "") << "nothing while the log is closed";

  ASSERT_EQ(ax_OpenStatusLog(), 0);
  ax_SetCurrentBody(pzB1);
  ax_SetCurrentBody(pzB1);
  ax_SetStatusLogFlag(0);
  ax_SetCurrentBody(pzB2);
  ax_SetStatusLogFlag(1);
  ax_SetCurrentBody(pzB1);
  ax_SetCurrentBody(pzB2);
  EXPECT_EQ(ReadAll(strPath), "Processing Body [Bracket  Left] Index=(" + IdOf(pzB1) + ")\n" +
                                  "Processing Body [Bracket  Left] Index=(" + IdOf(pzB1) + ")\n" +
                                  "Processing Body [Plate (PN 7)] Index=(" + IdOf(pzB2) + ")\n");

  const std::string strBefore = ReadAll(strPath);
  ax_CloseStatusLog();
  ax_ShowCurrentBodyInStatusLog(pzB2);
  ax_SetCurrentBody(pzB1);
  EXPECT_EQ(ReadAll(strPath), strBefore) << "nothing after closing";
}

TEST_F(StatusLog, OpeningNeedsTheVariable) {
  {
    const test::ScopedEnvVar zUnset("HOX_STATUS_FILE", std::nullopt);
    EXPECT_EQ(ax_OpenStatusLog(), 1);
  }
  {
    const test::ScopedEnvVar zBad("HOX_STATUS_FILE", dir / "missing/status.log");
    EXPECT_EQ(ax_OpenStatusLog(), 2);
  }
  EXPECT_EQ(ax_GetStatusLogFlag(), 0);
}

}  // namespace ax_StatusLog_test
