// The complete default switch set of the model's source and target systems:
// common settings, those of the source, of the target and of a few particular
// sources, then the dependent switches and special tolerances.
#pragma once

#include <cstdint>

/// Builds the switch set from a reset. HEAL_CASUAL, HEAL_EXTENDED, WRITE_OLD_FILE,
/// WRITE_OLD_FILE_REV (clamped), WRITE_MULTI_FILE, PART_WISE_CNV and
/// LESS_MEMORY_MODE survive the reset. *piOption: 1 forces the ZOVedezuru NURBS
/// block, 0 keeps it off, -1 lets the environment and the configuration decide
/// (a null option counts as -1).
/// Status: 0; 2 the source, 3 the target cannot be read (only the reset is made);
/// 5 the source or the target has no settings (no target and no dependent settings).
int ax_SetDefaultSwitch(const int* piOption);

/// Writes -1. Status: 0; 1 null pointer ("NULL pointer").
int ax_InitDefaultSwitchOption(int* piOption);

/// ax_SetDefaultSwitch with the option -1.
int ax_SetDefaultSwitchNoOption();

/// ax_SetDefaultSwitch with the option -1, then KEEP_G1_CONTINUITY 0 and the UV
/// parameterisation method of SET_UV_PARAMETERIZATION_METHOD. Status: 0; 11.
int ax_SetDefaultSwitchForManualHealing();

/// The settings of the source system, NORMALIZE_SRF 1 for every source.
/// Status: 0; 1 the source cannot be read; 2 no settings for it ("Illegal system ID").
int ax_SetSwitchByOriginalSystem();

/// For targets that only carry product structure: the defaults as if the model's
/// target were iHealingTarget (100 to 199), then the real target iCurrentTarget
/// back whatever the inner calls did. Nothing unless iCurrentTarget is the
/// model's target.
void ax_SetDefaultSwitchForTarget(int32_t iCurrentTarget, int32_t iHealingTarget);

/// 1 when the current model's target system is 117 or 179, else 0.
int ax_IsTargetCatiaV5();
