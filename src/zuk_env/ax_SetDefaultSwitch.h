// Switch settings that follow from other switches or from the system pair, the
// special tolerances that suit a pair, and the presets for particular conversions.
#pragma once

/// The settings of PARASOLID_CONVERSION_TYPE for source iSource and target iTarget.
void st_SetSwitchForParasolidConversion(int iSource, int iTarget);

/// Minimal-healing switch settings; only while HEAL_CASUAL is 1. Targets 130 and
/// 147 leave a note and change nothing.
void ax_SetPerformanceModeForMinimalHealing();
/// Minimal-healing model tolerances for targets 117, 179 and 170.
void st_SetToleranceForMinimalHealing();

/// Switches derived from switches; nothing while HEAL_CASUAL is 4.
void ax_UpdateSwitchDependency();

/// Special tolerances and flags that suit the system pair, then
/// ax_CheckSpecialFlagAndToleranceDependency. Status: 0; 11 the target cannot be
/// read; 12 the source cannot be read; else that of the dependency check.
int st_SetAdditionalDefaultEnvironment();

/// Special tolerances that depend on the model tolerances, then the tolerance
/// variables of the environment. Status: 0; 11 target, 12 source, 13 tolerance 0,
/// 14 tolerance 6, 15 tolerance 1 cannot be read (settings made before stay).
int ax_CheckSpecialFlagAndToleranceDependency();

/// Turns off the fitting of parameter curves.
void st_SuppressUvcFitting();

/// Healing presets for the checker's conversions from one system family to another.
void st_SetHealForPDQFromUgToV5();
void st_SetHealForPDQFromV5ToNX();
