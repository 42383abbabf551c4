// The surface patch and narrow surface check errors: what the setters store,
// what the getters give back, and the log lines, also under a format file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "CheckErrorTestSupport.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG0.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchG2.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmall.h"
#include "zuk_check/ck_SetErrorSurfacePatchG0.h"
#include "zuk_check/ck_SetErrorSurfaceSmall.h"
#include "zuk_check/ck_WriteLogSurfacePatchG0.h"
#include "zuk_check/ck_WriteLogSurfacePatchG2.h"
#include "zuk_check/ck_WriteLogSurfaceSmall.h"
#include "zuk_utility/ax_free.h"

namespace ck_SurfacePatchErrors_test {

class SurfaceErrors : public test::CheckErrorFixture {
 protected:
  /// A SurfacePatchG2 attribute stored as the check stores it.
  _AX_ATTRIBUTE* G2Error(const std::vector<long>& vecDirections) {
    _AX_ATTRIBUTE* pzAttr = nullptr;
    EXPECT_EQ(ax_CreateAttribute(50, kCkSurfacePatchG2, w.pzBody, &pzAttr), 0);
    EXPECT_EQ(ax_AttachAttribute(TSur(), pzAttr), 0);
    std::vector<std::string> vecItems;
    for (std::size_t i = 0; i < vecDirections.size(); ++i) {
      char acItem[88] = {};
      std::snprintf(acItem, sizeof(acItem), "%5ld%25.16E%25.16E", vecDirections[i], 0.25 * (i + 1), 0.5 * (i + 1));
      vecItems.emplace_back(acItem);
    }
    std::vector<const char*> vecText;
    for (const std::string& s : vecItems) vecText.push_back(s.c_str());
    EXPECT_EQ(ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data()), 0);
    return pzAttr;
  }
  _AX_TSUR* TSur() const { return sq.pzTSur.GetHeader(); }
  long TSurId() const { return sq.pzTSur.GetHeader()->GetElementId(); }
};

TEST_F(SurfaceErrors, PatchG0StoredAndReadBack) {
  const int aiDirection[2] = {0, 1};
  const int aiPair[4] = {1, 2, 3, 4};
  const double adGap[2] = {0.1 / 3.0, 2.0e-5};
  _AX_ATTRIBUTE* pzFirst = nullptr;
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePatchG0(TSur(), 2, aiDirection, aiPair, adGap, &pzFirst), 0);
  ASSERT_EQ(ck_SetErrorSurfacePatchG0(TSur(), 2, aiDirection, aiPair, adGap, &pzSecond), 0);
  EXPECT_EQ(pzSecond->GetElementId(), pzFirst->GetElementId() + 1) << "numbered after the body's largest id";

  _AX_TSUR* pzTSur = nullptr;
  int nCount = 0;
  int* aiDirOut = nullptr;
  int* aiPairOut = nullptr;
  double* adGapOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchG0(pzFirst, &pzTSur, &nCount, &aiDirOut, &aiPairOut, &adGapOut), 0);
  EXPECT_EQ(pzTSur, TSur());
  ASSERT_EQ(nCount, 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(aiDirOut[i], aiDirection[i]);
    EXPECT_EQ(aiPairOut[2 * i], aiPair[2 * i]);
    EXPECT_EQ(aiPairOut[2 * i + 1], aiPair[2 * i + 1]);
    EXPECT_EQ(adGapOut[i], adGap[i]) << "bit for bit";
  }
  ax_free(&aiDirOut);
  ax_free(&aiPairOut);
  ax_free(&adGapOut);

  // The gaps come only with one of the other two arrays.
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchG0(pzFirst, &pzTSur, nullptr, nullptr, nullptr, &adGapOut), 0);
  EXPECT_EQ(adGapOut, nullptr);
  EXPECT_EQ(ck_GetErrorInfoSurfacePatchG2(pzFirst, &pzTSur, nullptr, nullptr, nullptr, nullptr), 12);
}

TEST_F(SurfaceErrors, PatchG0LogTakesTheFilesFormatWhereItHasOne) {
  const int aiDirection[2] = {0, 1};
  const int aiPair[4] = {1, 2, 3, 4};
  const double adGap[2] = {0.5, 0.25};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePatchG0(TSur(), 2, aiDirection, aiPair, adGap, &pzAttr), 0);
  OpenFormats("3802,U gap %ld-%ld\n");
  int iStatus = -1;
  const std::string strLog = Log(&ck_WriteLogSurfacePatchG0, pzAttr, &iStatus);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(strLog, "    Surface ID[" + std::to_string(TSurId()) + "], Number of Gap[2]\n" + "U gap 1-2" +
                        "        [gap along V] between cpt-curves of index = (3) and (4)\n");
}

TEST_F(SurfaceErrors, PatchG0LogStopsAtAnUnknownDirection) {
  const int aiDirection[3] = {0, 2, 1};
  const int aiPair[6] = {1, 2, 3, 4, 5, 6};
  const double adGap[3] = {0.5, 0.25, 0.125};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacePatchG0(TSur(), 3, aiDirection, aiPair, adGap, &pzAttr), 0);
  int iStatus = -1;
  const std::string strLog = Log(&ck_WriteLogSurfacePatchG0, pzAttr, &iStatus);
  EXPECT_EQ(iStatus, 21);
  EXPECT_EQ(strLog, "    Surface ID[" + std::to_string(TSurId()) + "], Number of Gap[3]\n" +
                        "        [gap along U] between cpt-curves of index = (1) and (2)\n");
  EXPECT_EQ(ck_WriteLogSurfacePatchG0(pzAttr, nullptr), 1);
}

TEST_F(SurfaceErrors, PatchG2LogChoosesItsFormatByPositionAndDirection) {
  OpenFormats("3902,first U %lf %lf\n3903,first V %lf %lf\n3904,next U %lf %lf\n3905,next V %lf %lf\n");
  int iStatus = -1;
  const std::string strLog = Log(&ck_WriteLogSurfacePatchG2, G2Error({0, 5, 0}), &iStatus);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(strLog, "    Surface ID[" + std::to_string(TSurId()) + "], Number of Gap[3]\n" +
                        "first U 0.250000 0.500000\nnext V 0.500000 1.000000\nnext U 0.750000 1.500000\n");
}

TEST_F(SurfaceErrors, AFormatThatWouldReadOtherValuesIsNotTaken) {
  // "%s" would read a double as a text pointer.
  OpenFormats("3902,first U %s %lf\n3904,next U %lf\n");
  int iStatus = -1;
  const std::string strLog = Log(&ck_WriteLogSurfacePatchG2, G2Error({0, 0}), &iStatus);
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(strLog, "    Surface ID[" + std::to_string(TSurId()) + "], Number of Gap[2]\n" +
                        "        [gap along U] Param = (0.250000), Gap = (0.500000)\n" +
                        "        [gap along U] Param = (0.500000), Gap = (1.000000)\n");
}

TEST_F(SurfaceErrors, SmallSurfaces) {
  int nAttr = -1;
  EXPECT_EQ(ck_SetErrorSurfaceSmall(TSur(), 0, 0, 1.0, 1.0, nullptr), -1);
  EXPECT_EQ(ax_GetAllAttributeTypeOwner(w.pzBody, kCkSurfaceSmall, &nAttr, nullptr), 0);
  EXPECT_EQ(nAttr, 0) << "nothing made";

  _AX_ATTRIBUTE* pzBoth = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmall(TSur(), 1, 1, 0.125, 0.375, &pzBoth), 0);
  _AX_TSUR* pzTSur = nullptr;
  int bU = -1;
  int bV = -1;
  double dU = -7.0;
  double dV = -7.0;
  EXPECT_EQ(ck_GetErrorInfoSurfaceSmall(pzBoth, &pzTSur, &bU, &bV, &dU, nullptr), 0);
  EXPECT_EQ(bU, 1);
  EXPECT_EQ(bV, 1);
  EXPECT_EQ(dU, -7.0) << "both widths or none";
  EXPECT_EQ(ck_GetErrorInfoSurfaceSmall(pzBoth, &pzTSur, &bU, &bV, &dU, &dV), 0);
  EXPECT_EQ(dU, 0.125);
  EXPECT_EQ(dV, 0.375);
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfaceSmall, pzBoth, &iStatus),
            "    Tsur ID[" + std::to_string(TSurId()) + "]\n" +
                "        Small in U, width = (0.125000)\n        Small in V, width = (0.375000)\n");
  EXPECT_EQ(iStatus, 0);

  _AX_ATTRIBUTE* pzOnlyV = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmall(TSur(), 0, 1, 9.0, 0.5, &pzOnlyV), 0);
  dU = dV = -7.0;
  EXPECT_EQ(ck_GetErrorInfoSurfaceSmall(pzOnlyV, &pzTSur, &bU, &bV, &dU, &dV), 0);
  EXPECT_EQ(bU, 0);
  EXPECT_EQ(bV, 1);
  EXPECT_EQ(dU, -7.0);
  EXPECT_EQ(dV, 0.5);

  ASSERT_EQ(ch_SetFlagWriteIdentification(1), 0);
  EXPECT_EQ(Log(&ck_WriteLogSurfaceSmall, pzOnlyV, &iStatus),
            ",," + std::to_string(TSurId()) + ",\n" + "        Small in V, width = (0.500000)\n");
}

TEST_F(SurfaceErrors, SmallSurfaceItemsMustBeTwoOfAKnownKind) {
  const struct {
    const char* what;
    std::vector<std::string> vecItems;
    int iStatus;
  } cases[] = {
      {"one item", {"    1"}, 32},
      {"unknown kind", {"    4", "  1.0"}, 34},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(ax_CreateAttribute(60, kCkSurfaceSmall, w.pzBody, &pzAttr), 0);
    ASSERT_EQ(ax_AttachAttribute(TSur(), pzAttr), 0);
    std::vector<const char*> vecText;
    for (const std::string& s : c.vecItems) vecText.push_back(s.c_str());
    ASSERT_EQ(ax_addatr(pzAttr, static_cast<int32_t>(vecText.size()), vecText.data()), 0);
    _AX_TSUR* pzTSur = nullptr;
    int bU = -1;
    int bV = -1;
    EXPECT_EQ(ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, &bU, &bV, nullptr, nullptr), c.iStatus);
    EXPECT_EQ(bU, -1);
    EXPECT_EQ(bV, -1);
    EXPECT_EQ(ck_GetErrorInfoSurfaceSmall(pzAttr, &pzTSur, nullptr, &bV, nullptr, nullptr), 0) << "items not read";
  }
}

}  // namespace ck_SurfacePatchErrors_test
