// The record of an edge with its length.
#include "zuk_check/ck_EdgeLengthError.h"

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_EdgeLengthError_cpp {
constexpr const char* kLine = ",,%ld,%lf\n";
}  // namespace ck_EdgeLengthError_cpp

int ck_SetEdgeLengthError(const char* acName, const char* acSrc, int iCategory, _AX_EDGE* pzEdge, double dLength,
                          _AX_ATTRIBUTE** ppzAttr) {
  CkNewErrorAttribute zAttr;
  if (const int iStatus = ck_CreateErrorAttribute(acName, acSrc, pzEdge, iCategory, zAttr.Ref()); iStatus != 0)
    return iStatus;
  CkErrorItems zItems;
  zItems.AddReals({dLength});
  if (const int iStatus = ck_AddErrorItems(acName, acSrc, zAttr.Get(), zItems, 5); iStatus != 0) return iStatus;
  zAttr.Keep(ppzAttr);
  return 0;
}

int ck_GetEdgeLengthError(const char* acName, const char* acSrc, int iCategory, _AX_ATTRIBUTE* pzAttr,
                          _AX_EDGE** ppzEdge, double* pdLength) {
  if (const int iStatus =
          ck_GetErrorOneElement(acName, acSrc, pzAttr, iCategory, AX_EDGE_TYPE, reinterpret_cast<void**>(ppzEdge));
      iStatus != 0)
    return iStatus;
  if (pdLength == nullptr) return 0;
  int nItem = 0;
  if (const int iStatus = ck_GetErrorItemCount(acName, acSrc, pzAttr, 41, &nItem); iStatus != 0) return iStatus;
  if (nItem != 1) {
    ax_ReportError(acName, 42, "invalid number of data", acSrc, __LINE__);
    return 42;
  }
  return ck_ReadErrorReals(acName, acSrc, pzAttr, 0, 31, 32, {pdLength});
}

int ck_WriteEdgeLengthError(const char* acName, const char* acSrc, const char* acGetter,
                            int (*pfGet)(_AX_ATTRIBUTE*, _AX_EDGE**, double*), int iMsgNo, _AX_ATTRIBUTE* pzAttr,
                            std::FILE* pzFile) {
  using namespace ck_EdgeLengthError_cpp;
  if (pzFile == nullptr) {
    ax_ReportError(acName, 1, "NULL file pointer", acSrc, __LINE__);
    return 1;
  }
  _AX_EDGE* pzEdge = nullptr;
  double dLength = 0.0;
  if (const int iStatus = pfGet(pzAttr, &pzEdge, &dLength); iStatus != 0) {
    ax_ReportError(acName, iStatus, acGetter, acSrc, __LINE__);
    return 11;
  }
  long iId = 0;
  if (const int iStatus = ck_GetLogElementId(acName, acSrc, pzEdge, 12, &iId); iStatus != 0) return iStatus;
  int iMode = 0;
  if (const int iStatus = ck_GetWriteIdentificationMode(acName, acSrc, 13, &iMode); iStatus != 0) return iStatus;
  if (iMode == 0) {
    ck_WriteLogLine(pzFile, iMsgNo, 1, kLine, iId, dLength);
    return 0;
  }
  char acIdent[kCkIdentificationSize];
  ck_GetIdentificationText(pzEdge, acIdent);
  if (iMode == 1)
    kfx_fprintf(pzFile, ",,%ld,%s,%lf\n", iId, acIdent, dLength);
  else
    kfx_fprintf(pzFile, ",,<*%s>,<->,<->,,x,x,x,,Length: %lf [mm]\n", acIdent, dLength);
  return 0;
}
