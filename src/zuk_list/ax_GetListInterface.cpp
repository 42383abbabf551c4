#include "zuk_list/ax_GetListInterface.h"

#include <array>
#include <atomic>
#include <cstdio>

#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetListInterface_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_GetListInterface";

// Written at start-up on the thread that runs ax_inienv and only read while
// checks run in parallel; atomics keep those reads defined without a lock.
std::array<std::atomic<const zuk::KliListInterface*>, kAxNumListType> g_apzList{};
std::array<std::atomic<AxFncCheckIndex>, kAxNumListType> g_apfCheckIndex{};

bool IsListType(int iListType) { return static_cast<unsigned>(iListType) < static_cast<unsigned>(kAxNumListType); }

int ReportIllegalType(const char* acName, int iCode, int iListType, int iLine) {
  char acMessage[64];
  std::snprintf(acMessage, sizeof(acMessage), "Illegal type, %d", iListType);
  ax_ReportError(acName, iCode, acMessage, kSrc, iLine);
  return iCode;
}

}  // namespace ax_GetListInterface_cpp

int ax_GetListInterface(int iListType, const zuk::KliListInterface** ppzList) {
  using namespace ax_GetListInterface_cpp;
  if (ppzList == nullptr || !IsListType(iListType)) return 1;
  const zuk::KliListInterface* const pzList = g_apzList[iListType].load(std::memory_order_acquire);
  if (pzList == nullptr) return 1;
  *ppzList = pzList;
  return 0;
}

int ax_GetFncCheckIndex(int iListType, AxFncCheckIndex* ppfFunc) {
  using namespace ax_GetListInterface_cpp;
  constexpr const char* kName = "ax_GetFncCheckIndex";
  if (ppfFunc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (!IsListType(iListType)) return ReportIllegalType(kName, 2, iListType, __LINE__);
  const AxFncCheckIndex pfFunc = g_apfCheckIndex[iListType].load(std::memory_order_acquire);
  if (pfFunc == nullptr) {
    ax_ReportError(kName, 3, "not supported list type", kSrc, __LINE__);
    return 3;
  }
  *ppfFunc = pfFunc;
  return 0;
}

int ax_SetAllFncCheckIndex(int nCount, const AxFncCheckIndex* apfFunc) {
  using namespace ax_GetListInterface_cpp;
  constexpr const char* kName = "ax_SetAllFncCheckIndex";
  if (nCount > kAxNumListType) {
    ax_ReportError(kName, 1, "invalid size of array.", kSrc, __LINE__);
    return 1;
  }
  if (nCount <= 0) return 0;
  if (apfFunc == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  for (int i = 0; i < nCount; ++i) g_apfCheckIndex[i].store(apfFunc[i], std::memory_order_release);
  return 0;
}

int ax_InitializeListInterface() {
  using namespace ax_GetListInterface_cpp;
  for (auto& zEntry : g_apzList) zEntry.store(nullptr, std::memory_order_release);
  for (auto& zEntry : g_apfCheckIndex) zEntry.store(nullptr, std::memory_order_release);
  return 0;
}

int ax_SetListInterface(int iListType, const zuk::KliListInterface* pzList,
                        const zuk::KliListInterface** ppzPrevious) {
  using namespace ax_GetListInterface_cpp;
  // A list object that reports a type outside the table must not write past it.
  if (!IsListType(iListType)) return ReportIllegalType("ax_SetListInterface", 1, iListType, __LINE__);
  const zuk::KliListInterface* const pzPrevious = g_apzList[iListType].exchange(pzList, std::memory_order_acq_rel);
  if (ppzPrevious != nullptr) *ppzPrevious = pzPrevious;
  return 0;
}

int ax_IsAttrUseListType(int iListType, int* pbAttrUse) {
  using namespace ax_GetListInterface_cpp;
  if (pbAttrUse == nullptr) {
    ax_ReportError("ax_IsAttrUseListType", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  const bool bAttrUse = (iListType >= 17 && iListType <= 28) || (iListType >= 32 && iListType <= 34) ||
                        iListType == 39 || iListType == 40;
  *pbAttrUse = bAttrUse ? 1 : 0;
  return 0;
}
