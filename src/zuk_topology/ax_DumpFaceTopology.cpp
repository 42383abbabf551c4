// Text dumps of the topology of a face or of the current body for debugging
// face division, and two thin entries that face division uses.
#include "zuk_topology/ax_DumpFaceTopology.h"

#include "zuk_topology/ax_CleanTouchingLoop.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "geometry_core/ac_CurveAccessor.h"
#include "geometry_core/ac_SurfaceAccessor.h"
#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nw_DebugDump.h"
#include "gr_geometry/ax_gtptvc.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_ElementNeighbour.h"
#include "zuk_access/ax_GetCurveData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetSurfaceData.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_GetVertexData.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CheckLoopIncludeUVPnt.h"

namespace ax_DumpFaceTopology_cpp {
constexpr const char* kSrc = "src/zuk_topology/ax_DumpFaceTopology";
/// The kernel's message buffer size: a line is shown before it would reach it.
constexpr std::size_t kLineSize = 512;
constexpr long kMissingId = -999;
constexpr int kEdgeUvcList = 1;
constexpr int kTSurFaceList = 2;
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;
constexpr int kBodyVertexList = 8;
constexpr int kBodyEdgeList = 9;
constexpr int kBodyTSurList = 10;
constexpr int kBodyLoopList = 11;
constexpr int kBodyFaceList = 12;
constexpr int kEdgesPerLoopLine = 10;
constexpr int32_t kCurveDumpLevel = 16;

bool Showing() { return ax_GetDebugLevel() > 2; }
void Show(const char* acText) {
  if (Showing()) ax_ShowMessageString(1, 3, acText);
}

long IdOf(const void* pElement) {
  int iId = 0;
  if (pElement == nullptr || ax_getidx(pElement, &iId) != 0) {
    erClear();
    return kMissingId;
  }
  return iId;
}

// The element layer numbers some record flags differently from the core.
int32_t CurveTypeToAx(int32_t t) {
  if (t == 0 || t == 2 || t == -1) return 1;
  if (t >= 3 && t <= 6) return t;
  return 2;
}
int32_t SurfaceTypeToAx(int32_t t) {
  switch (t) {
    case 1: case 8: return 2;
    case 2: return 4;
    case 3: return 5;
    case 4: return 3;
    case 5: return 6;
    case 6: return 7;
    case 7: return 8;
    default: return 1;
  }
}
int32_t RationalToAx(int32_t r) { return r == 0 ? 0 : 1; }
int32_t RotationToAx(int32_t r) { return r == 0 ? 1 : (r == 1 ? 2 : -1); }

/// The members of a list in a block the holder frees.
struct Members {
  int n = 0;
  void** ap = nullptr;
  Members(void* pOwner, int iListType) {
    if (pOwner == nullptr || ax_GetAllElement(pOwner, iListType, &n, &ap) != 0) {
      erClear();
      n = 0;
    }
  }
  ~Members() { ax_free(&ap); }
  Members(const Members&) = delete;
  Members& operator=(const Members&) = delete;
};

/// Appends to a line of at most kLineSize characters; a piece that would fill
/// it shows the line first and starts a new one.
struct LineBuilder {
  std::string str;
  void Append(const char* acPiece) {
    if (str.size() + std::strlen(acPiece) >= kLineSize) Flush();
    str += acPiece;
  }
  void Flush() {
    Show(str.c_str());
    str.clear();
  }
};
}  // namespace ax_DumpFaceTopology_cpp

int ax_dbgedg(int32_t iIndex, _AX_EDGE* pzEdge) {
  using namespace ax_DumpFaceTopology_cpp;
  if (!Showing()) return 0;
  char acText[kLineSize];
  _AX_CURVE* pzCurve = nullptr;
  NW_CURVE* pzRecord = nullptr;
  if (pzEdge == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
      ax_GetCurveGeometryPtr(pzCurve, &pzRecord) != 0 || pzRecord == nullptr) {
    erClear();
    std::snprintf(acText, sizeof acText, "Edge id=(%5ld), NULL pointer for geometry data\n", IdOf(pzEdge));
    Show(acText);
    return 0;
  }
  _AX_VERTEX* pzStart = nullptr;
  _AX_VERTEX* pzEnd = nullptr;
  if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0) pzStart = nullptr;
  if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0) pzEnd = nullptr;
  void* pFirstUvc = nullptr;
  if (ax_GetFirstElement(pzEdge, kEdgeUvcList, &pFirstUvc) != 0) pFirstUvc = nullptr;
  int32_t iDegen = -1;
  if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0) iDegen = -1;
  erClear();
  std::snprintf(acText, sizeof acText,
                "Edge(%3ld) id=(%4ld),s-e=(%3ld,%3ld),CurvP=(0x%p),FUV=(0x%p),tp=(%ld),dg=(%ld),op=(%ld),pl=(%ld),"
                "rt=(%ld)\n",
                static_cast<long>(iIndex), IdOf(pzEdge), IdOf(pzStart), IdOf(pzEnd), static_cast<void*>(pzRecord),
                pFirstUvc, static_cast<long>(CurveTypeToAx(pzRecord->type)), static_cast<long>(iDegen),
                static_cast<long>(pzRecord->clsflg), static_cast<long>(pzRecord->plnflg),
                static_cast<long>(RationalToAx(pzRecord->ratflg)));
  Show(acText);
  return 0;
}

int ax_dbgfac(int32_t iIndex, _AX_FACE* pzFace) {
  using namespace ax_DumpFaceTopology_cpp;
  if (!Showing()) return 0;
  _AX_LOOP* pzLoop = nullptr;
  _AX_TSUR* pzTSur = nullptr;
  if (pzFace == nullptr || ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0) pzLoop = nullptr;
  if (pzFace == nullptr || ax_GetFaceTSur(pzFace, &pzTSur) != 0) pzTSur = nullptr;
  erClear();
  char acText[kLineSize];
  std::snprintf(acText, sizeof acText, "Face(%3ld) id=(%4ld),Flop(%3ld),Surface(%3ld)\n", static_cast<long>(iIndex),
                IdOf(pzFace), IdOf(pzLoop), IdOf(pzTSur));
  Show(acText);
  return 0;
}

int ax_dbglop(int32_t iIndex, _AX_LOOP* pzLoop) {
  using namespace ax_DumpFaceTopology_cpp;
  _AX_FACE* pzFace = nullptr;
  if (pzLoop == nullptr || ax_GetLoopFace(pzLoop, &pzFace) != 0) pzFace = nullptr;
  erClear();
  Members zUvcs(pzLoop, kLoopUvcList);
  char acText[kLineSize];
  if (zUvcs.n == 0) {
    if (ax_GetDebugLevel() >= 1) {
      std::snprintf(acText, sizeof acText, "/ax_dbglop/ Warning! loop without UVCrv!! face(%ld)\n", IdOf(pzFace));
      ax_ShowMessageString(3, 1, acText);
    }
    return 0;
  }
  if (!Showing()) return 0;
  std::snprintf(acText, sizeof acText, "Loop(%3ld) id=(%4ld),fac(%4ld),Edge(", static_cast<long>(iIndex),
                IdOf(pzLoop), IdOf(pzFace));
  std::string strLine = acText;
  for (int i = 0; i < zUvcs.n; ++i) {
    _AX_EDGE* pzEdge = nullptr;
    if (ax_GetUvcEdge(static_cast<_AX_UVCRV*>(zUvcs.ap[i]), &pzEdge) != 0) pzEdge = nullptr;
    std::snprintf(acText, sizeof acText, "%5ld", IdOf(pzEdge));
    strLine += acText;
    if ((i + 1) % kEdgesPerLoopLine != 0) continue;
    strLine += ")\n";
    Show(strLine.c_str());
    strLine.clear();
    if (i + 1 < zUvcs.n) strLine = std::string(34, ' ') + "(";
  }
  erClear();
  if (!strLine.empty()) {
    strLine += ")\n";
    Show(strLine.c_str());
  }
  return 0;
}

int ax_dbgsrf(int32_t iIndex, _AX_TSUR* pzTSur) {
  using namespace ax_DumpFaceTopology_cpp;
  if (!Showing()) return 0;
  _AX_SURFACE* pzSurface = nullptr;
  NF_SURFACE* pzRecord = nullptr;
  if (pzTSur == nullptr || ax_GetTSurSurface(pzTSur, &pzSurface) != 0 || pzSurface == nullptr ||
      ax_GetSurfGeometryPtr(pzSurface, &pzRecord) != 0)
    pzRecord = nullptr;
  int32_t aiValue[8];
  for (int32_t& v : aiValue) v = static_cast<int32_t>(kMissingId);
  if (pzRecord != nullptr) {
    int32_t t = -1;
    ac_GetNbfType(pzRecord, &t);
    aiValue[0] = SurfaceTypeToAx(t);
    for (int32_t d = 0; d < 2; ++d) {
      ac_GetNbfOpnCls(pzRecord, d, &aiValue[1 + d]);
      ac_GetNbfPoleFlag(pzRecord, d, &aiValue[3 + d]);
      int32_t r = -1;
      ac_GetNbfRational(pzRecord, d, &r);
      aiValue[5 + d] = RationalToAx(r);
    }
    int32_t r = -1;
    ac_GetNbfRotationParam(pzRecord, &r);
    aiValue[7] = RotationToAx(r);
  }
  erClear();
  char acText[kLineSize];
  std::snprintf(acText, sizeof acText,
                "Surface(%3ld) id=(%4ld) Gsur(0x%p) TP(%d),CL(%d,%d),DG(%d,%d),RA(%d,%d),RD(%d),child-face(",
                static_cast<long>(iIndex), IdOf(pzTSur), static_cast<void*>(pzSurface), aiValue[0], aiValue[1],
                aiValue[2], aiValue[3], aiValue[4], aiValue[5], aiValue[6], aiValue[7]);
  LineBuilder zLine;
  zLine.Append(acText);
  Members zFaces(pzTSur, kTSurFaceList);
  for (int i = 0; i < zFaces.n; ++i) {
    std::snprintf(acText, sizeof acText, i == 0 ? "%ld" : ", %ld", IdOf(zFaces.ap[i]));
    zLine.Append(acText);
  }
  zLine.Append(")");
  zLine.Flush();
  return 0;
}

int ax_dbguvc(_AX_UVCRV* pzUvc) {
  using namespace ax_DumpFaceTopology_cpp;
  if (!Showing() || pzUvc == nullptr) return 0;
  _AX_TSUR* pzTSur = nullptr;
  _AX_LOOP* pzLoop = nullptr;
  _AX_UVGEOM* pzUvg = nullptr;
  int iDirection = 0, iBnd = 0, iStatus = 0;
  if (ax_GetUvcTSur(pzUvc, &pzTSur) != 0) pzTSur = nullptr;
  if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0) pzLoop = nullptr;
  if (ax_GetUvcGeom(pzUvc, &pzUvg) != 0) pzUvg = nullptr;
  ax_GetUvcDirectionFlag(pzUvc, &iDirection);
  ax_GetUvcBndFlag(pzUvc, &iBnd);
  ax_GetUvcGeomStatus(pzUvc, &iStatus);
  int32_t iGeomStatus = 0;
  NW_CURVE* pzUv = nullptr;
  if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iGeomStatus, &pzUv) != 0) pzUv = nullptr;
  double adParam[2] = {-1.0, -1.0};
  double aadPoint[2][3] = {};
  double adTol[3] = {};
  if (pzUv != nullptr && ax_GetTol(adTol) == 0) {
    double adRange[2] = {};
    if (ac_GetNbcParamRange(pzUv, &adRange[0], &adRange[1]) == 0) {
      for (int k = 0; k < 2; ++k) {
        if (ax_gtptvc(adTol, 0, adRange[k], pzUv, aadPoint[k], nullptr, nullptr) == 0)
          adParam[k] = adRange[k];
        else
          aadPoint[k][0] = aadPoint[k][1] = 0.0;
      }
    }
  }
  erClear();
  char acText[kLineSize];
  std::snprintf(acText, sizeof acText,
                "  UV(0x%p)onSur(%3ld),dir=(%2d),Bnd=(%d),Loop=(%3ld),st=(%d),UVCrv(0x%p) nbcp(0x%p),(%lf,%lf)->"
                "(%lf,%lf),se_val(%lf,%lf)\n",
                static_cast<void*>(pzUvc), IdOf(pzTSur), iDirection, iBnd, IdOf(pzLoop), iStatus,
                static_cast<void*>(pzUvg), static_cast<void*>(pzUv), aadPoint[0][0], aadPoint[0][1], aadPoint[1][0],
                aadPoint[1][1], adParam[0], adParam[1]);
  Show(acText);
  return 0;
}

int ax_DumpFaceTopology(_AX_FACE* pzFace) {
  using namespace ax_DumpFaceTopology_cpp;
  if (!Showing()) return 0;
  if (pzFace == nullptr) {
    Show("Face Pointer is Invalid !!\n");
    return 0;
  }
  ax_dbgfac(0, pzFace);
  _AX_TSUR* pzTSur = nullptr;
  if (ax_GetFaceTSur(pzFace, &pzTSur) != 0) pzTSur = nullptr;
  erClear();
  if (pzTSur == nullptr)
    Show("  Surface Pointer is Invalid !!\n");
  else
    ax_dbgsrf(0, pzTSur);
  Members zLoops(pzFace, kFaceLoopList);
  if (zLoops.n == 0) Show("  Loop Pointer is Invalid !!\n");
  for (int j = 0; j < zLoops.n; ++j) {
    _AX_LOOP* const pzLoop = static_cast<_AX_LOOP*>(zLoops.ap[j]);
    ax_dbglop(j, pzLoop);
    Members zUvcs(pzLoop, kLoopUvcList);
    if (zUvcs.n == 0) Show("  UVCrvp Pointer is Invalid !!\n");
    for (int i = 0; i < zUvcs.n; ++i) {
      _AX_UVCRV* const pzUvc = static_cast<_AX_UVCRV*>(zUvcs.ap[i]);
      _AX_EDGE* pzEdge = nullptr;
      if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) pzEdge = nullptr;
      erClear();
      ax_dbgedg(i + 1, pzEdge);
      ax_dbguvc(pzUvc);
    }
  }
  return 0;
}

int ax_dbgbdy() {
  using namespace ax_DumpFaceTopology_cpp;
  void* pBody = nullptr;
  if (ax_GetCurrentBody(&pBody) != 0 || pBody == nullptr) {
    erClear();
    return 0;
  }
  if (!Showing()) return 0;
  char acText[kLineSize];
  {
    Members zVertices(pBody, kBodyVertexList);
    for (int i = 0; i < zVertices.n; ++i) {
      double adPoint[3] = {};
      ax_GetVertexGeometry(static_cast<_AX_VERTEX*>(zVertices.ap[i]), adPoint);
      std::snprintf(acText, sizeof acText, "Vertex(%3ld) id=(%4ld),cod=(%15.8f,%15.8f,%15.8f)\n", static_cast<long>(i),
                    IdOf(zVertices.ap[i]), adPoint[0], adPoint[1], adPoint[2]);
      Show(acText);
    }
  }
  {
    Members zEdges(pBody, kBodyEdgeList);
    for (int i = 0; i < zEdges.n; ++i) {
      _AX_EDGE* const pzEdge = static_cast<_AX_EDGE*>(zEdges.ap[i]);
      ax_dbgedg(i, pzEdge);
      if (ax_GetDebugLevel() == kCurveDumpLevel) {
        _AX_CURVE* pzCurve = nullptr;
        NW_CURVE* pzRecord = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr &&
            ax_GetCurveGeometryPtr(pzCurve, &pzRecord) == 0 && pzRecord != nullptr)
          nwDbgNbs(nullptr, pzRecord);
      }
      Members zUvcs(pzEdge, kEdgeUvcList);
      for (int k = 0; k < zUvcs.n; ++k) ax_dbguvc(static_cast<_AX_UVCRV*>(zUvcs.ap[k]));
    }
  }
  {
    Members zLoops(pBody, kBodyLoopList);
    for (int i = 0; i < zLoops.n; ++i) ax_dbglop(i, static_cast<_AX_LOOP*>(zLoops.ap[i]));
  }
  {
    Members zTSurs(pBody, kBodyTSurList);
    for (int i = 0; i < zTSurs.n; ++i) ax_dbgsrf(i, static_cast<_AX_TSUR*>(zTSurs.ap[i]));
  }
  Members zFaces(pBody, kBodyFaceList);
  for (int i = 0; i < zFaces.n; ++i) ax_dbgfac(i, static_cast<_AX_FACE*>(zFaces.ap[i]));
  erClear();
  return 0;
}

int ax_CheckLoopIncludeUVPnt(const double adUv[2], _AX_LOOP* pzLoop, int32_t* piResult) {
  return ax_CheckLoopIncludeUVPnt2(adUv, pzLoop, piResult, nullptr, nullptr);
}

int ax_CleanAllTouchingLoopsInFace(_AX_FACE* pzFace) {
  return ax_CleanAllTouchingLoopsInFace2(0, pzFace, nullptr, nullptr);
}
