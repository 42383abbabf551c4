// Element group check errors: exactly duplicated surfaces, faces, shells and
// curves merged pair by pair into one record per group, and chains of free edges.
#include <gtest/gtest.h>

#include "CheckErrorModeSupport.h"
#include "zuk_check/ck_GetElementError.h"
#include "zuk_check/ck_GetErrorInfoCurvesDuplicateExactly.h"
#include "zuk_check/ck_GetErrorInfoEdgesFreeConnectedArray.h"
#include "zuk_check/ck_GetErrorInfoFacesDuplicateExactly.h"
#include "zuk_check/ck_GetErrorInfoShellsDuplicateExactly.h"
#include "zuk_check/ck_GetErrorInfoSurfacesDuplicateExactly.h"
#include "zuk_check/ck_SetErrorCurvesDuplicateExactly.h"
#include "zuk_check/ck_SetErrorEdgesFreeConnectedArray.h"
#include "zuk_check/ck_SetErrorFacesDuplicateExactly.h"
#include "zuk_check/ck_SetErrorShellsDuplicateExactly.h"
#include "zuk_check/ck_SetErrorSurfacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogCurvesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogEdgesFreeConnectedArray.h"
#include "zuk_check/ck_WriteLogFacesDuplicateExactly.h"
#include "zuk_check/ck_WriteLogShellsDuplicateExactly.h"
#include "zuk_check/ck_WriteLogSurfacesDuplicateExactly.h"
#include "zuk_element/ax_AttachAttribute.h"
#include "zuk_utility/ax_free.h"

namespace ck_GroupErrors_test {

class GroupErrors : public test::CheckErrorModes {
 protected:
  void SetUp() override {
    CheckErrorModes::SetUp();
    vecFace = {static_cast<_AX_FACE*>(H(sq.pzFace))};
    for (int i = 0; i < 3; ++i) vecFace.push_back(static_cast<_AX_FACE*>(H(w.AddFace(w.AddTSur()))));
  }
  std::vector<void*> Members(_AX_ATTRIBUTE* pzAttr) {
    int n = 0;
    void** ap = nullptr;
    EXPECT_EQ(ck_GetErrorInfoFacesDuplicateExactly(pzAttr, &n, &ap), 0);
    std::vector<void*> vec(ap, ap + n);
    ax_free(&ap);
    return vec;
  }
  static std::string IdOf(void* p) { return std::to_string(static_cast<kfc::KxmObjectHeader*>(p)->GetElementId()); }
  std::vector<_AX_FACE*> vecFace;
};

TEST_F(GroupErrors, PairsMergeIntoOneGroup) {
  _AX_FACE *P = vecFace[0], *Q = vecFace[1], *R = vecFace[2], *S = vecFace[3];
  _AX_ATTRIBUTE *pzPQ = nullptr, *pzRS = nullptr, *pzAll = nullptr;
  ASSERT_EQ(ck_SetErrorFacesDuplicateExactly(P, Q, &pzPQ), 0);
  ASSERT_EQ(ck_SetErrorFacesDuplicateExactly(R, S, &pzRS), 0);
  EXPECT_EQ(CountOfType(kCkFacesDuplicateExactly), 2);
  ASSERT_EQ(ck_SetErrorFacesDuplicateExactly(Q, R, &pzAll), 0);
  EXPECT_EQ(CountOfType(kCkFacesDuplicateExactly), 1) << "the two earlier records are gone";
  EXPECT_EQ(Members(pzAll), (std::vector<void*>{P, Q, R, S}));
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogFacesDuplicateExactly, pzAll, &iStatus),
              ",,4," + IdOf(P) + "," + IdOf(Q) + "," + IdOf(R) + "," + IdOf(S) + "\n");
    EXPECT_EQ(iStatus, 0);
  }
  // The same pair again, or a pair inside the group: refused, nothing changes.
  _AX_ATTRIBUTE* pzUntouched = reinterpret_cast<_AX_ATTRIBUTE*>(this);
  EXPECT_EQ(ck_SetErrorFacesDuplicateExactly(P, S, &pzUntouched), 13);
  EXPECT_EQ(pzUntouched, reinterpret_cast<_AX_ATTRIBUTE*>(this));
  EXPECT_EQ(Members(pzAll), (std::vector<void*>{P, Q, R, S}));
}

TEST_F(GroupErrors, AnElementWithTwoRecordsIsRefusedBeforeAnyDeletion) {
  _AX_FACE *P = vecFace[0], *Q = vecFace[1], *R = vecFace[2];
  _AX_ATTRIBUTE* pzPQ = nullptr;
  ASSERT_EQ(ck_SetErrorFacesDuplicateExactly(P, Q, &pzPQ), 0);
  _AX_ATTRIBUTE* const pzSecond = Record(kCkFacesDuplicateExactly, {P}, {});
  EXPECT_EQ(ck_SetErrorFacesDuplicateExactly(R, P, nullptr), 12);
  EXPECT_EQ(CountOfType(kCkFacesDuplicateExactly), 2);
  EXPECT_EQ(Members(pzPQ), (std::vector<void*>{P, Q}));
  EXPECT_EQ(Members(pzSecond), (std::vector<void*>{P}));
}

TEST_F(GroupErrors, SurfacesShellsAndCurves) {
  const auto pzTSur2 = w.AddTSur();
  w.AddFace(pzTSur2);
  _AX_TSUR* const apTSur[2] = {static_cast<_AX_TSUR*>(H(sq.pzTSur)), static_cast<_AX_TSUR*>(H(pzTSur2))};
  _AX_ATTRIBUTE* pzSurfaces = nullptr;
  ASSERT_EQ(ck_SetErrorSurfacesDuplicateExactly(apTSur[0], apTSur[1], &pzSurfaces), 0);
  EXPECT_EQ(ck_SetErrorSurfacesDuplicateExactly(apTSur[1], apTSur[0], nullptr), 15) << "already one group";
  const auto pzShell2 = w.Make<kfc::KxmBrepShell>();
  w.pzVolume->AddShell(pzShell2);
  _AX_ATTRIBUTE* pzShells = nullptr;
  ASSERT_EQ(ck_SetErrorShellsDuplicateExactly(static_cast<_AX_SHELL*>(H(w.pzShell)),
                                              static_cast<_AX_SHELL*>(H(pzShell2)), &pzShells),
            0);
  _AX_ATTRIBUTE* pzCurves = nullptr;
  ASSERT_EQ(ck_SetErrorCurvesDuplicateExactly(static_cast<_AX_EDGE*>(H(sq.aEdges[1])),
                                              static_cast<_AX_EDGE*>(H(sq.aEdges[3])), &pzCurves),
            0);
  const std::string v = Id(w.pzVolume);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogSurfacesDuplicateExactly, pzSurfaces, &iStatus),
              "    2 Surfaces are duplicated\n        Tsur ID [" + IdOf(apTSur[0]) + "]\n        Tsur ID [" +
                  IdOf(apTSur[1]) + "]\n");
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogShellsDuplicateExactly, pzShells, &iStatus),
              "    2 Shells are duplicated\n        Shell ID[" + Id(w.pzShell) + "] in Volume[" + v +
                  "]\n        Shell ID[" + Id(pzShell2) + "] in Volume[" + v + "]\n");
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogCurvesDuplicateExactly, pzCurves, &iStatus),
              "    2 Curves are duplicated\n        Edge ID [" + Id(sq.aEdges[1]) + "]\n        Edge ID [" +
                  Id(sq.aEdges[3]) + "]\n");
    EXPECT_EQ(iStatus, 0);
  }
  // The count line's break is cut: a format file that ends it runs on.
  OpenFormats("8301,%ld curves:\n");
  int iStatus = -1;
  EXPECT_EQ(Log(&ck_WriteLogCurvesDuplicateExactly, pzCurves, &iStatus),
            "2 curves:        Edge ID [" + Id(sq.aEdges[1]) + "]\n        Edge ID [" + Id(sq.aEdges[3]) + "]\n");
  int nCount = 7;
  EXPECT_EQ(ck_GetErrorInfoCurvesDuplicateExactly(pzShells, &nCount, nullptr), 12);
  EXPECT_EQ(nCount, 7) << "the curve getter leaves the count until it succeeds";
  EXPECT_EQ(ck_GetErrorInfoShellsDuplicateExactly(pzCurves, &nCount, nullptr), 12);
  EXPECT_EQ(nCount, 0);
}

TEST_F(GroupErrors, FreeEdgeChains) {
  _AX_EDGE* const apEdge[3] = {static_cast<_AX_EDGE*>(H(sq.aEdges[2])), static_cast<_AX_EDGE*>(H(sq.aEdges[0])),
                               static_cast<_AX_EDGE*>(H(sq.aEdges[1]))};
  EXPECT_EQ(ck_SetErrorEdgesFreeConnectedArray(0, apEdge, nullptr), 1);
  EXPECT_EQ(ck_SetErrorEdgesFreeConnectedArray(2, nullptr, nullptr), 2);
  _AX_ATTRIBUTE* pzAttr = nullptr;
  ASSERT_EQ(ck_SetErrorEdgesFreeConnectedArray(3, apEdge, &pzAttr), 0);
  int nEdge = 0;
  void** apOut = nullptr;
  ASSERT_EQ(ck_GetErrorInfoEdgesFreeConnectedArray(pzAttr, &nEdge, &apOut), 0);
  ASSERT_EQ(nEdge, 3);
  EXPECT_EQ(apOut[0], apEdge[0]);
  EXPECT_EQ(apOut[2], apEdge[2]);
  ax_free(&apOut);
  for (int iMode = 0; iMode <= 2; ++iMode) {
    int iStatus = -1;
    EXPECT_EQ(LogIn(iMode, &ck_WriteLogEdgesFreeConnectedArray, pzAttr, &iStatus),
              ",,3," + Id(sq.aEdges[2]) + "," + Id(sq.aEdges[0]) + "," + Id(sq.aEdges[1]) + "\n");
    EXPECT_EQ(iStatus, 0);
  }
  EXPECT_EQ(
      ck_GetErrorInfoEdgesFreeConnectedArray(Record(kCkEdgesFreeConnectedArray, {H(sq.pzFace)}, {}), &nEdge, nullptr),
      24);
  EXPECT_EQ(ck_GetErrorInfoEdgesFreeConnectedArray(Record(kCkEdgesFreeConnectedArray, {}, {}), &nEdge, nullptr), 22);
}

}  // namespace ck_GroupErrors_test
