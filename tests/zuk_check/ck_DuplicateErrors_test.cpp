// Duplicate check errors: pairs and groups of coinciding edges, surfaces and
// faces, stored in their common body, read back bit for bit and logged.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicate.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicatePartly.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicate.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicatePartly.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicate.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicatePartly.h"
#include "zuk_check/ck_SetErrorCurvesDuplicate.h"
#include "zuk_check/ck_SetErrorCurvesDuplicatePartly.h"
#include "zuk_check/ck_SetErrorFacesDuplicatePartly.h"
#include "zuk_check/ck_SetErrorSurfacesDuplicate.h"
#include "zuk_check/ck_SetErrorSurfacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogCurvesDuplicate.h"
#include "zuk_check/ck_WriteLogCurvesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogFacesDuplicate.h"
#include "zuk_check/ck_WriteLogFacesDuplicatePartly.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicate.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicatePartly.h"
#include "zuk_utility/ax_free.h"

namespace ck_DuplicateErrors_test {

class DuplicateErrors : public test::CheckErrorModes {
 protected:
  _AX_EDGE* Edge(int i) const { return static_cast<_AX_EDGE*>(H(sq.aEdges[i])); }
  test::BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur2 = w.AddTSur();
  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace2 = w.AddFace(pzTSur2);
  test::BrepWorld::Ptr<kfc::KxmBrepTSurface> pzTSur3 = w.AddTSur();
  test::BrepWorld::Ptr<kfc::KxmBrepFace> pzFace3 = w.AddFace(pzTSur3);
  _AX_TSUR* TSur(int i) const { return static_cast<_AX_TSUR*>(i == 0 ? H(sq.pzTSur) : H(pzTSur2)); }
  _AX_FACE* Face(int i) const { return static_cast<_AX_FACE*>(i == 0 ? H(sq.pzFace) : H(pzFace2)); }
};

TEST_F(DuplicateErrors, WholeDuplicatesAndTheirLines) {
  _AX_ATTRIBUTE* pzCurves = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesDuplicate(Edge(2), Edge(0), &pzCurves), 0);
  int nCount = 0;
  void** apElement = nullptr;
  ASSERT_EQ(ck_GetErrorInfoCurvesDuplicate(pzCurves, &nCount, &apElement), 0);
  ASSERT_EQ(nCount, 2);
  EXPECT_EQ(apElement[0], Edge(2)) << "attachment order";
  EXPECT_EQ(apElement[1], Edge(0));
  ax_free(&apElement);
  const std::string strCurves = "    2 Curves are duplicated\n        Edge ID [" + Id(sq.aEdges[2]) +
                                "]\n        Edge ID [" + Id(sq.aEdges[0]) + "]\n";
  _AX_ATTRIBUTE* pzSurfaces = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacesDuplicate(TSur(0), TSur(1), &pzSurfaces), 0);
  const std::string strSurfaces = "    Surface ID : [" + Id(sq.pzTSur) + "] - [" + Id(pzTSur2) + "]\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurvesDuplicate, pzCurves, &iStatus), strCurves);
    EXPECT_EQ(iStatus, 0);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfacesDuplicate, pzSurfaces, &iStatus), strSurfaces);
    EXPECT_EQ(iStatus, 0);
  }
  // Only the last edge line keeps the format file's line end.
  OpenFormats("5002,E%ld\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogCurvesDuplicate, pzCurves, &iStatus),
            "    2 Curves are duplicated\nE" + Id(sq.aEdges[2]) + "E" + Id(sq.aEdges[0]) + "\n");

  // A group of three surfaces: the getter counts them, the writer is silent.
  _AX_ATTRIBUTE* const pzThree = Record(kCkSurfacesDuplicate, {TSur(0), TSur(1), H(pzTSur3)}, {});
  EXPECT_EQ(Log(&ck_WriteLogSurfacesDuplicate, pzThree, &iStatus), "");
  EXPECT_EQ(iStatus, 0);
  EXPECT_EQ(ck_GetErrorInfoSurfacesDuplicate(pzThree, &nCount, nullptr), 0);
  EXPECT_EQ(nCount, 3);
  EXPECT_EQ(
      ck_GetErrorInfoSurfacesDuplicateExactly(Record(kCkSurfacesDuplicateExactly, {Edge(0)}, {}), &nCount, nullptr), 0)
      << "neither count nor types are tested";
  EXPECT_EQ(nCount, 1);
  EXPECT_EQ(ck_GetErrorInfoSurfacesDuplicateExactly(pzThree, &nCount, nullptr), 12);
  EXPECT_EQ(nCount, 0);
  EXPECT_EQ(ck_GetErrorInfoCurvesDuplicate(pzCurves, nullptr, nullptr), 1);
  EXPECT_EQ(Log(&ck_WriteLogCurvesDuplicate, pzSurfaces, &iStatus), "");
  EXPECT_EQ(iStatus, 2);
}

TEST_F(DuplicateErrors, FacesDuplicateByMode) {
  Name(Face(0), "F-A");
  Name(Face(1), "F-B");
  _AX_ATTRIBUTE* const pzAttr = Record(kCkFacesDuplicate, {Face(0), Face(1)}, {});
  const std::string a = Id(sq.pzFace), b = Id(pzFace2);
  struct Case {
    int iMode;
    std::string strLog;
    int iStatus;
  };
  const Case aCase[] = {
      {0, ",," + a + "," + b + "\n", 0},
      {1, ",," + a + "," + b + ",F-A,F-B\n", 0},
      {2, ",,<*F-A>,<*F-B>,<->,,\n", 0},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.iMode);
    int iStatus = -1;
    ASSERT_EQ(ch_SetFlagWriteIdentification(k.iMode), 0);
    EXPECT_EQ(Log(&ck_WriteLogFacesDuplicate, pzAttr, &iStatus), k.strLog);
    EXPECT_EQ(iStatus, k.iStatus);
  }
  ch_SetFlagWriteIdentification(0);
  EXPECT_EQ(ck_GetErrorInfoFacesDuplicate(pzAttr, nullptr, nullptr), 0);
  _AX_FACE* pzFace = nullptr;
  EXPECT_EQ(ck_GetErrorInfoFacesDuplicate(Record(kCkFacesDuplicate, {Face(0)}, {}), &pzFace, nullptr), 21);
  EXPECT_EQ(ck_GetErrorInfoFacesDuplicate(Record(kCkCurvesDuplicate, {}, {}), nullptr, nullptr), 12);
}

TEST_F(DuplicateErrors, PartlyDuplicatesRoundTripAndLog) {
  _AX_ATTRIBUTE* pzCurves = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesDuplicatePartly(Edge(0), Edge(1), 0.1, 0.2, 0.3, 1.0 / 3.0, 0.5, 0.875, &pzCurves), 0);
  _AX_EDGE* pzEdge1 = nullptr;
  _AX_EDGE* pzEdge2 = nullptr;
  double dLength1 = 0, dLength2 = 0, adRange1[2] = {}, adRange2[2] = {};
  ASSERT_EQ(
      ck_GetErrorInfoCurvesDuplicatePartly(pzCurves, &pzEdge1, &pzEdge2, &dLength1, adRange1, &dLength2, adRange2), 0);
  EXPECT_EQ(pzEdge1, Edge(0));
  EXPECT_EQ(pzEdge2, Edge(1));
  EXPECT_EQ(dLength1, 0.1);
  EXPECT_EQ(adRange1[0], 0.2);
  EXPECT_EQ(adRange1[1], 0.3);
  EXPECT_EQ(dLength2, 1.0 / 3.0);
  EXPECT_EQ(adRange2[1], 0.875);

  EXPECT_EQ(ck_SetErrorSurfacesDuplicatePartly(TSur(0), TSur(0), 1.0, 2.0, nullptr), 2);
  EXPECT_EQ(ck_SetErrorSurfacesDuplicatePartly(TSur(0), nullptr, 1.0, 2.0, nullptr), 1);
  EXPECT_EQ(CountOfType(kCkSurfacesDuplicatePartly), 0);
  _AX_ATTRIBUTE* pzSurfaces = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacesDuplicatePartly(TSur(0), TSur(1), 0.7, 1.0 / 7.0, &pzSurfaces), 0);
  _AX_TSUR* pzTSur1 = nullptr;
  _AX_TSUR* pzTSur2Out = nullptr;
  double dArea1 = 0, dArea2 = 0;
  ASSERT_EQ(ck_GetErrorInfoSurfacesDuplicatePartly(pzSurfaces, &pzTSur1, &pzTSur2Out, &dArea1, &dArea2), 0);
  EXPECT_EQ(pzTSur2Out, TSur(1));
  EXPECT_EQ(dArea2, 1.0 / 7.0);
  EXPECT_EQ(ck_GetErrorInfoSurfacesDuplicatePartly(pzSurfaces, &pzTSur1, nullptr, &dArea1, &dArea2), 1);
  _AX_ATTRIBUTE* pzFaces = nullptr;
  EXPECT_EQ(ck_SetErrorFacesDuplicatePartly(Face(1), Face(1), 1.0, 2.0, nullptr), 2);
  ASSERT_EQ(ck_SetErrorFacesDuplicatePartly(Face(1), Face(0), 2.5, 0.25, &pzFaces), 0);

  const std::string strCurves =
      ",," + Id(sq.aEdges[0]) + "," + Id(sq.aEdges[1]) + ",0.100000,0.200000,0.300000,0.333333,0.500000,0.875000\n";
  const std::string strSurfaces = ",," + Id(sq.pzTSur) + "," + Id(pzTSur2) + ",0.700000,0.142857\n";
  const std::string strFaces = ",," + Id(pzFace2) + "," + Id(sq.pzFace) + ",2.500000,0.250000\n";
  for (int iMode = 0; iMode <= 2; ++iMode) {
    SCOPED_TRACE(iMode);
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurvesDuplicatePartly, pzCurves, &iStatus), strCurves);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfacesDuplicatePartly, pzSurfaces, &iStatus), strSurfaces);
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogFacesDuplicatePartly, pzFaces, &iStatus), strFaces);
    EXPECT_EQ(iStatus, 0);
  }
  // Records a model file may hold.
  struct Case {
    const char* what;
    _AX_ATTRIBUTE* pzAttr;
    int iCurves;
    int iFaces;
  };
  const Case aCase[] = {
      {"one item", Record(kCkCurvesDuplicatePartly, {Edge(0), Edge(1)}, {"1 2 3"}), 12, 3},
      {"a face among the edges", Record(kCkCurvesDuplicatePartly, {Edge(0), Face(0)}, {}), 7, 3},
      {"three faces", Record(kCkFacesDuplicatePartly, {Face(0), Face(1), H(pzFace3)}, {"1 2"}), 3, 12},
      {"two items", Record(kCkFacesDuplicatePartly, {Face(0), Face(1)}, {"1 2", "3 4"}), 3, 14},
      {"unreadable area", Record(kCkFacesDuplicatePartly, {Face(0), Face(1)}, {"1 x"}), 3, 15},
  };
  for (const Case& k : aCase) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(
        ck_GetErrorInfoCurvesDuplicatePartly(k.pzAttr, &pzEdge1, &pzEdge2, &dLength1, adRange1, &dLength2, adRange2),
        k.iCurves);
    _AX_FACE* pzF1 = nullptr;
    _AX_FACE* pzF2 = nullptr;
    EXPECT_EQ(ck_GetErrorInfoFacesDuplicatePartly(k.pzAttr, &pzF1, &pzF2, &dArea1, &dArea2), k.iFaces);
    EXPECT_EQ(pzF1, nullptr) << "cleared, nothing handed out";
  }
}

}  // namespace ck_DuplicateErrors_test
