// Creation of the UV curves of whole faces: a sequential preparation per loop,
// the calculation per loop (on several threads when there are several faces)
// and a sequential result step that writes the curves back and repairs them.
#include "zuk_uv/ax_stfcpu.h"

#include <cstdio>
#include <map>
#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_DoForAll.h"
#include "zuk_access/ax_GetAllEdgeInBody.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_access/ax_GetFaceData.h"
#include "zuk_access/ax_GetFaceTopology.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/ax_GetTolByIndex.h"
#include "zuk_access/ax_GetUVCrvData.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_access/ax_ListNavigation.h"
#include "zuk_access/ax_ModelProperty.h"
#include "zuk_access/ax_SetUVCrvData.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_element/ax_AttachUvcGeometry.h"
#include "zuk_element/ax_CheckUvcDegen.h"
#include "zuk_element/ax_DeleteBrepElement.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_geometry/ax_clcvln.h"
#include "zuk_list/ax_DoForAllSequential_template.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_list/ax_ReportProgress.h"
#include "zuk_list/ax_getidx.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"
#include "zuk_uv/ax_CalculateUVOfDegEdge.h"
#include "zuk_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "zuk_uv/ax_CreateDgnCrvOnSurface.h"
#include "zuk_uv/ax_CreateSeamIndexTable.h"
#include "zuk_uv/ax_MaintainUVOfSeam.h"
#include "zuk_uv/ax_SaveVtxSrfGapByUv.h"
#include "zuk_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "zuk_uv/ax_UvcJunction.h"

namespace ax_stfcpu_cpp {
constexpr const char* kSrc = "src/zuk_uv/ax_stfcpu";
constexpr const char* kPolicyCtor = "UvCurveGeneratorForLoop::UvCurveGeneratorForLoop";
constexpr const char* kPrepare = "UvCurveGeneratorForLoop::Prepare";
constexpr const char* kUpdate = "UvCurveGeneratorForLoop::UpdateResult";
constexpr const char* kDriver = "st_CreateUVCurvesOnFaces";
constexpr int kLoopUvcList = 3;
constexpr int kFaceLoopList = 4;

[[noreturn]] void Throw(const char* acCallee, int iLine) { throw kfc::KxuRuntimeErrorWithMsg(acCallee, kSrc, iLine); }

/// The elements of one list of an owner, in list order.
template <class T>
std::vector<T*> AllOf(void* pOwner, int iListType, const char* acCallee, int iLine) {
  int n = 0;
  void** apElement = nullptr;
  if (ax_GetAllElement(pOwner, iListType, &n, &apElement) != 0) Throw(acCallee, iLine);
  std::vector<T*> vec;
  for (int i = 0; i < n; ++i) vec.push_back(static_cast<T*>(apElement[i]));
  ax_free(&apElement);
  return vec;
}

/// Length of the curve of the UV curve's edge. Status: 1, 2, 3 for the edge,
/// its curve and the length.
int GetUvcLength(_AX_UVCRV* pzUvc, double* pdLength) {
  constexpr const char* kName = "st_GetUvcLength";
  _AX_EDGE* pzEdge = nullptr;
  if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0) return ax_ReportCalleeError(kName, 1, "ax_GetUvcEdge", kSrc, __LINE__), 1;
  _AX_CURVE* pzCurve = nullptr;
  if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
    return ax_ReportCalleeError(kName, 2, "ax_GetEdgeCurve", kSrc, __LINE__), 2;
  if (ax_clcvln(pzCurve, pdLength) != 0) return ax_ReportCalleeError(kName, 3, "ax_clcvln", kSrc, __LINE__), 3;
  return 0;
}

}  // namespace ax_stfcpu_cpp

UvCurveGeneratorForLoop::UvCurveGeneratorForLoop(const double adTol[3], int bRetry, int bSurfaceReadOnly, int nLoop) {
  using namespace ax_stfcpu_cpp;
  try {
    const _AX_MODEL* const pzModel = ax_GetModel();
    gr_InitContextFromEnv(&m_zCtx, pzModel);
    m_zConfig.pzCtx = &m_zCtx;
    for (int k = 0; k < 3; ++k) m_zConfig.adTol[k] = adTol[k];
    if (ax_GetTolByIndex(0, &m_zConfig.dTolCoinc) != 0) Throw("ax_GetTolByIndex", __LINE__);
    if (ax_GetTolByIndex(3, &m_zConfig.dTolAngle) != 0) Throw("ax_GetTolByIndex", __LINE__);
    if (ax_GetTolByIndex(11, &m_zConfig.dTol11) != 0) Throw("ax_GetTolByIndex", __LINE__);
    double dCoincOrg = 0.0;
    if (ax_GetModelTolCoincOrg(pzModel, &dCoincOrg) != 0) Throw("ax_GetModelTolCoincOrg", __LINE__);
    m_zConfig.dTolCoincOrg = adTol[1] > dCoincOrg ? m_zConfig.dTolCoinc : dCoincOrg;
    if (ax_GetModelUVTolerance(pzModel, 0, &m_zConfig.dTolUv) != 0) Throw("ax_GetModelUVTolerance", __LINE__);
    const double dFactor = ax_GetTolFactor4CalculatingUvGeometry(pzModel);
    m_zConfig.dTolFactor = dFactor > 0.0 ? dFactor : -1.0;
    m_zConfig.bSeamOption = static_cast<uint8_t>(bSurfaceReadOnly != 0);
    m_zConfig.bRetry = static_cast<uint8_t>(bRetry != 0);
    m_nLoop = nLoop;
    m_abChanged.assign(static_cast<size_t>(nLoop > 0 ? nLoop : 0), 0);
    m_abDone.assign(static_cast<size_t>(nLoop > 0 ? nLoop : 0), 0);
  }
  KXU_CATCH_RETHROW(kPolicyCtor, kSrc)
}

bool UvCurveGeneratorForLoop::IsChanged(int i) const {
  if (i < 0 || i >= m_nLoop) throw kfc::KxuRuntimeError("i < m_nLoop", ax_stfcpu_cpp::kSrc, __LINE__);
  return m_abChanged[i] != 0;
}

bool UvCurveGeneratorForLoop::IsDone(int i) const {
  if (i < 0 || i >= m_nLoop) throw kfc::KxuRuntimeError("i < m_nLoop", ax_stfcpu_cpp::kSrc, __LINE__);
  return m_abDone[i] != 0;
}

int UvCurveGeneratorForLoop::Prepare(const UvcLoopEntry& zEntry, GrgCalcUvcInLoopCommand* pzCommand) {
  using namespace ax_stfcpu_cpp;
  try {
    if (pzCommand == nullptr) throw kfc::KxuRuntimeError("pzCommand != 0", kSrc, __LINE__);
    pzCommand->m_pzConfig = &m_zConfig;
    pzCommand->m_dTol = zEntry.dTol;
    const std::vector<_AX_UVCRV*> vecUvc = AllOf<_AX_UVCRV>(zEntry.pzLoop, kLoopUvcList, "ax_GetLoopAllUVc", __LINE__);
    _AX_FACE* pzFace = nullptr;
    if (ax_GetLoopFace(zEntry.pzLoop, &pzFace) != 0) Throw("ax_GetLoopFace", __LINE__);
    int iFaceId = -1;
    if (ax_getidx(pzFace, &iFaceId) != 0) Throw("ax_getidx", __LINE__);
    pzCommand->m_lFaceId = iFaceId;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzCommand->m_pzSurf) != 0) Throw("ax_GetFaceSurfGeometryPtr", __LINE__);
    if (ax_GetDebugLevel() > 5) {
      char acText[96];
      std::snprintf(acText, sizeof acText, "     Calc UV for an Loop In Face(%ld)", static_cast<long>(iFaceId));
      ax_ShowMessageString(0, 6, acText);
    }
    int nSeam = 0;
    int* aiSeam = nullptr;
    if (ax_CreateSeamIndexTable3(zEntry.pzLoop, 0, m_zConfig.bSeamOption, &nSeam, &aiSeam) == 0 && nSeam > 0) {
      pzCommand->m_plSeam.assign(aiSeam, aiSeam + nSeam);
      pzCommand->m_lNumSeam = nSeam;
    }
    ax_free(&aiSeam);
    pzCommand->AllocEdgeInfo(static_cast<int32_t>(vecUvc.size()));
    double adLocalTol[3] = {m_zConfig.adTol[0], m_zConfig.adTol[1], m_zConfig.adTol[2]};
    if (m_zConfig.dTolFactor > 0.0) {
      adLocalTol[0] *= m_zConfig.dTolFactor;
      adLocalTol[2] *= m_zConfig.dTolFactor;
    }

    for (size_t i = 0; i < vecUvc.size(); ++i) {
      _AX_UVCRV* const pzUvc = vecUvc[i];
      KgrUvcEdgeInfo& zInfo = pzCommand->m_pzEdgeInfo[i];
      NW_CURVE* pzCrv3D = nullptr;
      if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCrv3D) != 0) Throw("ax_GetUvc3DCurveGeometryPtr", __LINE__);
      if (pzCrv3D != nullptr && nwCpyNbs(pzCrv3D, &zInfo.pzCrv3D) != 0) Throw("nwCpyNbs", __LINE__);
      int32_t iDir = 0;
      const int iDirStatus = ax_getdir(pzUvc, &iDir);
      if (iDirStatus > 0) Throw("ax_getdir", __LINE__);
      zInfo.lSense = iDir;
      int iBnd = -1;
      if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0) Throw("ax_GetUvcBndFlag", __LINE__);
      zInfo.lBndFlag = iBnd;
      int32_t iStatus = 0;
      NW_CURVE* pzUvc2D = nullptr;
      if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUvc2D) != 0) Throw("ax_GetUvc2DCurveGeometryPtr", __LINE__);
      zInfo.pzUvc2D = pzUvc2D;
      zInfo.bUvcValid = (iStatus == 1 && pzUvc2D != nullptr) ? 1 : 0;
      if (GetUvcLength(pzUvc, &zInfo.dUvcLength) != 0) Throw("st_GetUvcLength", __LINE__);
      _AX_EDGE* pzEdge = nullptr;
      int iEdgeId = -1;
      if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || ax_getidx(pzEdge, &iEdgeId) != 0) Throw("ax_getidx", __LINE__);
      zInfo.lEdgeId = iEdgeId;
      int32_t bDegen = 0;
      if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0) Throw("ax_CheckUvcDegen", __LINE__);
      if (bDegen != 0) {
        zInfo.bDegenerate = 1;
        continue;
      }
      int bMust = 1;
      if (st_UvcMustBeCalculated(m_zConfig.adTol, pzUvc, &bMust) != 0) Throw("st_UvcMustBeCalculated", __LINE__);
      zInfo.bMustCalculate = static_cast<uint8_t>(bMust != 0);
      if (bMust == 0) continue;
      int bSeam = 0;
      ax_CheckSeamID(iEdgeId, pzCommand->m_lNumSeam, pzCommand->m_plSeam.data(), &bSeam);
      zInfo.bOnSeam = static_cast<uint8_t>(bSeam != 0);
      if (zInfo.lBndFlag == -1) {
        if (const int rc = ax_SetBoundaryFlagToUVCrv2(adLocalTol, -1.0, m_zConfig.bSeamOption, pzUvc); rc != 0)
          ax_ReportCalleeError(kPrepare, rc, "ax_SetBoundaryFlagToUVCrv2", kSrc, __LINE__);
        if (ax_GetUvcBndFlag(pzUvc, &iBnd) != 0) Throw("ax_GetUvcBndFlag", __LINE__);
        zInfo.lBndFlag = iBnd;
        // A side flag may have given the curve a new 2D curve: the one read
        // above may be gone.
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pzUvc2D) != 0) Throw("ax_GetUvc2DCurveGeometryPtr", __LINE__);
        zInfo.pzUvc2D = pzUvc2D;
        zInfo.bUvcValid = (iStatus == 1 && pzUvc2D != nullptr) ? 1 : 0;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kPrepare, kSrc)
}

int UvCurveGeneratorForLoop::UpdateResult(const UvcLoopEntry& zEntry, GrgCalcUvcInLoopCommand* pzCommand) {
  using namespace ax_stfcpu_cpp;
  try {
    if (pzCommand == nullptr) throw kfc::KxuRuntimeError("pzCommand != 0", kSrc, __LINE__);
    if (pzCommand->m_pzSurf == nullptr) return 0;
    const std::vector<_AX_UVCRV*> vecUvc = AllOf<_AX_UVCRV>(zEntry.pzLoop, kLoopUvcList, "ax_GetLoopAllUVc", __LINE__);
    if (static_cast<int32_t>(vecUvc.size()) != pzCommand->m_lNumEdge)
      throw kfc::KxuRuntimeError("lNumUvc == pzCommand->m_lNumEdge", kSrc, __LINE__);
    bool bChanged = false;
    for (size_t i = 0; i < vecUvc.size(); ++i) {
      const KgrUvcEdgeInfo& zInfo = pzCommand->m_pzEdgeInfo[i];
      NW_CURVE*& pzResult = pzCommand->m_ppzUvc[i];
      if (pzResult != nullptr) {
        if (ax_AttachUvcGeometry(vecUvc[i], pzResult, 1) != 0) Throw("ax_AttachUvcGeometry", __LINE__);
        bChanged = true;
        nwFreNbs(&pzResult);
      } else if (zInfo.bUvcValid == 1) {
        if (ax_SetUvcGeomStatus(vecUvc[i], 1) != 0) Throw("ax_SetUvcGeomStatus", __LINE__);
      }
      if (ax_SetUvcBndFlag(vecUvc[i], zInfo.lBndFlag) != 0) Throw("ax_SetUvcBndFlag", __LINE__);
    }
    if (pzCommand->m_lNumFailed > 0) {
      st_RemoveSeamUvcGeometry(zEntry.pzLoop);
      ax_ReportError(kUpdate, pzCommand->m_lNumFailed, "failed to create uv for some uv curves", kSrc, __LINE__);
      return pzCommand->m_lNumFailed;
    }
    auto RecoverStep = [&]() {
      int bRecovered = 0;
      const int iRecover = st_RecoverFailure(m_zConfig.adTol, zEntry.pzLoop, &bRecovered);
      if (iRecover != 0) ax_ReportCalleeError(kUpdate, iRecover, "st_RecoverFailure", kSrc, __LINE__);
      bChanged = bChanged || bRecovered != 0;
    };
    RecoverStep();
    // A degenerate step that creates nothing must not clear what the results
    // above already changed.
    auto DegenerateStep = [&](int32_t bNeighboursNeedGeometry) {
      int bCreated = 0;
      const int iDeg = ax_CalculateUVOfDegEdge2(zEntry.pzLoop, bNeighboursNeedGeometry, &bCreated);
      bChanged = bChanged || bCreated != 0;
      return iDeg;
    };
    if (pzCommand->m_lNumSkipped > 0) {
      const int iDeg = DegenerateStep(1);
      if (iDeg != 0) {
        st_RemoveSeamUvcGeometry(zEntry.pzLoop);
        ax_ReportCalleeError(kUpdate, iDeg, "ax_CalculateUVOfDegEdge2", kSrc, __LINE__);
        return iDeg;
      }
    }
    if (pzCommand->m_lNumChanged > 0) {
      const int iSeam = ax_MaintainUVOfSeam(zEntry.pzLoop, 1);
      if (iSeam != 0) {
        st_RemoveSeamUvcGeometry(zEntry.pzLoop);
        ax_ReportCalleeError(kUpdate, iSeam, "ax_MaintainUVOfSeam", kSrc, __LINE__);
        return iSeam;
      }
      RecoverStep();
    }
    if (pzCommand->m_lNumSkipped > 0) {
      const int iDeg = DegenerateStep(0);
      if (iDeg != 0) {
        ax_ReportCalleeError(kUpdate, iDeg, "ax_CalculateUVOfDegEdge2", kSrc, __LINE__);
        return iDeg;
      }
    }
    // Recalculating gapped runs of UV curves from the end of the curve before
    // them (st_RecalcUvcToFillGap) needs the parameter-curve maker to start at
    // a given UV point (the per-thread reference point and surface); the
    // maker's settings here offer no such start, so the step is not in this
    // kernel yet and a gapped run is left to the closing of UV geometry.
    if (ax_GetModelFlagToSkipSavingVSGap(ax_GetModel()) == 0) {
      const int iGap = ax_SaveVtxSrfGapByUv(zEntry.pzLoop);
      if (iGap != 0) {
        ax_ReportCalleeError(kUpdate, iGap, "ax_SaveVtxSrfGapByUv", kSrc, __LINE__);
        return iGap;
      }
    }
    if (zEntry.iIndex >= 0 && zEntry.iIndex < m_nLoop) {
      m_abChanged[zEntry.iIndex] = bChanged ? 1 : 0;
      m_abDone[zEntry.iIndex] = 1;
    }
    return 0;
  }
  KXU_CATCH_STATUS(kUpdate, kSrc)
}

void UvCurveGeneratorForLoop::MakeGroups(const GrgCalcUvcInLoopCommand* azCommand, const int32_t* aiStatus, int n,
                                         void*, AxParallelGroups* pvecGroup) const {
  std::map<const NF_SURFACE*, std::size_t> mapGroupOfSurface;
  for (int i = 0; i < n; ++i) {
    const NF_SURFACE* const pzSurf = azCommand[i].m_pzSurf;
    if (pzSurf == nullptr || aiStatus[i] != 0) continue;
    // Groups in the order of their first loop, so that a run does not depend on
    // where the surfaces happen to lie in memory.
    const auto [it, bNew] = mapGroupOfSurface.emplace(pzSurf, pvecGroup->size());
    if (bNew) pvecGroup->emplace_back();
    (*pvecGroup)[it->second].push_back(i);
  }
}

int st_UvcMustBeCalculated(const double adTol[3], _AX_UVCRV* pzUvc, int* pbMust) {
  using namespace ax_stfcpu_cpp;
  constexpr const char* kName = "st_UvcMustBeCalculated";
  *pbMust = 1;
  _AX_EDGE* pzEdge = nullptr;
  int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge);
  if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_GetUvcEdge", kSrc, __LINE__), iStatus;
  _AX_CURVE* pzCurve = nullptr;
  iStatus = ax_GetEdgeCurve(pzEdge, &pzCurve);
  if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_GetEdgeCurve", kSrc, __LINE__), iStatus;
  double dLength = 0.0;
  iStatus = ax_clcvln(pzCurve, &dLength);
  if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_clcvln", kSrc, __LINE__), iStatus;
  if (dLength < adTol[0]) {
    *pbMust = 0;
    return 0;
  }
  int iGeomStatus = 0;
  iStatus = ax_GetUvcGeomStatus(pzUvc, &iGeomStatus);
  if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_GetUvcGeomStatus", kSrc, __LINE__), iStatus;
  _AX_UVGEOM* pzUvg = nullptr;
  iStatus = ax_GetUvcGeom(pzUvc, &pzUvg);
  if (iStatus != 0) return ax_ReportCalleeError(kName, iStatus, "ax_GetUvcGeom", kSrc, __LINE__), iStatus;
  if (iGeomStatus == 1 && pzUvg != nullptr) *pbMust = 0;
  return 0;
}

int st_RemoveSeamUvcGeometry(_AX_LOOP* pzLoop) {
  using namespace ax_stfcpu_cpp;
  constexpr const char* kName = "st_RemoveSeamUvcGeometry";
  try {
    for (_AX_UVCRV* pzUvc : AllOf<_AX_UVCRV>(pzLoop, kLoopUvcList, "ax_GetAllUvcInLoop", __LINE__)) {
      int iFlag = -1;
      if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0) Throw("ax_GetUvcBndFlag", __LINE__);
      if (iFlag != 5 && iFlag != 6) continue;
      if (ax_SetUvcBndFlag(pzUvc, -1) != 0) Throw("ax_SetUvcBndFlag", __LINE__);
      if (ax_RemoveUvc2DGeometry(pzUvc) != 0) Throw("ax_RemoveUvc2DGeometry", __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_CreateUVCurvesOnFaces(const double adTol[3], int bRetry, int bSurfaceReadOnly, int bKeepCurrentUv,
                             int iErrorMode, int nFace, _AX_FACE* const apzFace[], const double adFaceTol[],
                             int abDone[]) {
  using namespace ax_stfcpu_cpp;
  try {
    std::vector<UvcLoopEntry> vecEntry;
    std::vector<int> vecFirst(static_cast<size_t>(nFace > 0 ? nFace : 0), 0);
    std::vector<int> vecCount(vecFirst.size(), 0);
    for (int i = 0; i < nFace; ++i) {
      vecFirst[i] = static_cast<int>(vecEntry.size());
      const std::vector<_AX_LOOP*> vecLoop = AllOf<_AX_LOOP>(apzFace[i], kFaceLoopList, "ax_GetFaceAllLoop", __LINE__);
      if (bKeepCurrentUv != 0) {
        int32_t bSet = 0;
        const int iCheck = ax_CheckPreciseUVCurveIsSet(apzFace[i], &bSet);
        if (iCheck != 0) {
          ax_ReportCalleeError(kDriver, iCheck, "ax_CheckPreciseUVCurveIsSet", kSrc, __LINE__);
          continue;
        }
        if (bSet != 0) continue;
      }
      _AX_TSUR* pzTSur = nullptr;
      if (ax_GetFaceTSur(apzFace[i], &pzTSur) != 0) Throw("ax_GetFaceTSur", __LINE__);
      const int iDgn = ax_CreateDgnCrvOnSurface2(adTol, bSurfaceReadOnly == 0 ? 1 : 0, pzTSur);
      if (iDgn < 0) continue;
      if (iDgn > 0) {
        ax_ReportCalleeError(kDriver, iDgn, "ax_CreateDgnCrvOnSurface2", kSrc, __LINE__);
        continue;
      }
      for (_AX_LOOP* pzLoop : vecLoop)
        vecEntry.push_back(UvcLoopEntry{pzLoop, adFaceTol[i], static_cast<int>(vecEntry.size())});
      vecCount[i] = static_cast<int>(vecLoop.size());
    }
    if (vecEntry.empty()) {
      if (abDone != nullptr)
        for (int j = 0; j < nFace; ++j) abDone[j] = 1;
      return 0;
    }

    UvCurveGeneratorForLoop zPolicy(adTol, bRetry, bSurfaceReadOnly, static_cast<int>(vecEntry.size()));
    int iStatus = 0;
    if (nFace < 2) {
      iStatus = ax_DoForAllSequential(static_cast<int>(vecEntry.size()), vecEntry.data(), zPolicy, iErrorMode);
      if (iStatus != 0) {
        ax_ReportCalleeError(kDriver, iStatus, "ax_DoForAllSequentialWithoutPB", kSrc, __LINE__);
        return iStatus;
      }
    } else {
      iStatus = ax_DoForAllParallel2(static_cast<int>(vecEntry.size()), vecEntry.data(), zPolicy, nullptr,
                                     iErrorMode, 0, 100);
      if (iStatus != 0) {
        ax_ReportCalleeError(kDriver, iStatus, "ax_DoForAllParallel2", kSrc, __LINE__);
        return iStatus;
      }
    }
    if (abDone != nullptr) {
      for (int j = 0; j < nFace; ++j) {
        bool bDone = true;
        for (int k = 0; k < vecCount[j]; ++k) bDone = bDone && zPolicy.IsDone(vecFirst[j] + k);
        abDone[j] = bDone ? 1 : 0;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kDriver, kSrc)
}

int ax_CreateUVCurveOnFace(const double adTol[3], double dTol, _AX_FACE* pzFace) {
  _AX_FACE* const apzFace[1] = {pzFace};
  const double adFaceTol[1] = {dTol};
  return st_CreateUVCurvesOnFaces(adTol, 1, 0, ax_GetModelFlagToKeepCurrentUv(ax_GetModel()), 1, 1, apzFace,
                                  adFaceTol, nullptr);
}

int ax_stfcpu(_AX_FACE* pzFace) {
  using namespace ax_stfcpu_cpp;
  constexpr const char* kName = "ax_stfcpu";
  double adTol[3] = {0.0, 0.0, 0.0};
  int iStatus = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
  if (iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return iStatus;
  }
  iStatus = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace);
  if (iStatus != 0) ax_ReportCalleeError(kName, iStatus, "ax_CreateUVCurveOnFace", kSrc, __LINE__);
  return iStatus;
}

int ax_CreateUVCurveOnFaces(const double adTol[3], int bRetry, int bSurfaceReadOnly, int bKeepCurrentUv, int nFace,
                            _AX_FACE* const apzFace[], const double adFaceTol[], int abDone[]) {
  return st_CreateUVCurvesOnFaces(adTol, bRetry, bSurfaceReadOnly, bKeepCurrentUv, 0, nFace, apzFace, adFaceTol,
                                  abDone);
}

int ax_CreateUVCurveInBody(void* pzBody, int bKeepCurrentUv) {
  using namespace ax_stfcpu_cpp;
  constexpr const char* kName = "ax_CreateUVCurveInBody";
  try {
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0) Throw("ax_GetModelCalcTolerances", __LINE__);
    int nFace = 0;
    void** apFace = nullptr;
    if (ax_GetAllFaceInBody(pzBody, &nFace, &apFace) != 0) Throw("ax_GetAllFaceInBody", __LINE__);
    std::vector<_AX_FACE*> vecFace;
    for (int i = 0; i < nFace; ++i) vecFace.push_back(static_cast<_AX_FACE*>(apFace[i]));
    ax_free(&apFace);
    const std::vector<double> vecTol(vecFace.size(), adTol[2]);
    return ax_CreateUVCurveOnFaces(adTol, 1, 0, bKeepCurrentUv, nFace, vecFace.data(), vecTol.data(), nullptr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_CreateUVCurveOnFaceRetry(_AX_FACE* pzFace, int iMaxTries, int iFactor) {
  using namespace ax_stfcpu_cpp;
  constexpr const char* kName = "ax_CreateUVCurveOnFaceRetry";
  double adTol[3] = {0.0, 0.0, 0.0};
  if (ax_GetTol(adTol) != 0) {
    ax_ReportCalleeError(kName, 1, "ax_GetTol", kSrc, __LINE__);
    return 1;
  }
  for (int iTry = 0; iTry < iMaxTries; ++iTry) {
    const int iStatus = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace);
    if (iStatus == 0) return 0;
    ax_ReportCalleeError(kName, iStatus, "ax_CreateUVCurveOnFace", kSrc, __LINE__);
    adTol[2] *= iFactor;
  }
  return 11;
}
