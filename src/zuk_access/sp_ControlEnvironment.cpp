// The simplification control environment.
#include "zuk_access/sp_ControlEnvironment.h"

#include <atomic>
#include <mutex>

#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace sp_ControlEnvironment_cpp {
constexpr const char* kSrc = "src/zuk_access/sp_ControlEnvironment";

std::mutex g_zTextMutex;
kfc::KxuString g_zRibKey("", 0);
kfc::KxuString g_zRibValue("", 0);
std::atomic<int32_t> g_iAddFacesToHoleMethod{0};
std::atomic<int32_t> g_iStepRemovalMode{0};
std::atomic<int32_t> g_iStepLikeFeatureOptions{0};
std::atomic<double> g_dReal1{20.0};
std::atomic<double> g_dReal2{0.0};
std::atomic<int32_t> g_aiInt[6] = {0, 0, 0, 0, 0, 0};

int st_StoreIf(bool bAccepted, std::atomic<int32_t>& zSetting, int32_t iValue) {
  if (!bAccepted) return 1;
  zSetting.store(iValue, std::memory_order_relaxed);
  return 0;
}
bool st_UpTo(int32_t iValue, uint32_t nMax) { return static_cast<uint32_t>(iValue) <= nMax; }

int st_SetText(const char* acName, kfc::KxuString& zSetting, const char* acText) {
  try {
    kfc::KxuString zNew(acText, kfc::KxuString::GetDefaultEncoding());
    std::lock_guard<std::mutex> zLock(g_zTextMutex);
    zSetting = std::move(zNew);
    return 0;
  }
  KXU_CATCH_STATUS(acName, kSrc)
}

kfc::KxuString st_GetText(const kfc::KxuString& zSetting) {
  std::lock_guard<std::mutex> zLock(g_zTextMutex);
  return zSetting;
}
}  // namespace sp_ControlEnvironment_cpp


int sp_SetRibUserAttrKeyForExtractCapFace(const char* acKey) {
  return sp_ControlEnvironment_cpp::st_SetText("sp_SetRibUserAttrKeyForExtractCapFace", sp_ControlEnvironment_cpp::g_zRibKey, acKey);
}
int sp_SetRibUserAttrValueForExtractCapFace(const char* acValue) {
  return sp_ControlEnvironment_cpp::st_SetText("sp_SetRibUserAttrValueForExtractCapFace", sp_ControlEnvironment_cpp::g_zRibValue, acValue);
}
int sp_SetAddFacesToHoleMethod(int32_t iMethod) { return sp_ControlEnvironment_cpp::st_StoreIf(sp_ControlEnvironment_cpp::st_UpTo(iMethod, 1), sp_ControlEnvironment_cpp::g_iAddFacesToHoleMethod, iMethod); }
int sp_SetStepRemovalMode(int32_t iMode) { return sp_ControlEnvironment_cpp::st_StoreIf(sp_ControlEnvironment_cpp::st_UpTo(iMode, 3), sp_ControlEnvironment_cpp::g_iStepRemovalMode, iMode); }
int sp_SetStepLikeFeatureOptions(int32_t iBits) { return sp_ControlEnvironment_cpp::st_StoreIf(iBits >= 0, sp_ControlEnvironment_cpp::g_iStepLikeFeatureOptions, iBits); }
int sp_SetControlReal1(double dValue) {
  sp_ControlEnvironment_cpp::g_dReal1.store(dValue, std::memory_order_relaxed);
  return 0;
}
int sp_SetControlReal2(double dValue) {
  sp_ControlEnvironment_cpp::g_dReal2.store(dValue, std::memory_order_relaxed);
  return 0;
}
int sp_SetControlInt1(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(true, sp_ControlEnvironment_cpp::g_aiInt[0], iValue); }
int sp_SetControlInt2(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(iValue >= 0, sp_ControlEnvironment_cpp::g_aiInt[1], iValue); }
int sp_SetControlInt3(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(sp_ControlEnvironment_cpp::st_UpTo(iValue, 3), sp_ControlEnvironment_cpp::g_aiInt[2], iValue); }
int sp_SetControlInt4(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(iValue >= 0, sp_ControlEnvironment_cpp::g_aiInt[3], iValue); }
int sp_SetControlInt5(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(iValue >= 0, sp_ControlEnvironment_cpp::g_aiInt[4], iValue); }
int sp_SetControlInt6(int32_t iValue) { return sp_ControlEnvironment_cpp::st_StoreIf(iValue >= 0, sp_ControlEnvironment_cpp::g_aiInt[5], iValue); }

kfc::KxuString sp_GetRibUserAttrKeyForExtractCapFace() { return sp_ControlEnvironment_cpp::st_GetText(sp_ControlEnvironment_cpp::g_zRibKey); }
kfc::KxuString sp_GetRibUserAttrValueForExtractCapFace() { return sp_ControlEnvironment_cpp::st_GetText(sp_ControlEnvironment_cpp::g_zRibValue); }
int32_t sp_GetAddFacesToHoleMethod() { return sp_ControlEnvironment_cpp::g_iAddFacesToHoleMethod.load(std::memory_order_relaxed); }
int32_t sp_GetStepRemovalMode() { return sp_ControlEnvironment_cpp::g_iStepRemovalMode.load(std::memory_order_relaxed); }
int32_t sp_GetStepLikeFeatureOptions() { return sp_ControlEnvironment_cpp::g_iStepLikeFeatureOptions.load(std::memory_order_relaxed); }
double sp_GetControlReal1() { return sp_ControlEnvironment_cpp::g_dReal1.load(std::memory_order_relaxed); }
double sp_GetControlReal2() { return sp_ControlEnvironment_cpp::g_dReal2.load(std::memory_order_relaxed); }
int32_t sp_GetControlInt1() { return sp_ControlEnvironment_cpp::g_aiInt[0].load(std::memory_order_relaxed); }
int32_t sp_GetControlInt2() { return sp_ControlEnvironment_cpp::g_aiInt[1].load(std::memory_order_relaxed); }
int32_t sp_GetControlInt3() { return sp_ControlEnvironment_cpp::g_aiInt[2].load(std::memory_order_relaxed); }
int32_t sp_GetControlInt4() { return sp_ControlEnvironment_cpp::g_aiInt[3].load(std::memory_order_relaxed); }
int32_t sp_GetControlInt5() { return sp_ControlEnvironment_cpp::g_aiInt[4].load(std::memory_order_relaxed); }
int32_t sp_GetControlInt6() { return sp_ControlEnvironment_cpp::g_aiInt[5].load(std::memory_order_relaxed); }

int sp_ResetControlEnvironment() {
  sp_SetRibUserAttrKeyForExtractCapFace("");
  sp_SetRibUserAttrValueForExtractCapFace("");
  sp_ControlEnvironment_cpp::g_iAddFacesToHoleMethod.store(1, std::memory_order_relaxed);
  sp_ControlEnvironment_cpp::g_dReal2.store(-1.0, std::memory_order_relaxed);
  sp_ControlEnvironment_cpp::g_aiInt[0].store(1, std::memory_order_relaxed);
  for (int i = 1; i <= 4; ++i) sp_ControlEnvironment_cpp::g_aiInt[i].store(0, std::memory_order_relaxed);
  sp_ControlEnvironment_cpp::g_iStepLikeFeatureOptions.store(0, std::memory_order_relaxed);
  return 0;
}
