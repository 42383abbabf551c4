// The check-log lines of the EdgesCoincidentPoint category.
#include "zuk_check/ck_WriteLogEdgesCoincidentPoint.h"

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_ErrorAttributeCommon.h"
#include "zuk_check/ck_GetErrorInfoEdgesCoincidentPoint.h"
#include "zuk_support/KutAutoPtr.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_WriteLogEdgesCoincidentPoint_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_WriteLogEdgesCoincidentPoint";
constexpr const char* kHead = ",,%ld,%ld";
constexpr const char* kDuplicated = ",Duplicated curves\n";
constexpr const char* kCount = ",%ld";
constexpr const char* kFirstPoint = ",%lf,%lf\n";
constexpr const char* kNextPoint = ",,,,,%lf,%lf\n";
}  // namespace ck_WriteLogEdgesCoincidentPoint_cpp

int ck_WriteLogEdgesCoincidentPoint(_AX_ATTRIBUTE* pzAttr, std::FILE* pzFile) {
  using namespace ck_WriteLogEdgesCoincidentPoint_cpp;
  constexpr const char* kName = "ck_WriteLogEdgesCoincidentPoint";
  try {
    if (pzFile == nullptr) {
      ax_ReportError(kName, 1, "NULL file pointer", kSrc, __LINE__);
      return 1;
    }
    _AX_EDGE* pzFirst = nullptr;
    _AX_EDGE* pzSecond = nullptr;
    int nPoint = 0;
    KutAutoPtr<double> zFirst;
    KutAutoPtr<double> zSecond;
    if (const int iStatus = ck_GetErrorInfoEdgesCoincidentPoint(pzAttr, &pzFirst, &pzSecond, &nPoint, &zFirst.Ref(),
                                                                &zSecond.Ref());
        iStatus != 0) {
      ax_ReportError(kName, iStatus, "ck_GetErrorInfoEdgesCoincidentPoint", kSrc, __LINE__);
      return 11;
    }
    long iFirstId = 0, iSecondId = 0;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzFirst, 12, &iFirstId); iStatus != 0) return iStatus;
    if (const int iStatus = ck_GetLogElementId(kName, kSrc, pzSecond, 12, &iSecondId); iStatus != 0) return iStatus;
    ck_WriteLogLine(pzFile, 2801, 0, kHead, iFirstId, iSecondId);
    if (nPoint <= 0) {
      ck_WriteLogLine(pzFile, 2802, 1, kDuplicated);
      return 0;
    }
    ck_WriteLogLine(pzFile, 2803, 0, kCount, static_cast<long>(nPoint));
    ck_WriteLogLine(pzFile, 2804, 1, kFirstPoint, zFirst.Get()[0], zSecond.Get()[0]);
    for (int i = 1; i < nPoint; ++i) ck_WriteLogLine(pzFile, 2805, 1, kNextPoint, zFirst.Get()[i], zSecond.Get()[i]);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
