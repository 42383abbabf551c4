// The history record, its allocation and setters.
#include "zuk_access/ax_HistoryData.h"

#include <memory>

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/AxYrf3ElementSlot.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_HistoryData_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_HistoryData";
constexpr int kNumPair = 2;

int ReportNull(const char* acName, int iLine) {
  ax_ReportError(acName, 1, "NULL pointer", kSrc, iLine);
  return 1;
}

int ReportRange(const char* acName, int iLine) {
  ax_ReportError(acName, 3, "Index is out of range", kSrc, iLine);
  return 3;
}

bool IsPairIndex(int32_t iIndex) { return iIndex >= 0 && iIndex < kNumPair; }

// The checks of a getter: history, output, index (when one is given).
int CheckGetter(const char* acName, const void* pHistory, const void* pOutput, const int32_t* piIndex, int iLine) {
  if (pHistory == nullptr) return ReportNull(acName, iLine);
  if (pOutput == nullptr) {
    ax_ReportError(acName, 2, "NULL pointer", kSrc, iLine);
    return 2;
  }
  if (piIndex != nullptr && !IsPairIndex(*piIndex)) return ReportRange(acName, iLine);
  return 0;
}
}  // namespace ax_HistoryData_cpp

int ax_GetHistoryElementType(const _AX_HISTORY* pzHistory, uint8_t* peType) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryElementType", pzHistory, peType, nullptr, __LINE__)) return iStatus;
  *peType = pzHistory->zHead.m_eTypeSelf;
  return 0;
}

int ax_GetHistoryIndex(const _AX_HISTORY* pzHistory, int32_t* piIndex) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryIndex", pzHistory, piIndex, nullptr, __LINE__)) return iStatus;
  *piIndex = pzHistory->zHead.m_iElementId;
  return 0;
}

int ax_GetHistoryType(const _AX_HISTORY* pzHistory, int32_t* piType) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryType", pzHistory, piType, nullptr, __LINE__)) return iStatus;
  *piType = pzHistory->iHistoryType;
  return 0;
}

int ax_GetHistoryDummy1(const _AX_HISTORY* pzHistory, int32_t* piValue) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryDummy1", pzHistory, piValue, nullptr, __LINE__)) return iStatus;
  *piValue = pzHistory->iDummy1;
  return 0;
}

int ax_GetHistoryDummy2(const _AX_HISTORY* pzHistory, int32_t iIndex, int32_t* piValue) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryDummy2", pzHistory, piValue, &iIndex, __LINE__)) return iStatus;
  *piValue = pzHistory->aiDummy2[iIndex];
  return 0;
}

int ax_GetHistoryOperand(const _AX_HISTORY* pzHistory, int32_t iIndex, void** ppOperand) {
  using namespace ax_HistoryData_cpp;
  if (const int iStatus = CheckGetter("ax_GetHistoryOperand", pzHistory, ppOperand, &iIndex, __LINE__)) return iStatus;
  *ppOperand = pzHistory->apOperand[iIndex];
  return 0;
}

int ax_SetHistoryElementType(_AX_HISTORY* pzHistory, uint8_t eType) {
  using namespace ax_HistoryData_cpp;
  if (pzHistory == nullptr) return ReportNull("ax_SetHistoryElementType", __LINE__);
  pzHistory->zHead.m_eTypeSelf = eType;
  return 0;
}

int ax_SetHistoryIndex(_AX_HISTORY* pzHistory, int32_t iIndex) {
  using namespace ax_HistoryData_cpp;
  if (pzHistory == nullptr) return ReportNull("ax_SetHistoryIndex", __LINE__);
  pzHistory->zHead.m_iElementId = iIndex;
  return 0;
}

int ax_SetHistoryType(_AX_HISTORY* pzHistory, int32_t iType) {
  using namespace ax_HistoryData_cpp;
  if (pzHistory == nullptr) return ReportNull("ax_SetHistoryType", __LINE__);
  pzHistory->iHistoryType = iType;
  return 0;
}

int ax_SetHistoryDummy1(_AX_HISTORY* pzHistory, int32_t iValue) {
  using namespace ax_HistoryData_cpp;
  if (pzHistory == nullptr) return ReportNull("ax_SetHistoryDummy1", __LINE__);
  pzHistory->iDummy1 = iValue;
  return 0;
}

int ax_SetHistoryDummy2(_AX_HISTORY* pzHistory, int32_t iIndex, int32_t iValue) {
  using namespace ax_HistoryData_cpp;
  constexpr const char* kName = "ax_SetHistoryDummy2";
  if (pzHistory == nullptr) return ReportNull(kName, __LINE__);
  if (!IsPairIndex(iIndex)) return ReportRange(kName, __LINE__);
  pzHistory->aiDummy2[iIndex] = iValue;
  return 0;
}

int ax_SetHistoryOperand(_AX_HISTORY* pzHistory, int32_t iIndex, void* pOperand) {
  using namespace ax_HistoryData_cpp;
  constexpr const char* kName = "ax_SetHistoryOperand";
  if (pzHistory == nullptr) return ReportNull(kName, __LINE__);
  if (!IsPairIndex(iIndex)) return ReportRange(kName, __LINE__);
  if (pOperand != nullptr) {
    uint8_t eType = 0;
    if (ax_GetElementType(pOperand, &eType) != 0) {
      ax_ReportError(kName, 4, "ax_GetElementType", kSrc, __LINE__);
      return 4;
    }
    if (eType != AX_PRIMITIVE_TYPE && eType != AX_HISTORY_TYPE) {
      ax_ReportError(kName, 5, "Invalid Operand Type", kSrc, __LINE__);
      return 5;
    }
  }
  pzHistory->apOperand[iIndex] = pOperand;
  return 0;
}

int ax_SetHistoryYrf3Element(_AX_HISTORY* pzHistory, const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  using namespace ax_HistoryData_cpp;
  try {
    if (!(pzHistory != 0)) throw kfc::KxuRuntimeError("pzHistory != 0", kSrc, __LINE__);
    pzHistory->pzYrf3Element = pzElement;
    return 0;
  }
  KXU_CATCH_STATUS("ax_SetHistoryYrf3Element", kSrc)
}

int ax_GetHistoryYrf3Element(_AX_HISTORY* pzHistory, kfc::KxmSmartPtr<kfc::KxmElement>* ppzElement) {
  using namespace ax_HistoryData_cpp;
  try {
    if (!(pzHistory != 0)) throw kfc::KxuRuntimeError("pzHistory != 0", kSrc, __LINE__);
    if (!(ppzElement != 0)) throw kfc::KxuRuntimeError("ppzElement != 0", kSrc, __LINE__);
    zuk::AxDropDeletedYrf3Element(pzHistory->pzYrf3Element);
    zuk::AxCopyYrf3Element(pzHistory->pzYrf3Element, ppzElement);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetHistoryYrf3Element", kSrc)
}

int ax_AllocateHistory(_AX_HISTORY** ppzHistory) {
  using namespace ax_HistoryData_cpp;
  constexpr const char* kName = "ax_AllocateHistory";
  if (ppzHistory == nullptr) return erPushCode(kName, 1, "NULL pointer");
  try {
    *ppzHistory = nullptr;
    // Value-initialised: link words, type, reserves and operands start at zero.
    *ppzHistory = new _AX_HISTORY{};
    (*ppzHistory)->zHead.m_iElementId = 0;
    if (const int iStatus = ax_SetHistoryElementType(*ppzHistory, AX_HISTORY_TYPE); iStatus != 0)
      return erPushCode(kName, iStatus, "ax_SetHistoryElementType");
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
