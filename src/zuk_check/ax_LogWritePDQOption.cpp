#include "zuk_check/ax_LogWritePDQOption.h"

#include <cstring>

#include "kfc_utility/KxuException.h"
#include "zuk_check/ck_CategoryTable.h"

namespace ax_LogWritePDQOption_cpp {
constexpr const char* kSrc = "src/zuk_check/ax_LogWritePDQOption";
}  // namespace ax_LogWritePDQOption_cpp

int st_GetErrorDescription(int iId, int iLength, char* acText) {
  using namespace ax_LogWritePDQOption_cpp;
  constexpr const char* kName = "st_GetErrorDescription";
  try {
    const int iError = iId;
    if (!(iError >= (AX_CHECK_CURVE_SHORT) &&
          iError < (AX_CHECK_CURVE_SHORT) + (AX_CHECK_ID_END_DUMMY - (AX_CHECK_CURVE_SHORT)))) {
      throw kfc::KxuRuntimeError(
          "iError >= (AX_CHECK_CURVE_SHORT) && iError < (AX_CHECK_CURVE_SHORT)+"
          "(AX_CHECK_ID_END_DUMMY - (AX_CHECK_CURVE_SHORT))",
          kSrc, __LINE__);
    }
    // The terminator goes to byte iLength - 1, so a buffer must have one byte.
    if (acText == nullptr) throw kfc::KxuRuntimeError("acText != 0", kSrc, __LINE__);
    if (iLength < 1) throw kfc::KxuRuntimeError("iLength >= 1", kSrc, __LINE__);
    const char* acFrom = zuk::ck_GetCategoryRow(iId).acDescription;
    std::strncpy(acText, acFrom, static_cast<std::size_t>(iLength));
    acText[iLength - 1] = '\0';
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
