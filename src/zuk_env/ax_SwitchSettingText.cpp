// Switch settings written as text: parsing once, applying per source.
#include "zuk_env/ax_SwitchSettingText.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_SpecialTolerances.h"
#include "zuk_env/ax_SwitchValue.h"

namespace ax_SwitchSettingText_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SwitchSettingText";
using namespace zuk;

std::string_view st_Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Splits at cDelimiter outside parentheses.
std::vector<std::string_view> st_Split(std::string_view text, char cDelimiter) {
  std::vector<std::string_view> vecParts;
  int iDepth = 0;
  size_t nStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++iDepth;
    if (text[i] == ')') --iDepth;
    if (text[i] == cDelimiter && iDepth == 0) {
      vecParts.push_back(st_Trim(text.substr(nStart, i - nStart)));
      nStart = i + 1;
    }
  }
  const std::string_view last = st_Trim(text.substr(nStart));
  if (!last.empty() || !vecParts.empty()) vecParts.push_back(last);
  return vecParts;
}

[[noreturn]] void st_Refuse(const std::string& strWhat) {
  throw kfc::KxuRuntimeErrorWithMsg(strWhat.c_str(), kSrc, __LINE__);
}

template <void (*Setter)(_AX_MODEL*, int32_t)>
void st_CallInt(double dValue) {
  Setter(ax_GetModel(), static_cast<int32_t>(dValue));
}
template <void (*Setter)(_AX_MODEL*, double)>
void st_CallDouble(double dValue) {
  Setter(ax_GetModel(), dValue);
}

// The special tolerance and flag setters that the default tables call.
const std::map<std::string, void (*)(double), std::less<>>& st_Setters() {
  static const std::map<std::string, void (*)(double), std::less<>> kSetters = {
      {"ax_SetAngleTolCheckNearlyClosedSurf", &st_CallDouble<ax_SetAngleTolCheckNearlyClosedSurf>},
      {"ax_SetTol4ApxTinyEdge", &st_CallDouble<ax_SetTol4ApxTinyEdge>},
      {"ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop",
       &st_CallInt<ax_SetFlagToUseOldRoutineToInsertCurveIntoBadLoop>},
      {"ax_SetFlagToAvoidIncreasingVSGap", &st_CallInt<ax_SetFlagToAvoidIncreasingVSGap>},
      {"ax_SetFlagToCleanInMergeShortCurveConnectExtended",
       &st_CallInt<ax_SetFlagToCleanInMergeShortCurveConnectExtended>},
      {"ax_SetFlagToFitWithSmallTolForAnalyticSurface", &st_CallInt<ax_SetFlagToFitWithSmallTolForAnalyticSurface>},
      {"ax_SetFlagToAvoidCreatingSmallElement", &st_CallInt<ax_SetFlagToAvoidCreatingSmallElement>},
      {"ax_SetFlagToExtendSurfInRemovingEdge", &st_CallInt<ax_SetFlagToExtendSurfInRemovingEdge>},
      {"ax_SetFlagToConvertFromProeToProe", &st_CallInt<ax_SetFlagToConvertFromProeToProe>},
      {"ax_SetFlagToSkipShellInterfereInSeparatingOuterShell",
       &st_CallInt<ax_SetFlagToSkipShellInterfereInSeparatingOuterShell>},
      {"ax_SetFlagToConvertToNX", &st_CallInt<ax_SetFlagToConvertToNX>},
  };
  return kSetters;
}

int32_t st_SwitchNumber(std::string_view name) {
  static const std::map<std::string, int32_t, std::less<>> kNumbers = [] {
    std::map<std::string, int32_t, std::less<>> numbers;
    for (int32_t i = 0; i < kAxSwitchCount; ++i)
      if (const char* acName = ax_GetSwitchName(i); acName != nullptr && acName[0] != '\0') numbers[acName] = i;
    return numbers;
  }();
  const auto it = kNumbers.find(name);
  return it == kNumbers.end() ? -1 : it->second;
}

double st_ParseNumber(std::string_view text) {
  double dValue = 0.0;
  const auto [pcEnd, eError] = std::from_chars(text.data(), text.data() + text.size(), dValue);
  if (eError != std::errc() || pcEnd != text.data() + text.size())
    st_Refuse("not a number: " + std::string(text));
  return dValue;
}

AxSwitchSetting st_ParseSetting(std::string_view text) {
  AxSwitchSetting zSetting;
  if (const size_t nOpen = text.find(" (unchanged for "); nOpen != std::string_view::npos) {
    if (text.back() != ')') st_Refuse("unclosed note: " + std::string(text));
    const size_t nListStart = nOpen + std::string_view(" (unchanged for ").size();
    zSetting.veciUnchangedFor = ax_ParseSystemList(text.substr(nListStart, text.size() - 1 - nListStart));
    text = st_Trim(text.substr(0, nOpen));
  }
  const std::vector<std::string_view> vecWords = st_Split(text, ' ');
  if (vecWords.size() != 2 && vecWords.size() != 3) st_Refuse("not a setting: " + std::string(text));
  zSetting.strName = std::string(vecWords.front());
  if (vecWords.size() == 3) {
    if (vecWords[1] == "or")
      zSetting.eOp = AxSwitchSetting::Op::Or;
    else if (vecWords[1] == "and")
      zSetting.eOp = AxSwitchSetting::Op::And;
    else
      st_Refuse("not an operation: " + std::string(text));
  }
  zSetting.dValue = st_ParseNumber(vecWords.back());
  if (const auto it = st_Setters().find(vecWords.front()); it != st_Setters().end()) {
    if (zSetting.eOp != AxSwitchSetting::Op::Store) st_Refuse("a setter only stores: " + std::string(text));
    zSetting.eOp = AxSwitchSetting::Op::Call;
    zSetting.pfSetter = it->second;
    return zSetting;
  }
  zSetting.iSwitch = st_SwitchNumber(vecWords.front());
  if (zSetting.iSwitch < 0) st_Refuse("no such switch: " + zSetting.strName);
  if (zSetting.dValue < 0 || zSetting.dValue > 255 || zSetting.dValue != static_cast<int>(zSetting.dValue))
    st_Refuse("not a switch value: " + std::string(text));
  return zSetting;
}

void st_Apply(const AxSwitchSetting& zSetting) {
  if (zSetting.eOp == AxSwitchSetting::Op::Call) {
    zSetting.pfSetter(zSetting.dValue);
    return;
  }
  const int iValue = static_cast<int>(zSetting.dValue);
  const int iOld = ax_GetSwitchValue(zSetting.iSwitch, nullptr);
  int iNew = iValue;
  if (zSetting.eOp == AxSwitchSetting::Op::Or) iNew = iOld | iValue;
  if (zSetting.eOp == AxSwitchSetting::Op::And) iNew = iOld & iValue;
  ax_SetSwitchValue(zSetting.iSwitch, static_cast<uint8_t>(iNew));
}

std::vector<AxSwitchGroup>::iterator st_FindGroup(std::vector<AxSwitchGroup>& vecGroups, std::string_view key) {
  return std::find_if(vecGroups.begin(), vecGroups.end(),
                      [&](const AxSwitchGroup& zGroup) { return zGroup.strKey == key; });
}
}  // namespace ax_SwitchSettingText_cpp

namespace zuk {

std::vector<int32_t> ax_ParseSystemList(std::string_view text) {
  using namespace ax_SwitchSettingText_cpp;
  static const std::map<std::string, std::vector<int32_t>, std::less<>> kGroups = {
      // As a source, P never holds 131: that system has no source settings.
      {"P", {105, 108, 109, 114, 115, 116, 135, 138, 149, 160, 164, 184}},
      {"V5", {117, 179, 195}},
      {"V5X", {117, 163, 170, 179, 195}},
      {"CM", {121, 123, 137, 166, 167}},
      {"AC", {102, 119, 141, 142, 143, 144, 146, 173, 192}},
      {"V4", {101, 106, 107, 111}},
  };
  std::vector<int32_t> veciSystems;
  for (const std::string_view word : st_Split(text, ',')) {
    if (const auto it = kGroups.find(word); it != kGroups.end()) {
      veciSystems.insert(veciSystems.end(), it->second.begin(), it->second.end());
      continue;
    }
    const double dId = st_ParseNumber(word);
    if (dId < 100 || dId > 499) st_Refuse("not a system: " + std::string(word));
    veciSystems.push_back(static_cast<int32_t>(dId));
  }
  return veciSystems;
}

std::vector<AxSwitchSetting> ax_ParseSwitchSettings(std::string_view text) {
  using namespace ax_SwitchSettingText_cpp;
  std::vector<AxSwitchSetting> vecSettings;
  for (const std::string_view part : st_Split(text, ',')) vecSettings.push_back(st_ParseSetting(part));
  return vecSettings;
}

AxSwitchRow ax_ParseSwitchRow(std::string_view common, std::string_view particular) {
  using namespace ax_SwitchSettingText_cpp;
  AxSwitchRow zRow;
  zRow.vecCommon = ax_ParseSwitchSettings(common);
  for (const std::string_view group : st_Split(particular, ';')) {
    const size_t nColon = group.find(':');
    if (nColon == std::string_view::npos) st_Refuse("no sources: " + std::string(group));
    zRow.For(st_Trim(group.substr(0, nColon)), group.substr(nColon + 1));
  }
  return zRow;
}

AxSwitchRow& AxSwitchRow::Also(std::string_view text) {
  for (AxSwitchSetting& zSetting : ax_ParseSwitchSettings(text)) vecCommon.push_back(std::move(zSetting));
  return *this;
}

AxSwitchRow& AxSwitchRow::Instead(std::string_view text) {
  using namespace ax_SwitchSettingText_cpp;
  for (AxSwitchSetting& zNew : ax_ParseSwitchSettings(text)) {
    const auto it = std::find_if(vecCommon.begin(), vecCommon.end(),
                                 [&](const AxSwitchSetting& zOld) { return zOld.strName == zNew.strName; });
    if (it == vecCommon.end()) st_Refuse("nothing to replace: " + zNew.strName);
    *it = std::move(zNew);
  }
  return *this;
}

AxSwitchRow& AxSwitchRow::NotSet(std::string_view name) {
  using namespace ax_SwitchSettingText_cpp;
  const auto it = std::find_if(vecCommon.begin(), vecCommon.end(),
                               [&](const AxSwitchSetting& zOld) { return zOld.strName == name; });
  if (it == vecCommon.end()) st_Refuse("nothing to drop: " + std::string(name));
  vecCommon.erase(it);
  return *this;
}

AxSwitchRow& AxSwitchRow::For(std::string_view key, std::string_view text, bool bInPlace) {
  using namespace ax_SwitchSettingText_cpp;
  AxSwitchGroup zGroup{std::string(key), ax_ParseSystemList(key), ax_ParseSwitchSettings(text)};
  if (!bInPlace) {
    vecGroups.push_back(std::move(zGroup));
    return *this;
  }
  const auto it = st_FindGroup(vecGroups, key);
  if (it == vecGroups.end()) st_Refuse("no group to replace: " + std::string(key));
  *it = std::move(zGroup);
  return *this;
}

AxSwitchRow& AxSwitchRow::Without(std::string_view key) {
  using namespace ax_SwitchSettingText_cpp;
  const auto it = st_FindGroup(vecGroups, key);
  if (it == vecGroups.end()) st_Refuse("no group to drop: " + std::string(key));
  vecGroups.erase(it);
  return *this;
}

bool ax_IsSystemIn(const std::vector<int32_t>& veciSystems, int32_t iSystem) {
  return std::find(veciSystems.begin(), veciSystems.end(), iSystem) != veciSystems.end();
}

void ax_ApplySwitchSettings(const std::vector<AxSwitchSetting>& vecSettings, int32_t iSource) {
  for (const AxSwitchSetting& zSetting : vecSettings)
    if (!ax_IsSystemIn(zSetting.veciUnchangedFor, iSource)) ax_SwitchSettingText_cpp::st_Apply(zSetting);
}

void ax_ApplySwitchRow(const AxSwitchRow& zRow, int32_t iSource) {
  ax_ApplySwitchSettings(zRow.vecCommon, iSource);
  for (const AxSwitchGroup& zGroup : zRow.vecGroups)
    if (ax_IsSystemIn(zGroup.veciSources, iSource)) ax_ApplySwitchSettings(zGroup.vecSettings, iSource);
}

}  // namespace zuk
