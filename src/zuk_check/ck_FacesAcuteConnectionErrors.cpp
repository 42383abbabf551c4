// The check-error attribute of the FacesAcuteConnection category.
#include "zuk_check/ck_FacesAcuteConnectionErrors.h"

#include "gr_geometry/ax_gtptvc.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_access/ax_GetEdgeTopology.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_element/ax_GetIdentification.h"
#include "zuk_env/ax_GetTol.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_FacesAcuteConnectionErrors_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_FacesAcuteConnectionErrors";
}  // namespace ck_FacesAcuteConnectionErrors_cpp

int ck_SetErrorFacesAcuteConnection(_AX_EDGE* pzEdge, double dAngle, double dParam, const double adTriples[6],
                                    _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_FacesAcuteConnectionErrors_cpp;
  constexpr const char* kName = "ck_SetErrorFacesAcuteConnection";
  try {
    if (adTriples == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    CkErrorItems zItems;
    zItems.AddReals({dAngle, dParam});
    zItems.AddReals({adTriples[0], adTriples[1], adTriples[2]});
    zItems.AddReals({adTriples[3], adTriples[4], adTriples[5]});
    return ck_SetErrorElementItems(kName, kSrc, kCkFacesAcuteConnection, pzEdge, zItems, ppzAttr);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_GetErrorInfoFacesAcuteConnection(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, double* pdAngle, double* pdParam,
                                        double adTriples[6]) {
  using namespace ck_FacesAcuteConnectionErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoFacesAcuteConnection";
  try {
    void* pEdge = nullptr;
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkFacesAcuteConnection, AX_EDGE_TYPE,
                                                ppzEdge == nullptr ? nullptr : &pEdge);
        iCode != 0)
      return iCode;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(kName, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem != 3) {
      ax_ReportError(kName, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    if (pdAngle != nullptr || pdParam != nullptr) {
      double dAngle = 0.0;
      double dParam = 0.0;
      if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 0, 32, 32, {&dAngle, &dParam}); iCode != 0)
        return iCode;
      if (pdAngle != nullptr) *pdAngle = dAngle;
      if (pdParam != nullptr) *pdParam = dParam;
    }
    if (adTriples != nullptr) {
      for (int i = 0; i < 2; ++i) {
        double* const ad = adTriples + 3 * i;
        if (const int iCode = ck_ReadErrorReals(kName, kSrc, pzAttr, 1 + i, 32, 32, {&ad[0], &ad[1], &ad[2]});
            iCode != 0)
          return iCode;
      }
    }
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_FacesAcuteConnectionErrors_cpp::kSrc)
}

int ck_WriteLogFacesAcuteConnection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_FacesAcuteConnectionErrors_cpp;
  constexpr const char* kName = "ck_WriteLogFacesAcuteConnection";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    double dAngle = 0.0;
    double dParam = 0.0;
    double adT[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (const int iStatus = ck_GetErrorInfoFacesAcuteConnection(pzAttr, &pzEdge, &dAngle, &dParam, adT);
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoFacesAcuteConnection", kSrc, __LINE__);
      return 11;
    }
    long iEdgeId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iEdgeId); iCode != 0) return iCode;
    int nFace = 0;
    KutAutoPtr<_AX_FACE*> zFaces;
    if (const int iStatus = ax_GetEdgeAllFace(pzEdge, &nFace, &zFaces.Ref()); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeAllFace", kSrc, __LINE__);
      return 13;
    }
    if (nFace != 2 || zFaces.Get() == nullptr) {
      ax_ReportError(kName, 0, "more than 2 faces are related", kSrc, __LINE__);
      return 14;
    }
    long aiFaceId[2] = {0, 0};
    for (int i = 0; i < 2; ++i)
      if (const int iCode = ck_GetLogElementId(kName, kSrc, zFaces.Get()[i], 15, &aiFaceId[i]); iCode != 0)
        return iCode;
    const int iFlag = ch_GetFlagWriteIdentification();
    if (iFlag == 0) {
      ck_WriteLogLine(pzFile, 3001, 0, ",,%ld,%ld,%ld,%lf", iEdgeId, aiFaceId[0], aiFaceId[1], dAngle);
      ck_WriteLogLine(pzFile, 3002, 0, ",%lf", dParam);
      ck_WriteLogLine(pzFile, 3003, 0, ",%lf,%lf,%lf", adT[0], adT[1], adT[2]);
      ck_WriteLogLine(pzFile, 3003, 1, ",%lf,%lf,%lf\n", adT[3], adT[4], adT[5]);
      return 0;
    }
    char aacText[3][kAxIdentificationSize] = {};
    void* const apElement[3] = {pzEdge, zFaces.Get()[0], zFaces.Get()[1]};
    for (int i = 0; i < 3; ++i) {
      if (const int iStatus = ax_GetIdentification(apElement[i], aacText[i]); iStatus > 0) {
        ax_ReportError(kName, iStatus, "ax_GetIdentification", kSrc, __LINE__);
        return 31 + i;
      } else if (iStatus < 0) {
        aacText[i][0] = '\0';
      }
    }
    if (iFlag == 1) {
      kfx_fprintf(pzFile, ",,%ld,%ld,%ld,%s,%s,%s,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf\n", iEdgeId, aiFaceId[0],
                  aiFaceId[1], aacText[0], aacText[1], aacText[2], dAngle, dParam, adT[0], adT[1], adT[2], adT[3],
                  adT[4], adT[5]);
      return 0;
    }
    if (iFlag != 2) return 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iStatus = ax_GetTol(adTol); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetTol", kSrc, __LINE__);
      return 35;
    }
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(kName, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 36;
    }
    double adPoint[3] = {0.0, 0.0, 0.0};
    ax_gtptvc(adTol, 0, dParam, pzCurve, adPoint, nullptr, nullptr);  // a failed point stays at the origin
    kfx_fprintf(pzFile, ",,<*%s>,<*%s>,<*%s>,,%lf,%lf,%lf,,Angle: %lf [deg].\n", aacText[0], aacText[1], aacText[2],
                adPoint[0], adPoint[1], adPoint[2], dAngle);
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_FacesAcuteConnectionErrors_cpp::kSrc)
}
