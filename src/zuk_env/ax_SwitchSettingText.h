// Switch settings written as text, the way the default tables read: a list
// like "TRIM_SURFACE 1, CHECK_SRF_TYPE 1 (unchanged for AC, 148), RESET_BAD_UVC or 16"
// for every source, and "105: A 1, B 2; V5X, 133: C 0" for particular sources.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zuk {

/// One setting: a switch stored, or'ed or and'ed with a value, or a special
/// tolerance or flag setter of the current model called with it.
struct AxSwitchSetting {
  enum class Op : char { Store, Or, And, Call };
  std::string strName;                 // switch or setter name
  int32_t iSwitch = -1;                // -1 for a setter
  void (*pfSetter)(double) = nullptr;  // for Op::Call
  Op eOp = Op::Store;
  double dValue = 0.0;
  std::vector<int32_t> veciUnchangedFor;  // sources that keep the earlier value
};

/// Settings that apply to the sources of one group key ("105", "V5X, 133").
struct AxSwitchGroup {
  std::string strKey;
  std::vector<int32_t> veciSources;
  std::vector<AxSwitchSetting> vecSettings;
};

/// A target row: settings for every source, then those of particular sources.
struct AxSwitchRow {
  std::vector<AxSwitchSetting> vecCommon;
  std::vector<AxSwitchGroup> vecGroups;

  /// "also": appends settings for every source.
  AxSwitchRow& Also(std::string_view text);
  /// "instead": replaces the setting of the same name for every source.
  AxSwitchRow& Instead(std::string_view text);
  /// "not set": drops the setting of that name for every source.
  AxSwitchRow& NotSet(std::string_view name);
  /// "for G": adds a group; with bInPlace it replaces the group of the same key.
  AxSwitchRow& For(std::string_view key, std::string_view text, bool bInPlace = false);
  /// "without the family entry for G".
  AxSwitchRow& Without(std::string_view key);
};

/// Systems of a list of ids and group names (P, V5, V5X, CM, AC, V4), as sources.
/// Throws KxuRuntimeError on a word that is neither.
std::vector<int32_t> ax_ParseSystemList(std::string_view text);

/// Parses a list of settings. Throws KxuRuntimeError naming what cannot be read.
std::vector<AxSwitchSetting> ax_ParseSwitchSettings(std::string_view text);

/// Parses a row from its two columns.
AxSwitchRow ax_ParseSwitchRow(std::string_view common, std::string_view particular);

/// Applies the settings in order for source iSource.
void ax_ApplySwitchSettings(const std::vector<AxSwitchSetting>& vecSettings, int32_t iSource);

/// Applies the row: every-source settings, then each group that holds iSource.
void ax_ApplySwitchRow(const AxSwitchRow& zRow, int32_t iSource);

/// True when iSystem is in the list.
bool ax_IsSystemIn(const std::vector<int32_t>& veciSystems, int32_t iSystem);

}  // namespace zuk
