// Small boundary check errors of surfaces and patches: the side text, the
// round trip, the lines of the three identification modes, and patch counts
// from a model file that do not match the items.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "support/SurfaceFixtures.h"
#include "zuk_check/ck_GetErrorInfoSurfacePatchSmallBnd.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallBnd.h"
#include "zuk_check/ck_SetErrorSurfaceSmallBnd.h"
#include "zuk_check/ck_SetErrorSurfaceSmallBndPatch.h"
#include "zuk_check/ck_SmallBoundarySideText.h"
#include "zuk_check/ck_WriteLogSurfacePatchSmallBnd.h"
#include "zuk_check/ck_WriteLogSurfaceSmallBnd.h"
#include "zuk_utility/ax_free.h"

namespace ck_SmallBoundaryErrors_test {

class SmallBoundaryErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    sq.pzTSur->GetSurface()->ModifySurface().Attach(test::ClosedSquarePrism());
    Name(H(sq.pzFace), "F-1");
    Name(H(sq.pzTSur), "S-1");
  }
  _AX_TSUR* TSur() const { return static_cast<_AX_TSUR*>(H(sq.pzTSur)); }
};

TEST(SmallBoundarySideText, NamesTheSmallSides) {
  struct Case {
    int iU, iV;
    const char* acText;
  };
  const Case aCase[] = {{3, 1, "U0 U1 V0"}, {0, 2, "V1"},          {2, 0, "U1"},
                        {0, 0, ""},         {3, 3, "U0 U1 V0 V1"}, {7, 1, "V0"}};
  for (const Case& k : aCase) EXPECT_EQ(ck_SmallBoundarySideText(k.iU, k.iV), k.acText) << k.iU << "," << k.iV;
}

TEST_F(SmallBoundaryErrors, SurfaceBoundaries) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmallBnd(TSur(), 3, 1, 0.1, 1.0 / 3.0, 0.0, 0.0, &pzAttr), 0);
  _AX_TSUR* pzTSur = nullptr;
  int iU = 0, iV = 0;
  double* adLength = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceSmallBnd(pzAttr, &pzTSur, &iU, &iV, &adLength), 0);
  EXPECT_EQ(iU, 3);
  EXPECT_EQ(iV, 1);
  EXPECT_EQ(adLength[1], 1.0 / 3.0);
  ax_free(&adLength);
  const std::string s = Id(sq.pzTSur);
  const std::string aExpected[3] = {"    Tsur ID[" + s + "] Edge Info. = U0 U1 V0\n", ",," + s + ",S-1,U0 U1 V0\n",
                                    ",,<*F-1>,<->,<->,,-1.000000,0.000000,0.500000,,Small boundary: U0 U1 V0\n"};
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfaceSmallBnd, pzAttr, &iStatus), aExpected[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  EXPECT_EQ(ck_GetErrorInfoSurfaceSmallBnd(Record(kCkSurfaceSmallBnd, {TSur()}, {"1 1", "0 0"}), &pzTSur, &iU, nullptr,
                                           nullptr),
            32);
}

TEST_F(SmallBoundaryErrors, PatchBoundaries) {
  EXPECT_EQ(ck_SetErrorSurfaceSmallBndPatch(TSur(), 0, nullptr, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfaceSmallBndPatch), 0);
  const int aiSpan[6] = {2, 1, 3, 1, 4, 1};
  const double adLength[12] = {0.5, 0, 0, 0, 0, 0.25, 0, 0, 0, 0, 1.0 / 3.0, 0};
  const int aiFlags[6] = {1, 0, 2, 0, 0, 1};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmallBndPatch(TSur(), 3, aiSpan, adLength, aiFlags, &pzAttr), 0);
  int nItem = 0;
  ASSERT_EQ(ax_GetAttrDataLen(pzAttr, &nItem), 0);
  EXPECT_EQ(nItem, 10);
  _AX_TSUR* pzTSur = nullptr;
  int nPatch = 0;
  int *aiSpanOut = nullptr, *aiFlagsOut = nullptr;
  double* adLengthOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfacePatchSmallBnd(pzAttr, &pzTSur, &nPatch, &aiSpanOut, &adLengthOut, &aiFlagsOut), 0);
  ASSERT_EQ(nPatch, 3);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(aiSpanOut[i], aiSpan[i]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(aiFlagsOut[i], aiFlags[i]);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(adLengthOut[i], adLength[i]);
  ax_free(&aiSpanOut);
  ax_free(&aiFlagsOut);
  ax_free(&adLengthOut);

  const std::string s = Id(sq.pzTSur);
  const std::string strPatches = std::string("        Patch ID[2, 1]  Degen = U0\n") +
                                 "        Patch ID[3, 1]  Degen = U1\n        Patch ID[4, 1]  Degen = V0\n";
  const std::string aExpected[3] = {
      "    Tsur ID[" + s + "] Number of Degenerate Edge = 3\n" + strPatches, ",," + s + ",S-1,3\n" + strPatches,
      ",,<*F-1>,<->,<->,,-0.500000,0.500000,0.500000,,Found 3 small boundary patch(es). \n"};
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfacePatchSmallBnd, pzAttr, &iStatus), aExpected[iMode]);
    EXPECT_EQ(iStatus, 0);
  }
  OpenFormats("6902,A%ld.%ld=%s\n6903,B%ld.%ld=%s\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfacePatchSmallBnd, pzAttr, &iStatus),
            "    Tsur ID[" + s + "] Number of Degenerate Edge = 3\nA2.1=U0\nB3.1=U1\nB4.1=V0\n");

  struct Case {
    const char* what;
    std::vector<std::string> vecItem;
    int iStatus;
  };
  const Case aCase[] = {
      {"count beyond the items", {"    5", "    1    1    1    1", "0 0", "0 0"}, 32},
      {"negative count", {"   -1", "x", "y", "z"}, 32},
      {"items left over", {"    1", "    1    1    1    1", "0 0", "0 0", "0 0"}, 32},
      {"unreadable patch", {"    1", "    1    1    1", "0 0", "0 0"}, 43},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzBad = Record(kCkSurfaceSmallBndPatch, {TSur()}, k.vecItem);
    nPatch = -1;
    EXPECT_EQ(ck_GetErrorInfoSurfacePatchSmallBnd(pzBad, &pzTSur, &nPatch, &aiSpanOut, nullptr, nullptr), k.iStatus);
    EXPECT_EQ(aiSpanOut, nullptr);
    EXPECT_EQ(Log(&ck_WriteLogSurfacePatchSmallBnd, pzBad, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
}

}  // namespace ck_SmallBoundaryErrors_test
