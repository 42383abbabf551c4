// Environment overrides of the processing switches.
#include "zuk_env/ax_SetSwitchByEnvironment.h"

#include <array>
#include <cstdlib>
#include <string>

#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_env/ax_ReadConfigInteger.h"
#include "zuk_env/ax_SetDefaultSwitch.h"
#include "zuk_env/ax_SetSwitchByConfigFile.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SetSwitchByEnvironment_cpp {
// HEAL_CASUAL in this mode locks the overrides.
constexpr int kHealCasualLocked = 4;

struct OlderName {
  const char* acVariable;
  int32_t iSwitch;
};
// Older spellings still honoured; read in any lock state.
constexpr std::array<OlderName, 7> kOlderNames = {{
    {"DEVIDE_CREASE_CRV", zuk::DIVIDE_CREASE_CRV},
    {"DEVIDE_CREASE_SRF", zuk::DIVIDE_CREASE_SRF},
    {"DEVIDE_CLOSED_FACE", zuk::DIVIDE_CLOSED_FACE},
    {"DEVIDE_CLOSED_CURVE", zuk::DIVIDE_CLOSED_CURVE},
    {"REMOVE_VOL_1FACE", zuk::REMOVE_VOL},
    {"RECALC_ILLAGAL_SURFACE", zuk::RECALC_ILLEGAL_SURFACE},
    {"REMOVE_ISO_INFPLANE", zuk::REMOVE_ISO_PLANE},
}};

// Switches that are never read by their own name here: two have no variable,
// the others are set by their own rules.
bool st_IsSkipped(int32_t iNumber) {
  switch (iNumber) {
    case zuk::ROTATE_UV_TURN_DIR:
    case zuk::REFPNT_INFO_ON_FACE:
    case zuk::HEAL_CASUAL:
    case zuk::CONVERT_INTO_PROE_WITH_SIMP_OFF:
    case zuk::PARASOLID_CONVERSION_TYPE:
    case zuk::CONVERT_INTO_ZOVEDEZURU_AS_NURBS:
    case zuk::WRITE_OLD_FILE:
    case zuk::WRITE_OLD_FILE_REV:
      return true;
    default:
      return false;
  }
}

bool st_IsLocked() { return ax_GetSwitchValue(zuk::HEAL_CASUAL, nullptr) == kHealCasualLocked; }

void st_StoreLowByte(int32_t iNumber, int iValue) {
  ax_SetSwitchValue(iNumber, static_cast<uint8_t>(iValue & 0xFF));
}

void st_OverrideSwitch(int32_t iNumber) {
  const std::string strName = ax_GetSwitchName(iNumber);
  int iValue = 0;
  if (!st_IsLocked()) {
    if (st_GetEnvInteger(strName.c_str(), &iValue) == 0) st_StoreLowByte(iNumber, iValue);
    return;
  }
  int iAllow = 0;
  if (st_GetEnvInteger(("ALLOW_" + strName).c_str(), &iAllow) != 0 || (iAllow & 0xFF) != 1)
    ax_SetSwitchValue(iNumber, 0);
  if (st_GetEnvInteger(("FORCE_" + strName).c_str(), &iValue) == 0)
    st_StoreLowByte(iNumber, iValue);
}

void st_SetOlderNames() {
  for (const OlderName& zOlder : kOlderNames) {
    int iValue = 0;
    if (st_GetEnvInteger(zOlder.acVariable, &iValue) == 0) st_StoreLowByte(zOlder.iSwitch, iValue);
  }
}

void st_SetNamedSwitches() {
  for (int32_t i = 0; i < ax_GetSwitchCount(); ++i) {
    const char* const acName = ax_GetSwitchName(i);
    if (acName == nullptr || acName[0] == '\0' || st_IsSkipped(i)) continue;
    st_OverrideSwitch(i);
  }
}

// A conversion-mode switch whose variable may be refused by the systems of the
// model: reads the variable (or, when locked, applies the override rule) and
// keeps the new value only when bAccept says the pair suits it.
template <typename Accept, typename Apply>
void st_SetGuardedSwitch(int32_t iNumber, Accept bAccept, Apply pfnApply) {
  const int iOld = ax_GetSwitchValue(iNumber, nullptr);
  if (!st_IsLocked()) {
    int iValue = 0;
    if (st_GetEnvInteger(ax_GetSwitchName(iNumber), &iValue) != 0) return;
    const int iNew = iValue & 0xFF;
    if (iNew == iOld || !bAccept(iNew)) return;
    st_StoreLowByte(iNumber, iNew);
    pfnApply();
    return;
  }
  st_OverrideSwitch(iNumber);
  const int iNew = ax_GetSwitchValue(iNumber, nullptr);
  if (iNew == iOld) return;
  if (bAccept(iNew))
    pfnApply();
  else
    st_StoreLowByte(iNumber, iOld);
}

bool st_IsParasolidTarget(int32_t iTarget) {
  constexpr int32_t kTargets[] = {105, 108, 109, 114, 115, 116, 131, 135, 138, 149, 160, 164, 184};
  for (const int32_t iMember : kTargets)
    if (iMember == iTarget) return true;
  return false;
}

void st_SetHealCasualByEnv(int32_t iSource, int32_t iTarget) {
  if (st_IsLocked()) return;
  int iValue = 0;
  if (st_GetEnvInteger("HEAL_CASUAL", &iValue) != 0) return;
  const int iNew = iValue & 0xFF;
  if (iNew == ax_GetSwitchValue(zuk::HEAL_CASUAL, nullptr)) return;
  if (iSource == 104 && iTarget == 117 && iNew == 2) {
    ax_SetSwitchValue(zuk::HEAL_CASUAL, 2);
    ax_ApplyPerformanceModePreset();
  } else if ((iSource == 117 || iSource == 179 || iSource == 195) && iTarget == 104 && iNew == 3) {
    ax_SetSwitchValue(zuk::HEAL_CASUAL, 3);
    ax_ApplyPerformanceModePreset();
  } else if (iNew == 1) {
    ax_SetSwitchValue(zuk::HEAL_CASUAL, 1);
    ax_SetPerformanceModeForMinimalHealing();
    st_SetToleranceForMinimalHealing();
  }
}

void st_SetConversionSwitchByEnv() {
  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iSource = 0;
  int32_t iTarget = 0;
  ax_GetModelOrgCadId(pzModel, &iSource);
  ax_GetModelDstCadId(pzModel, &iTarget);
  st_SetHealCasualByEnv(iSource, iTarget);
  st_SetGuardedSwitch(
      zuk::CONVERT_INTO_PROE_WITH_SIMP_OFF, [&](int iNew) { return iNew == 1 && iTarget == 104; },
      [] { ax_ApplyProeSimplificationOffPreset(); });
  st_SetGuardedSwitch(
      zuk::CONVERT_INTO_ZOVEDEZURU_AS_NURBS,
      [&](int iNew) { return iNew == 1 && (iTarget == 121 || iTarget == 166 || iTarget == 167); },
      [&] { ax_ApplyZovedezuruNurbsPreset(iSource, iTarget); });
  st_SetGuardedSwitch(
      zuk::PARASOLID_CONVERSION_TYPE, [&](int iNew) { return iNew <= 2 && st_IsParasolidTarget(iTarget); },
      [&] { st_SetSwitchForParasolidConversion(iSource, iTarget); });
}

void st_SetFileVersionSwitches() {
  if (st_IsLocked()) {
    st_OverrideSwitch(zuk::WRITE_OLD_FILE);
    st_OverrideSwitch(zuk::WRITE_OLD_FILE_REV);
    ax_SetWriteOldFileVersion(ax_GetSwitchValue(zuk::WRITE_OLD_FILE, nullptr),
                              ax_GetSwitchValue(zuk::WRITE_OLD_FILE_REV, nullptr));
    return;
  }
  int iMode = 0;
  if (st_GetEnvInteger("WRITE_OLD_FILE", &iMode) != 0) return;
  int iRevision = 0;
  if (st_GetEnvInteger("WRITE_OLD_FILE_REV", &iRevision) == 0) {
    ax_SetWriteOldFileVersion(iMode, iRevision);
    return;
  }
  constexpr int kDefaultRevision = 255;
  if (iMode >= 1 && iMode <= 3)
    ax_SetWriteOldFileVersion(iMode, kDefaultRevision);
  else
    ax_SetWriteOldFileVersion(0, 0);
}
}  // namespace ax_SetSwitchByEnvironment_cpp

int st_GetEnvInteger(const char* acName, int* piValue) {
  const char* const acValue = acName != nullptr ? std::getenv(acName) : nullptr;
  if (acValue == nullptr) {
    if (piValue != nullptr) *piValue = 0;
    return 1;
  }
  if (piValue != nullptr) *piValue = KxuStdAtoi(acValue);
  return 0;
}

int ax_SetSwitchByEnvironment() {
  using namespace ax_SetSwitchByEnvironment_cpp;
  st_SetConversionSwitchByEnv();
  st_SetOlderNames();
  st_SetNamedSwitches();
  st_SetFileVersionSwitches();
  ax_UpdateSwitchDependency();
  ax_CheckSpecialFlagAndToleranceDependency();
  return 0;
}

void st_SetHealCasualByEnvOrConfig() {
  // Only the two plain modes may come from here; 2 to 4 need their own presets.
  const auto bIsPlainMode = [](int iValue) { return static_cast<unsigned>(iValue) <= 1U; };
  int iValue = 0;
  if (st_GetEnvInteger("HEAL_CASUAL", &iValue) == 0 && bIsPlainMode(iValue)) {
    ax_SetSwitchValue(zuk::HEAL_CASUAL, static_cast<uint8_t>(iValue));
    return;
  }
  if (ax_ReadConfigInteger("ZUK", "MinimalHealing", &iValue) == 0 && bIsPlainMode(iValue))
    ax_SetSwitchValue(zuk::HEAL_CASUAL, static_cast<uint8_t>(iValue));
}
