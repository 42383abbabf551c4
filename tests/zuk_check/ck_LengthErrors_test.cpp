// Lengths and poles along edges: values read back bit for bit, the records of
// short parameter-curve images merged per edge, and the log lines.
#include <gtest/gtest.h>

#include <string>

#include "CheckErrorTestSupport.h"
#include "CheckTestSupport.h"
#include "zuk_check/ck_GetErrorInfoCurveShort.h"
#include "zuk_check/ck_GetErrorInfoEdgePassPole.h"
#include "zuk_check/ck_GetErrorInfoEdgeSmallStep.h"
#include "zuk_check/ck_GetErrorInfoUv3dShort.h"
#include "zuk_check/ck_SetErrorCurveShort.h"
#include "zuk_check/ck_SetErrorEdgePassPole.h"
#include "zuk_check/ck_SetErrorEdgeSmallStep.h"
#include "zuk_check/ck_SetErrorUv3dShort.h"
#include "zuk_check/ck_WriteLogCurveShort.h"
#include "zuk_check/ck_WriteLogEdgePassPole.h"
#include "zuk_check/ck_WriteLogEdgeSmallStep.h"
#include "zuk_check/ck_WriteLogUv3dShort.h"
#include "zuk_utility/ax_free.h"

namespace ck_LengthErrors_test {

class LengthErrors : public test::CheckErrorFixture {};

TEST_F(LengthErrors, EdgeWithItsLength) {
  Name(H(sq.aEdges[1]), "E2");
  const std::string e = Id(sq.aEdges[1]);
  const struct {
    const char* what;
    int iType;
    int (*pfSet)(_AX_EDGE*, double, _AX_ATTRIBUTE**);
    int (*pfGet)(_AX_ATTRIBUTE*, _AX_EDGE**, double*);
    int (*pfWrite)(_AX_ATTRIBUTE*, std::FILE*);
    int iMsgNo;
  } cases[] = {
      {"CurveShort", 100, ck_SetErrorCurveShort, ck_GetErrorInfoCurveShort, ck_WriteLogCurveShort, 101},
      {"EdgeSmallStep", 194, ck_SetErrorEdgeSmallStep, ck_GetErrorInfoEdgeSmallStep, ck_WriteLogEdgeSmallStep, 9501},
  };
  const double dLength = 1.0 / 3.0 * 1e-3;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    _AX_ATTRIBUTE* pzAttr = nullptr;
    ASSERT_EQ(k.pfSet(H(sq.aEdges[1]), dLength, &pzAttr), 0);
    _AX_EDGE* pzEdge = nullptr;
    double d = 0.0;
    ASSERT_EQ(k.pfGet(pzAttr, &pzEdge, &d), 0);
    EXPECT_EQ(pzEdge, H(sq.aEdges[1]));
    EXPECT_EQ(d, dLength) << "bit for bit";
    const std::string astrLine[3] = {",," + e + ",0.000333\n", ",," + e + ",E2,0.000333\n",
                                     ",,<*E2>,<->,<->,,x,x,x,,Length: 0.000333 [mm]\n"};
    for (int iMode = 0; iMode < 3; ++iMode) {
      ASSERT_EQ(ch_SetFlagWriteIdentification(iMode), 0);
      int iStatus = -1;
      EXPECT_EQ(Log(k.pfWrite, pzAttr, &iStatus), astrLine[iMode]) << iMode;
      EXPECT_EQ(iStatus, 0);
    }
    ASSERT_EQ(ch_SetFlagWriteIdentification(0), 0);

    test::ScopedReports reports;
    _AX_ATTRIBUTE* pzEmpty = Record(k.iType, {H(sq.aEdges[1])}, {});
    EXPECT_EQ(k.pfGet(pzEmpty, &pzEdge, nullptr), 0) << "items not read without a length output";
    EXPECT_EQ(k.pfGet(pzEmpty, &pzEdge, &d), 42);
    EXPECT_EQ(k.pfGet(Record(k.iType, {H(sq.aEdges[1])}, {"  1.0E+00", "  2.0E+00"}), &pzEdge, &d), 42);
    EXPECT_EQ(k.pfGet(Record(k.iType, {H(sq.aEdges[1])}, {"  x"}), &pzEdge, &d), 32);
    int iStatus = -1;
    EXPECT_EQ(Log(k.pfWrite, pzEmpty, &iStatus), "");
    EXPECT_EQ(iStatus, 11);
  }
}

// EdgeSmallStep owns message 9501, which the loop-intersection writer also
// asks for with other conversions: each takes the file's line only when it fits.
TEST_F(LengthErrors, SharedMessageIdFallsBackToTheBuiltInLine) {
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgeSmallStep(H(sq.aEdges[0]), 0.5, &pzAttr), 0);
  OpenFormats("9501,,,%ld,%ld,%ld\n");
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogEdgeSmallStep, pzAttr, &iStatus), ",," + Id(sq.aEdges[0]) + ",0.500000\n");
}

TEST_F(LengthErrors, PassesThroughPoles) {
  const double adParam[2] = {0.125, 0.875};
  const int aiPole[2] = {3, 2};
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgePassPole(H(sq.aUvcs[2]), 2, adParam, aiPole, &pzAttr), 0);
  _AX_UVCRV* pzUvc = nullptr;
  int nPass = 0;
  double* adOut = nullptr;
  int* aiOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoEdgePassPole(pzAttr, &pzUvc, &nPass, &adOut, &aiOut), 0);
  EXPECT_EQ(pzUvc, H(sq.aUvcs[2]));
  ASSERT_EQ(nPass, 2);
  EXPECT_EQ(adOut[1], 0.875);
  EXPECT_EQ(aiOut[0], 3);
  ax_free(&adOut);
  ax_free(&aiOut);
  const std::string strHead = ",," + Id(sq.aEdges[2]) + "," + Id(sq.pzFace);
  int iStatus = -1;
  EXPECT_EQ(Log(ck_WriteLogEdgePassPole, pzAttr, &iStatus), strHead + ",2,0.125000,V=0\n,0.875000,U=1\n");
  EXPECT_EQ(iStatus, 0);

  test::ScopedReports reports;
  _AX_ATTRIBUTE* pzBad = Record(117, {H(sq.aUvcs[2])}, {"  5.0E-01    5", "  2.5E-01    1"});
  EXPECT_EQ(Log(ck_WriteLogEdgePassPole, pzBad, &iStatus), strHead + ",2,0.500000");
  EXPECT_EQ(iStatus, 21);
  // A pole id beyond an int is no pole id; the item keeps its zeros.
  _AX_ATTRIBUTE* pzHuge = Record(117, {H(sq.aUvcs[2])}, {"  5.0E-01 4294967297"});
  ASSERT_EQ(ck_GetErrorInfoEdgePassPole(pzHuge, &pzUvc, &nPass, &adOut, &aiOut), 0);
  EXPECT_EQ(aiOut[0], 0);
  ax_free(&adOut);
  ax_free(&aiOut);
}

TEST_F(LengthErrors, ShortImagesGatherPerEdge) {
  // A second use of the first edge, on a face of its own.
  const auto pzFace2 = w.AddFace(w.AddTSur());
  const auto pzUvc2 = w.AddUvc(w.AddLoop(pzFace2, kfc::KxmBrepLoop::kOuterLoop), sq.aEdges[0], 0);
  _AX_ATTRIBUTE* pzFirst = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dShort(H(sq.aUvcs[0]), 0.25, &pzFirst), 0);
  _AX_ATTRIBUTE* pzSecond = nullptr;
  ASSERT_EQ(ck_SetErrorUv3dShort(H(pzUvc2), 1e-7, &pzSecond), 0);
  EXPECT_EQ(CountOfType(188), 1) << "one record per edge";
  int n = 0;
  _AX_UVCRV** apUvc = nullptr;
  double* adLength = nullptr;
  ASSERT_EQ(ck_GetErrorInfoUv3dShort(pzSecond, &n, &apUvc, &adLength), 0);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(apUvc[0], H(sq.aUvcs[0])) << "the earlier curve first";
  EXPECT_EQ(apUvc[1], H(pzUvc2));
  EXPECT_EQ(adLength[0], 0.25);
  EXPECT_EQ(adLength[1], 1e-7);
  ax_free(&apUvc);
  ax_free(&adLength);

  Name(H(sq.aEdges[0]), "E");
  Name(H(sq.pzFace), "F");
  const std::string e = Id(sq.aEdges[0]), f1 = Id(sq.pzFace), f2 = Id(pzFace2);
  const struct {
    int iMode, bSimply;
    std::string strLog;
  } cases[] = {
      {0, 0, ",," + e + "," + f1 + ",0.250000\n,," + e + "," + f2 + ",0.000000\n"},
      {0, 1, ",," + e + "," + f1 + ",0.250000\n"},
      {1, 0, ",," + e + "," + f1 + ",E,F,0.250000\n,," + e + "," + f2 + ",E,,0.000000\n"},
      {2, 0, ",,<*E>,<*F>,<->,,x,x,x,,Length: 0.250000 [mm].\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.iMode) + "/" + std::to_string(k.bSimply));
    ASSERT_EQ(ch_SetFlagWriteIdentification(k.iMode), 0);
    ASSERT_EQ(ch_SetFlagCountErrorNumSimplyInDetailLog(k.bSimply), 0);
    int iStatus = -1;
    EXPECT_EQ(Log(ck_WriteLogUv3dShort, pzSecond, &iStatus), k.strLog);
    EXPECT_EQ(iStatus, 0);
  }
}

TEST_F(LengthErrors, ShortImageRecordsFromAFileAreChecked) {
  test::ScopedReports reports;
  int n = -1;
  _AX_UVCRV** apUvc = nullptr;
  double* adLength = nullptr;
  const struct {
    const char* what;
    std::vector<void*> vecElement;
    std::vector<std::string> vecItem;
    int iStatus;
  } cases[] = {
      {"fewer lengths than curves", {H(sq.aUvcs[0]), H(sq.aUvcs[1])}, {"  1.0E+00"}, 9},
      {"more lengths than curves", {H(sq.aUvcs[0])}, {"  1.0E+00", "  1.0E+00"}, 9},
      {"an edge among the curves", {H(sq.aUvcs[0]), H(sq.aEdges[1])}, {"  1.0E+00", "  1.0E+00"}, 24},
      {"a length that does not scan", {H(sq.aUvcs[0])}, {"  -"}, 31},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(ck_GetErrorInfoUv3dShort(Record(188, k.vecElement, k.vecItem), &n, &apUvc, &adLength), k.iStatus);
    EXPECT_EQ(apUvc, nullptr);
    EXPECT_EQ(adLength, nullptr);
  }
  EXPECT_EQ(ck_SetErrorUv3dShort(nullptr, 1.0, nullptr), 99);
}

}  // namespace ck_LengthErrors_test
