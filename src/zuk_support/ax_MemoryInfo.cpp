// The process's memory use as counters and as text.
#include "zuk_support/ax_MemoryInfo.h"

#include <charconv>

#include "kfc_utility/KxuException.h"
#include "platform/pf_ProcessMemory.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_MemoryInfo_cpp {
constexpr const char* kSrc = "src/zuk_support/ax_MemoryInfo";

// "%.3lf" of n / 2^20 in the "C" notation whatever the thread's locale.
void st_AppendMegabytes(std::string* pstrText, uint64_t nBytes) {
  char acNumber[64];
  const double dMb = static_cast<double>(nBytes) / (1024.0 * 1024.0);
  const auto zEnd = std::to_chars(acNumber, acNumber + sizeof acNumber, dMb, std::chars_format::fixed, 3);
  pstrText->append(acNumber, zEnd.ptr);
}
}  // namespace ax_MemoryInfo_cpp

int st_GetMemoryInfo(uint64_t* pnWorkingSet, uint64_t* pnPagefile, uint64_t* pnPeakWorkingSet,
                     uint64_t* pnPeakPagefile, bool bReport) {
  using namespace ax_MemoryInfo_cpp;
  PfProcessMemory zMemory{};
  if (pfGetProcessMemory(&zMemory) != 0) {
    if (bReport) ax_ReportError("st_GetMemoryInfo", 2, "s_pGetProcessMemoryInfo", kSrc, __LINE__);
    return 2;
  }
  if (pnWorkingSet != nullptr) *pnWorkingSet = zMemory.nWorkingSet;
  if (pnPagefile != nullptr) *pnPagefile = zMemory.nPagefileUsage;
  if (pnPeakWorkingSet != nullptr) *pnPeakWorkingSet = zMemory.nPeakWorkingSet;
  if (pnPeakPagefile != nullptr) *pnPeakPagefile = zMemory.nPeakPagefileUsage;
  return 0;
}

int st_GetMemoryInfoReported(uint64_t* pnWorkingSet, uint64_t* pnPagefile, uint64_t* pnPeakWorkingSet,
                             uint64_t* pnPeakPagefile) {
  return st_GetMemoryInfo(pnWorkingSet, pnPagefile, pnPeakWorkingSet, pnPeakPagefile, true);
}

void st_GetMemoryInfoInt(int32_t* plWorkingSet, int32_t* plPagefile) {
  uint64_t nWorkingSet = 0;
  uint64_t nPagefile = 0;
  if (st_GetMemoryInfo(&nWorkingSet, &nPagefile, nullptr, nullptr, false) != 0) return;
  if (plWorkingSet != nullptr) *plWorkingSet = static_cast<int32_t>(static_cast<uint32_t>(nWorkingSet));
  if (plPagefile != nullptr) *plPagefile = static_cast<int32_t>(static_cast<uint32_t>(nPagefile));
}

void ax_GetMemoryInfoString2(std::string* pstrText) {
  using namespace ax_MemoryInfo_cpp;
  constexpr const char* kName = "ax_GetMemoryInfoString2";
  try {
    if (pstrText == nullptr) throw kfc::KxuRuntimeError("pstrText != 0", kSrc, __LINE__);
    uint64_t nWorkingSet = 0;
    uint64_t nPagefile = 0;
    uint64_t nPeakPagefile = 0;
    st_GetMemoryInfo(&nWorkingSet, &nPagefile, nullptr, &nPeakPagefile, false);
    std::string strText = "wss: ";
    st_AppendMegabytes(&strText, nWorkingSet);
    strText += " MB pagefile: ";
    st_AppendMegabytes(&strText, nPagefile);
    strText += " MB peak_pagefile: ";
    st_AppendMegabytes(&strText, nPeakPagefile);
    strText += " MB";
    *pstrText = std::move(strText);
  }
  KXU_CATCH_LOG(kName, kSrc)
}
