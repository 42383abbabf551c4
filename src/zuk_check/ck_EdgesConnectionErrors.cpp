// The check-error attributes of how consecutive edges of a loop meet.
#include "zuk_check/ck_EdgesConnectionErrors.h"

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetUvcTopology.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_element/ax_GetNonDegenUvcInLoop.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_EdgesConnectionErrors_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_EdgesConnectionErrors";

/// What tells the three categories apart.
struct Category {
  int iType;
  const char* acSetter;
  const char* acGetter;
  const char* acWriter;
  int iMsgNo;
  const char* acDefault;
  bool bSkipDegenerate;  // the next curve is the next non-degenerate one
};

constexpr Category kAcute = {kCkEdgesAcuteConnection,
                             "ck_SetErrorEdgesAcuteConnection",
                             "ck_GetErrorInfoEdgesAcuteConnection",
                             "ck_WriteLogEdgesAcuteConnection",
                             2901,
                             "    Edge ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n",
                             false};
constexpr Category kG1 = {kCkEdgesG1Con,
                          "ck_SetErrorEdgesG1Con",
                          "ck_GetErrorInfoEdgesG1Con",
                          "ck_WriteLogEdgesG1Con",
                          4701,
                          "    Edge ID[%ld]-[%ld]  Angle = (%lf)[DEG]\n",
                          true};
constexpr Category kG2 = {kCkEdgesG2Con,
                          "ck_SetErrorEdgesG2Con",
                          "ck_GetErrorInfoEdgesG2Con",
                          "ck_WriteLogEdgesG2Con",
                          4801,
                          "    Edge ID[%ld]-[%ld]  G2 Gap = (%lf)\n",
                          true};

int st_Set(const Category& c, _AX_UVCRV* pzUvc, double dValue, _AX_ATTRIBUTE** ppzAttr) {
  try {
    _AX_EDGE* pzEdge = nullptr;
    if (const int iStatus = ax_GetUvcEdge(pzUvc, &pzEdge); iStatus != 0 || pzEdge == nullptr) {
      ax_ReportError(c.acSetter, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
      return 1;
    }
    _AX_BODY* pzBody = nullptr;
    if (const int iStatus = ax_GetElementBody(pzEdge, &pzBody); iStatus != 0 || pzBody == nullptr) {
      ax_ReportError(c.acSetter, iStatus, "ax_GetElementBody", kSrc, __LINE__);
      return 2;
    }
    CkNewErrorAttribute zAttr;
    if (ck_CreateErrorAttributeInBody(c.acSetter, kSrc, pzBody, c.iType, 3, zAttr.Ref()) != 0) return 3;
    if (ck_AttachErrorElement(c.acSetter, kSrc, zAttr.Get(), pzUvc, 4) != 0) return 4;
    CkErrorItems zItems;
    zItems.AddReals({dValue});
    if (ck_AddErrorItems(c.acSetter, kSrc, zAttr.Get(), zItems, 6) != 0) return 6;
    zAttr.Keep(ppzAttr);
    return 0;
  }
  KXU_CATCH_STATUS(c.acSetter, kSrc)
}

int st_Get(const Category& c, _AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdValue) {
  try {
    void* pUvc = nullptr;
    if (const int iCode = ck_GetErrorOneElement(c.acGetter, kSrc, pzAttr, c.iType, AX_UVCRV_TYPE,
                                                ppzUvc == nullptr ? nullptr : &pUvc);
        iCode != 0)
      return iCode;
    *ppzUvc = static_cast<_AX_UVCRV*>(pUvc);
    if (pdValue == nullptr) return 0;
    int nItem = 0;
    if (const int iCode = ck_GetErrorItemCount(c.acGetter, kSrc, pzAttr, 31, &nItem); iCode != 0) return iCode;
    if (nItem != 1) {
      ax_ReportError(c.acGetter, 32, "Illegal attribute data", kSrc, __LINE__);
      return 32;
    }
    return ck_ReadErrorReals(c.acGetter, kSrc, pzAttr, 0, 32, 32, {pdValue});
  }
  KXU_CATCH_STATUS(c.acGetter, kSrc)
}

int st_Write(const Category& c, _AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  try {
    if (pzFile == nullptr) {
      ax_ReportError(c.acWriter, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_UVCRV* apzUvc[2] = {nullptr, nullptr};
    double dValue = 0.0;
    if (const int iStatus = st_Get(c, pzAttr, &apzUvc[0], &dValue); iStatus != 0) {
      ax_ReportError(c.acWriter, iStatus, c.acGetter, kSrc, __LINE__);
      return 2;
    }
    const int iStep = c.bSkipDegenerate ? ax_GetNonDegenUvcNextInLoop(apzUvc[0], &apzUvc[1])
                                        : ax_GetUvcNextInLoop(apzUvc[0], &apzUvc[1]);
    if (iStep != 0 || apzUvc[1] == nullptr) {
      ax_ReportError(c.acWriter, iStep,
                     c.bSkipDegenerate ? "ax_GetNonDegenUvcNextInLoop" : "ax_GetUvcNextInLoop", kSrc, __LINE__);
      return 3;
    }
    const int iEdgeCode = c.bSkipDegenerate ? 21 : 11;
    long aiId[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      _AX_EDGE* pzEdge = nullptr;
      if (const int iStatus = ax_GetUvcEdge(apzUvc[i], &pzEdge); iStatus != 0 || pzEdge == nullptr) {
        ax_ReportError(c.acWriter, iStatus, "ax_GetUvcEdge", kSrc, __LINE__);
        return iEdgeCode;
      }
      if (const int iCode = ck_GetLogElementId(c.acWriter, kSrc, pzEdge, 12, &aiId[i]); iCode != 0) return iCode;
    }
    ck_WriteLogLine(pzFile, c.iMsgNo, 1, c.acDefault, aiId[0], aiId[1], dValue);
    return 0;
  }
  KXU_CATCH_STATUS(c.acWriter, kSrc)
}
}  // namespace ck_EdgesConnectionErrors_cpp

int ck_SetErrorEdgesAcuteConnection(_AX_UVCRV* pzUvc, double dAngle, _AX_ATTRIBUTE** ppzAttr) {
  return ck_EdgesConnectionErrors_cpp::st_Set(ck_EdgesConnectionErrors_cpp::kAcute, pzUvc, dAngle, ppzAttr);
}
int ck_SetErrorEdgesG1Con(_AX_UVCRV* pzUvc, double dAngle, _AX_ATTRIBUTE** ppzAttr) {
  return ck_EdgesConnectionErrors_cpp::st_Set(ck_EdgesConnectionErrors_cpp::kG1, pzUvc, dAngle, ppzAttr);
}
int ck_SetErrorEdgesG2Con(_AX_UVCRV* pzUvc, double dGap, _AX_ATTRIBUTE** ppzAttr) {
  return ck_EdgesConnectionErrors_cpp::st_Set(ck_EdgesConnectionErrors_cpp::kG2, pzUvc, dGap, ppzAttr);
}
int ck_GetErrorInfoEdgesAcuteConnection(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdAngle) {
  return ck_EdgesConnectionErrors_cpp::st_Get(ck_EdgesConnectionErrors_cpp::kAcute, pzAttr, ppzUvc, pdAngle);
}
int ck_GetErrorInfoEdgesG1Con(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdAngle) {
  return ck_EdgesConnectionErrors_cpp::st_Get(ck_EdgesConnectionErrors_cpp::kG1, pzAttr, ppzUvc, pdAngle);
}
int ck_GetErrorInfoEdgesG2Con(_AX_ATTRIBUTE* pzAttr, _AX_UVCRV** ppzUvc, double* pdGap) {
  return ck_EdgesConnectionErrors_cpp::st_Get(ck_EdgesConnectionErrors_cpp::kG2, pzAttr, ppzUvc, pdGap);
}
int ck_WriteLogEdgesAcuteConnection(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_EdgesConnectionErrors_cpp::st_Write(ck_EdgesConnectionErrors_cpp::kAcute, pzAttr, pzFile);
}
int ck_WriteLogEdgesG1Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_EdgesConnectionErrors_cpp::st_Write(ck_EdgesConnectionErrors_cpp::kG1, pzAttr, pzFile);
}
int ck_WriteLogEdgesG2Con(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  return ck_EdgesConnectionErrors_cpp::st_Write(ck_EdgesConnectionErrors_cpp::kG2, pzAttr, pzFile);
}
