// The check-error attributes of the degree and kind of an edge's curve.
#include "zuk_check/ck_CurveDegreeErrors.h"

#include "geometry_core/ac_CurveAccessor.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetEdgeData.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_ErrorItemSteps.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_CurveDegreeErrors_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_CurveDegreeErrors";

/// What tells the three degree categories apart.
struct DegreeCategory {
  int iType;
  const char* acSetter;
  const char* acGetter;
  const char* acWriter;
  const char* acNullText;  // the null-pointer message of getter and writer
  int iMsgNo;
  const char* acDefault;
  int iOrderOffset;  // subtracted from the order: 0 the order, 1 the degree
  bool bAttributeNullTest;
};

constexpr DegreeCategory kMaxOrder = {kCkCurveMaxOrder,
                                      "ck_SetErrorCurveMaxOrder",
                                      "ck_GetErrorInfoCurveMaxOrder",
                                      "ck_WriteLogCurveMaxOrder",
                                      "NULL pointer",
                                      3401,
                                      ",,%ld,%ld\n",
                                      0,
                                      false};
constexpr DegreeCategory kLinear = {kCkCurveLinearHighDegree,
                                    "ck_SetErrorCurveLinearHighDegree",
                                    "ck_GetErrorInfoCurveLinearHighDegree",
                                    "ck_WriteLogCurveLinearHighDegree",
                                    "NULL pointer",
                                    8701,
                                    "   Edge ID[%ld], Degree[%ld]\n",
                                    1,
                                    false};
constexpr DegreeCategory kConic = {kCkCurveHighDegreeConic,
                                   "ck_SetErrorCurveHighDegreeConic",
                                   "ck_GetErrorInfoCurveHighDegreeConic",
                                   "ck_WriteLogCurveHighDegreeConic",
                                   "null pointer",
                                   11401,
                                   "   Edge ID[%ld], Degree[%ld]\n",
                                   1,
                                   true};

constexpr const char* kTypeName[6] = {"Line", "Polyline", "Circle", "Ellipse", "Parabola", "Hyperbola"};

int st_Get(const DegreeCategory& c, _AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piValue) {
  try {
    if (ppzEdge == nullptr || (c.bAttributeNullTest && pzAttr == nullptr)) {
      ax_ReportError(c.acGetter, 1, c.acNullText, kSrc, __LINE__);
      return 1;
    }
    void* pEdge = nullptr;
    if (const int iCode = ck_GetErrorOneElement(c.acGetter, kSrc, pzAttr, c.iType, AX_EDGE_TYPE, &pEdge); iCode != 0)
      return iCode;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    if (piValue == nullptr) return 0;
    NW_CURVE* pzCurve = nullptr;
    if (const int iStatus = ax_GetEdgeGeometryPtr(*ppzEdge, &pzCurve); iStatus != 0 || pzCurve == nullptr) {
      ax_ReportError(c.acGetter, iStatus, "ax_GetEdgeGeometryPtr", kSrc, __LINE__);
      return 31;
    }
    int32_t iOrder = 0;
    if (const int iStatus = ac_GetNbcOrder(pzCurve, &iOrder); iStatus != 0) {
      ax_ReportError(c.acGetter, iStatus, "ac_GetNbcOrder", kSrc, __LINE__);
      return 32;
    }
    *piValue = iOrder - c.iOrderOffset;
    return 0;
  }
  KXU_CATCH_STATUS(c.acGetter, kSrc)
}

int st_Write(const DegreeCategory& c, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  try {
    if (pzFile == nullptr || (c.bAttributeNullTest && pzAttr == nullptr)) {
      ax_ReportError(c.acWriter, 1, c.bAttributeNullTest ? c.acNullText : "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int iValue = 0;
    if (const int iStatus = st_Get(c, pzAttr, &pzEdge, &iValue); iStatus != 0) {
      ax_ReportError(c.acWriter, iStatus, c.acGetter, kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(c.acWriter, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    // The lines show the degree; the MaxOrder getter answers the order.
    const long iDegree = c.iOrderOffset == 0 ? iValue - 1L : iValue;
    ck_WriteLogLine(pzFile, c.iMsgNo, 1, c.acDefault, iId, iDegree);
    return 0;
  }
  KXU_CATCH_STATUS(c.acWriter, kSrc)
}
}  // namespace ck_CurveDegreeErrors_cpp

int ck_SetErrorCurveMaxOrder(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveDegreeErrors_cpp;
  try {
    return ck_SetErrorOnElement(kMaxOrder.acSetter, kSrc, pzEdge, kCkCurveMaxOrder, ppzAttr);
  }
  KXU_CATCH_STATUS(kMaxOrder.acSetter, kSrc)
}

int ck_SetErrorCurveHighDegreeConic(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveDegreeErrors_cpp;
  try {
    return ck_SetErrorOnElement(kConic.acSetter, kSrc, pzEdge, kCkCurveHighDegreeConic, ppzAttr);
  }
  KXU_CATCH_STATUS(kConic.acSetter, kSrc)
}

int ck_SetErrorCurveLinearHighDegree(_AX_EDGE* pzEdge, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveDegreeErrors_cpp;
  try {
    return ck_SetErrorOnElement(kLinear.acSetter, kSrc, pzEdge, kCkCurveLinearHighDegree, ppzAttr);
  }
  KXU_CATCH_STATUS(kLinear.acSetter, kSrc)
}

int ck_SetErrorCurveType(_AX_EDGE* pzEdge, int iType, _AX_ATTRIBUTE** ppzAttr) {
  using namespace ck_CurveDegreeErrors_cpp;
  constexpr const char* kName = "ck_SetErrorCurveType";
  try {
    CkNewErrorAttribute zAttr;
    if (const int iCode = ck_CreateErrorAttribute(kName, kSrc, pzEdge, kCkCurveAnalytic, zAttr.Ref()); iCode != 0)
      return iCode;
    CkErrorItems zItems;
    zItems.AddLongs({iType});
    if (ck_AddErrorItems(kName, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_GetErrorInfoCurveMaxOrder(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piOrder) {
  return ck_CurveDegreeErrors_cpp::st_Get(ck_CurveDegreeErrors_cpp::kMaxOrder, pzAttr, ppzEdge, piOrder);
}
int ck_GetErrorInfoCurveHighDegreeConic(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piDegree) {
  return ck_CurveDegreeErrors_cpp::st_Get(ck_CurveDegreeErrors_cpp::kConic, pzAttr, ppzEdge, piDegree);
}
int ck_GetErrorInfoCurveLinearHighDegree(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piDegree) {
  return ck_CurveDegreeErrors_cpp::st_Get(ck_CurveDegreeErrors_cpp::kLinear, pzAttr, ppzEdge, piDegree);
}

int ck_GetErrorInfoCurveAnalytic(_AX_ATTRIBUTE* pzAttr, _AX_EDGE** ppzEdge, int* piType) {
  using namespace ck_CurveDegreeErrors_cpp;
  constexpr const char* kName = "ck_GetErrorInfoCurveAnalytic";
  try {
    void* pEdge = nullptr;
    if (const int iCode = ck_GetErrorOneElement(kName, kSrc, pzAttr, kCkCurveAnalytic, AX_EDGE_TYPE,
                                                ppzEdge == nullptr ? nullptr : &pEdge);
        iCode != 0)
      return iCode;
    *ppzEdge = static_cast<_AX_EDGE*>(pEdge);
    if (piType == nullptr) return 0;
    if (const int iCode = ck_CheckErrorItemCount(kName, kSrc, pzAttr, 1); iCode != 0) return iCode;
    return ck_ScanErrorItem(kName, kSrc, pzAttr, 0, 33, piType);
  }
  KXU_CATCH_STATUS(kName, ck_CurveDegreeErrors_cpp::kSrc)
}

int ck_WriteLogCurveMaxOrder(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_CurveDegreeErrors_cpp::st_Write(ck_CurveDegreeErrors_cpp::kMaxOrder, pzAttr, pzFile);
}
int ck_WriteLogCurveHighDegreeConic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_CurveDegreeErrors_cpp::st_Write(ck_CurveDegreeErrors_cpp::kConic, pzAttr, pzFile);
}
int ck_WriteLogCurveLinearHighDegree(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_CurveDegreeErrors_cpp::st_Write(ck_CurveDegreeErrors_cpp::kLinear, pzAttr, pzFile);
}

int ck_WriteLogCurveAnalytic(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_CurveDegreeErrors_cpp;
  constexpr const char* kName = "ck_WriteLogCurveAnalytic";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzEdge = nullptr;
    int iType = 0;
    if (const int iStatus = ck_GetErrorInfoCurveAnalytic(pzAttr, &pzEdge, &iType); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoCurveAnalytic", kSrc, __LINE__);
      return 11;
    }
    long iId = 0;
    if (const int iCode = ck_GetLogElementId(kName, kSrc, pzEdge, 12, &iId); iCode != 0) return iCode;
    if (iType < 1 || iType > 6) {
      ax_ReportError(kName, 21, "invalid type", kSrc, __LINE__);
      return 21;
    }
    char acTypeName[32] = {};
    kfx_snprintf(acTypeName, sizeof(acTypeName), "%s", kTypeName[iType - 1]);
    ck_WriteLogLine(pzFile, 3501, 1, "   Edge ID[%ld], Curve type[%s]\n", iId, static_cast<const char*>(acTypeName));
    return 0;
  }
  KXU_CATCH_STATUS(kName, ck_CurveDegreeErrors_cpp::kSrc)
}
