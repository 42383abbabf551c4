#include "zuk_topology/ax_IsSliverFace.h"

#include <vector>

#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_GetAllNonDegenUvcInLoop.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_topology/ax_IsSliverEdgeLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_calloc.h"

namespace ax_IsSliverFace_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_IsSliverFace";
constexpr int kFaceLoopList = 4;
constexpr int kParameterSpaceMode = 3;

int Fail(const char* acName, int iCode, const char* acMessage, int iLine) {
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

/// The edges of one loop as the edge-based tests read them.
struct LoopEdges {
  int nEdge = 0;
  KutAutoPtr<_AX_EDGE*> apEdge;
  KutAutoPtr<int32_t> aiDir;
  KutAutoPtr<_AX_UVCRV*> apUvc;
};

int st_DoCheckEdgeGeometry(_AX_FACE* pzFace, std::vector<LoopEdges>& vecLoop, int* pbDegen, int* pbNoEdge,
                           int* pnPiece) {
  constexpr const char* kName = "st_DoCheckEdgeGeometry";
  *pbDegen = 0;
  if (pbNoEdge != nullptr) *pbNoEdge = 0;
  if (vecLoop.size() == 1 && vecLoop[0].nEdge == 0) {
    if (pbNoEdge != nullptr) *pbNoEdge = 1;
    int32_t bComplete = 0;
    if (ax_CheckNoEdgeFace(pzFace, &bComplete) != 0) return Fail(kName, 11, "ax_CheckNoEdgeFace", __LINE__);
    if (bComplete == 0) {
      *pbDegen = 1;
      if (pnPiece != nullptr) *pnPiece = 0;
    }
    return 0;
  }
  if (vecLoop.size() != 1 && vecLoop.size() != 2) return Fail(kName, 99, "internal error", __LINE__);
  // The removable-edge tests of loops with edges (one edge, the two sides of a
  // one-loop sliver, two coinciding loops) are not in this kernel yet: such a
  // face counts as not degenerate, and no piece data or related edges result.
  return 0;
}
}  // namespace ax_IsSliverFace_cpp

int ax_GetEdgePointersFromUvcArray(int nUvc, _AX_UVCRV* const* apUvc, int bSkipDegenerate, int* pnEdge,
                                   _AX_EDGE*** papEdge, int32_t** paiDir) {
  using namespace ax_IsSliverFace_cpp;
  constexpr const char* kName = "ax_GetEdgePointersFromUvcArray";
  if (pnEdge == nullptr || papEdge == nullptr || paiDir == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pnEdge = 0;
  *papEdge = nullptr;
  *paiDir = nullptr;
  if (nUvc < 0) return Fail(kName, 2, "number of uvc is negative", __LINE__);
  if (nUvc == 0) return 0;
  if (apUvc == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  KutAutoPtr<_AX_EDGE*> apEdge;
  KutAutoPtr<int32_t> aiDir;
  if (ax_calloc(static_cast<std::size_t>(nUvc), sizeof(_AX_EDGE*), &apEdge.Ref()) != 0)
    return Fail(kName, 11, "ax_calloc", __LINE__);
  if (ax_calloc(static_cast<std::size_t>(nUvc), sizeof(int32_t), &aiDir.Ref()) != 0)
    return Fail(kName, 12, "ax_calloc", __LINE__);
  int n = 0;
  for (int i = 0; i < nUvc; ++i) {
    if (bSkipDegenerate != 0) {
      int32_t bDegen = 0;
      if (ax_CheckUvcDegen(apUvc[i], &bDegen) != 0) return Fail(kName, 21, "ax_CheckUvcDegen", __LINE__);
      if (bDegen != 0) continue;
    }
    if (ax_GetUvcEdge(apUvc[i], &apEdge[n]) != 0) return Fail(kName, 22, "ax_GetUvcEdge", __LINE__);
    if (ax_getdir(apUvc[i], &aiDir[n]) != 0) return Fail(kName, 23, "ax_getdir", __LINE__);
    ++n;
  }
  *pnEdge = n;
  *papEdge = apEdge.Release();
  *paiDir = aiDir.Release();
  return 0;
}

int ax_IsDegeneratedFace(int iMode, int bAllowTwoLoops, double dWidthTol, _AX_FACE* pzFace, int* pbDegen,
                         int* pbNoEdge, int* pnPiece, _AX_TEMP_EDGE_DATA** ppzSide1, _AX_TEMP_EDGE_DATA** ppzSide2,
                         int* pnRelated, _AX_EDGE*** papzRelated) {
  using namespace ax_IsSliverFace_cpp;
  constexpr const char* kName = "ax_IsDegeneratedFace";
  (void)dWidthTol;  // read only by the edge-based tests
  if (pbDegen == nullptr) return Fail(kName, 1, "NULL pointer", __LINE__);
  *pbDegen = 0;
  if (pnRelated != nullptr) *pnRelated = 0;
  if (papzRelated != nullptr) *papzRelated = nullptr;
  if (iMode > 0 && (pnPiece != nullptr || ppzSide1 != nullptr || ppzSide2 != nullptr || pnRelated != nullptr ||
                    papzRelated != nullptr))
    return Fail(kName, 2, "input error (Please set NULL)", __LINE__);
  if (ppzSide1 != nullptr) *ppzSide1 = nullptr;
  if (ppzSide2 != nullptr) *ppzSide2 = nullptr;
  double adTol[3] = {};
  if (ax_GetTol(adTol) != 0) return Fail(kName, 3, "ax_GetTol", __LINE__);
  int nLoop = 0;
  KutAutoPtr<void*> apLoop;
  if (ax_GetAllElement(pzFace, kFaceLoopList, &nLoop, &apLoop.Ref()) != 0)
    return Fail(kName, 11, "ax_GetAllElement", __LINE__);
  // The parameter-space test of faces on closed surfaces without seam edges,
  // and the two pre-tests of faces on closed surfaces, are not in this kernel
  // yet: every face of one (or two) loops goes to the edge-based test.
  if (nLoop != 1 && !(nLoop == 2 && bAllowTwoLoops != 0)) return 0;

  std::vector<LoopEdges> vecLoop(static_cast<std::size_t>(nLoop));
  for (int l = 0; l < nLoop; ++l) {
    LoopEdges& zLoop = vecLoop[static_cast<std::size_t>(l)];
    int nUvc = 0;
    int rc = 0;
    if (iMode == kParameterSpaceMode) {
      void** apAny = nullptr;
      rc = ax_GetAllUvcInLoop(apLoop[l], &nUvc, &apAny);
      zLoop.apUvc.Ref() = reinterpret_cast<_AX_UVCRV**>(apAny);
    } else {
      rc = ax_GetAllNonDegenUvcInLoop(static_cast<_AX_LOOP*>(apLoop[l]), &nUvc, &zLoop.apUvc.Ref());
    }
    if (rc != 0) return Fail(kName, 21, "ax_GetAllNonDegenUvcInLoop", __LINE__);
    if (ax_GetEdgePointersFromUvcArray(nUvc, zLoop.apUvc.Get(), iMode != kParameterSpaceMode ? 1 : 0, &zLoop.nEdge,
                                       &zLoop.apEdge.Ref(), &zLoop.aiDir.Ref()) != 0)
      return Fail(kName, 22, "ax_GetEdgePointersFromUvcArray", __LINE__);
  }
  if (st_DoCheckEdgeGeometry(pzFace, vecLoop, pbDegen, pbNoEdge, pnPiece) != 0)
    return Fail(kName, 23, "st_DoCheckEdgeGeometry", __LINE__);
  return 0;
}
