// Small knot-gap check errors of curves and surfaces: stored, read back, logged
// with the first-line and later-line formats; stored indices and counts from a
// model file that do not fit are refused without reading outside the knots.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoCurveSmallKnotGap.h"
#include "zuk_check/ck_GetErrorInfoSurfaceSmallKnotGap.h"
#include "zuk_check/ck_SetErrorCurveSmallKnotGap.h"
#include "zuk_check/ck_SetErrorSurfaceSmallKnotGap.h"
#include "zuk_check/ck_WriteLogCurveSmallKnotGap.h"
#include "zuk_check/ck_WriteLogSurfaceSmallKnotGap.h"
#include "zuk_utility/ax_free.h"

namespace ck_KnotGapErrors_test {

class KnotGapErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    SetEdgeKnots(sq.aEdges[0], 3, {0, 0, 0, 0.1, 0.1001, 0.5, 0.9, 0.9002, 1, 1, 1});
  }
  _AX_EDGE* Edge() const { return static_cast<_AX_EDGE*>(H(sq.aEdges[0])); }
  _AX_TSUR* TSur() const { return static_cast<_AX_TSUR*>(H(sq.pzTSur)); }
  std::string EdgeId() const { return Id(sq.aEdges[0]); }
};

TEST_F(KnotGapErrors, CurveGapsAtTheirKnots) {
  const int aiIndex[2] = {4, 7};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorCurveSmallKnotGap(Edge(), 2, aiIndex, &pzAttr), 0);
  _AX_EDGE* pzEdge = nullptr;
  int nCount = 0;
  int* aiOut = nullptr;
  double* adGap = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &nCount, &aiOut, &adGap), 0);
  ASSERT_EQ(nCount, 2);
  EXPECT_EQ(aiOut[0], 4);
  EXPECT_EQ(aiOut[1], 7);
  EXPECT_EQ(adGap[0], 0.1001 - 0.1);
  EXPECT_EQ(adGap[1], 0.9002 - 0.9);
  ax_free(&aiOut);
  ax_free(&adGap);

  const std::string strExpected = "    Edge ID[" + EdgeId() + "] Number of Small Knot Gap = 2\n" +
                                  "         Knot No [0.10000]-[0.10010]  Gap = (0.000100)\n" +
                                  "         Knot No [0.90000]-[0.90020]  Gap = (0.000200)\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurveSmallKnotGap, pzAttr, &iStatus), strExpected);
    EXPECT_EQ(iStatus, 0);
  }
  OpenFormats("6503,later %lf %lf\n");  // another conversion list than the built-in: not taken
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogCurveSmallKnotGap, pzAttr, &iStatus), strExpected);
  ax_CloseMessageFormatFile();  // an open file stays open: close it before writing another
  OpenFormats("6502,first %.2lf-%.2lf %lf\n");
  EXPECT_EQ(Log(&ck_WriteLogCurveSmallKnotGap, pzAttr, &iStatus),
            "    Edge ID[" + EdgeId() + "] Number of Small Knot Gap = 2\nfirst 0.10-0.10 0.000100\n" +
                "         Knot No [0.90000]-[0.90020]  Gap = (0.000200)\n");

  _AX_ATTRIBUTE* pzNone = nullptr;
  ASSERT_EQ(ck_SetErrorCurveSmallKnotGap(Edge(), 0, nullptr, &pzNone), 0);
  EXPECT_EQ(Log(&ck_WriteLogCurveSmallKnotGap, pzNone, &iStatus),
            "    Edge ID[" + EdgeId() + "] Number of Small Knot Gap = 0\n");
  EXPECT_EQ(ck_SetErrorCurveSmallKnotGap(Edge(), 2, nullptr, nullptr), 10);
}

TEST_F(KnotGapErrors, CurveIndicesTheCurveNoLongerHas) {
  struct Case {
    const char* what;
    std::string strIndex;
  };
  const Case aCase[] = {{"knot 0 has no lower knot", "    0"}, {"past the last knot", "   11"}, {"negative", "   -3"}};
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzAttr = Record(kCkCurveSmallKnotGap, {Edge()}, {"    4", k.strIndex});
    int iStatus = -1;
    EXPECT_EQ(Log(&ck_WriteLogCurveSmallKnotGap, pzAttr, &iStatus),
              "    Edge ID[" + EdgeId() + "] Number of Small Knot Gap = 2\n" +
                  "         Knot No [0.10000]-[0.10010]  Gap = (0.000100)\n");
    EXPECT_EQ(iStatus, 16);
    _AX_EDGE* pzEdge = nullptr;
    int nCount = 0;
    double* adGap = nullptr;
    EXPECT_EQ(ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &nCount, nullptr, &adGap), 44);
    EXPECT_EQ(adGap, nullptr);
    int* aiIndex = nullptr;
    EXPECT_EQ(ck_GetErrorInfoCurveSmallKnotGap(pzAttr, &pzEdge, &nCount, &aiIndex), 0) << "indices only";
    ax_free(&aiIndex);
  }
}

TEST_F(KnotGapErrors, SurfaceGapsChooseTheirLineIds) {
  const int aiU[1] = {3};
  const double adU[1] = {1e-7};
  const int aiV[2] = {2, 5};
  const double adV[2] = {2e-7, 1.0 / 3.0 * 1e-6};
  _AX_ATTRIBUTE* pzBoth = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmallKnotGap(TSur(), 1, aiU, adU, 2, aiV, adV, &pzBoth), 0);
  _AX_ATTRIBUTE* pzOnlyV = nullptr;
  ASSERT_EQ(ck_SetErrorSurfaceSmallKnotGap(TSur(), 0, nullptr, nullptr, 2, aiV, adV, &pzOnlyV), 0);
  _AX_TSUR* pzTSur = nullptr;
  int nU = 0, nV = 0;
  int *aiUOut = nullptr, *aiVOut = nullptr;
  double *adUOut = nullptr, *adVOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoSurfaceSmallKnotGap(pzBoth, &pzTSur, &nU, &aiUOut, &adUOut, &nV, &aiVOut, &adVOut), 0);
  EXPECT_EQ(nU, 1);
  EXPECT_EQ(nV, 2);
  EXPECT_EQ(aiVOut[1], 5);
  EXPECT_EQ(adVOut[1], adV[1]);
  EXPECT_EQ(adUOut[0], 1e-7);
  ax_free(&aiUOut);
  ax_free(&adUOut);
  ax_free(&aiVOut);
  ax_free(&adVOut);

  // The line ids show through a format file that gives each its own text.
  OpenFormats("7002,U2 %ld-%ld %lf\n7003,U3 %ld-%ld %lf\n7004,V4 %ld-%ld %lf\n7005,V5 %ld-%ld %lf\n");
  const std::string strHead = "    Surface ID[" + Id(sq.pzTSur) + "], Number of short knot (u,v)=";
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogSurfaceSmallKnotGap, pzBoth, &iStatus),
            strHead + "(1,2)\nU2 2-3 0.000000\nV5 1-2 0.000000\nV5 4-5 0.000000\n");
  EXPECT_EQ(Log(&ck_WriteLogSurfaceSmallKnotGap, pzOnlyV, &iStatus),
            strHead + "(0,2)\nV4 1-2 0.000000\nV5 4-5 0.000000\n");
  ax_CloseMessageFormatFile();
  for (int iMode = 0; iMode <= 2; ++iMode) {
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfaceSmallKnotGap, pzOnlyV, &iStatus),
              strHead + "(0,2)\n        V Knot No [1]-[2]  Gap = (0.000000)\n" +
                  "        V Knot No [4]-[5]  Gap = (0.000000)\n");
    EXPECT_EQ(iStatus, 0);
  }

  struct Case {
    const char* what;
    std::vector<std::string> vecItem;
    int iStatus;
  };
  const Case aCase[] = {
      {"announces more gaps than it holds", {"    2    1", "    3 1.0"}, 34},
      {"negative count", {"   -1    2", "    3 1.0"}, 34},
      {"head only", {"    0    0"}, 32},
      {"unreadable gap", {"    1    0", "    3 abc"}, 43},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* const pzAttr = Record(kCkSurfaceSmallKnotGap, {TSur()}, k.vecItem);
    EXPECT_EQ(ck_GetErrorInfoSurfaceSmallKnotGap(pzAttr, &pzTSur, &nU, &aiUOut, &adUOut, &nV, &aiVOut, &adVOut),
              k.iStatus);
    EXPECT_EQ(aiUOut, nullptr);
    EXPECT_EQ(Log(&ck_WriteLogSurfaceSmallKnotGap, pzAttr, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
}

}  // namespace ck_KnotGapErrors_test
