// The automatic stitching flags of a model.
#include "zuk_access/ax_InitializeAutoSwitchEnv.h"

#include <algorithm>
#include <array>
#include <span>

#include "zuk_access/ax_ModelRecord.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_InitializeAutoSwitchEnv_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_InitializeAutoSwitchEnv";

constexpr std::array<int32_t, kAxNumPreProcessForAutoStitch> kPreProcessStart = {1, 0, 1,
                                                                                  0, 0, 1};
constexpr std::array<int32_t, kAxNumPostProcessForAutoStitch> kPostProcessStart = {
    1, 1, 1, 0, 0, 0, 0, 0, 0, 1};

// Unsigned, so that a negative index is out of range as well.
bool st_IsIndexIn(int iIndex, std::span<const int32_t> aiFlags) {
  return static_cast<unsigned int>(iIndex) < aiFlags.size();
}

int st_GetFlag(const char* acName, std::span<const int32_t> aiFlags, int iIndex, int* piValue) {
  if (piValue == nullptr) {
    ax_ReportError(acName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  if (!st_IsIndexIn(iIndex, aiFlags)) {
    ax_ReportError(acName, 2, "Index is out of range", kSrc, __LINE__);
    return 2;
  }
  *piValue = aiFlags[static_cast<size_t>(iIndex)];
  return 0;
}

int st_SetFlag(const char* acName, std::span<int32_t> aiFlags, int iIndex, int iValue) {
  if (!st_IsIndexIn(iIndex, aiFlags)) {
    ax_ReportError(acName, 1, "Index is out of range", kSrc, __LINE__);
    return 1;
  }
  aiFlags[static_cast<size_t>(iIndex)] = iValue;
  return 0;
}
}  // namespace ax_InitializeAutoSwitchEnv_cpp

void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel) {
  using namespace ax_InitializeAutoSwitchEnv_cpp;
  if (pzModel == nullptr) return;
  std::copy(kPreProcessStart.begin(), kPreProcessStart.end(), pzModel->aiPreProcessForAutoStitch);
  std::copy(kPostProcessStart.begin(), kPostProcessStart.end(),
            pzModel->aiPostProcessForAutoStitch);
}

int ax_GetModelPreProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue) {
  return ax_InitializeAutoSwitchEnv_cpp::st_GetFlag("ax_GetModelPreProcessForAutoStitch",
                                                    pzModel->aiPreProcessForAutoStitch, iIndex,
                                                    piValue);
}

int ax_GetModelPostProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue) {
  return ax_InitializeAutoSwitchEnv_cpp::st_GetFlag("ax_GetModelPostProcessForAutoStitch",
                                                    pzModel->aiPostProcessForAutoStitch, iIndex,
                                                    piValue);
}

int ax_SetModelPreProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue) {
  return ax_InitializeAutoSwitchEnv_cpp::st_SetFlag("ax_SetModelPreProcessForAutoStitch",
                                                    pzModel->aiPreProcessForAutoStitch, iIndex,
                                                    iValue);
}

int ax_SetModelPostProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue) {
  return ax_InitializeAutoSwitchEnv_cpp::st_SetFlag("ax_SetModelPostProcessForAutoStitch",
                                                    pzModel->aiPostProcessForAutoStitch, iIndex,
                                                    iValue);
}
