// Environment overrides of the processing switches.
#include "zuk_env/ax_SetSwitchByEnvironment.h"

#include <array>
#include <cstdlib>
#include <string>

#include "kfc_utility/KxuStandardCFuncs.h"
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
  st_SetOlderNames();
  st_SetNamedSwitches();
  st_SetFileVersionSwitches();
  return 0;
}
