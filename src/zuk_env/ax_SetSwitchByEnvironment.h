// Environment overrides of the processing switches: each named switch can be set
// by a variable of its own name, or only through ALLOW_/FORCE_ names when locked.
#pragma once

/// Applies the switch variables: first the conversion-mode switches HEAL_CASUAL,
/// CONVERT_INTO_PROE_WITH_SIMP_OFF, CONVERT_INTO_ZOVEDEZURU_AS_NURBS and
/// PARASOLID_CONVERSION_TYPE, each kept only for the system pairs it suits and
/// followed by its preset; then the older variable names, every other named
/// switch by the override rule (not ROTATE_UV_TURN_DIR, REFPNT_INFO_ON_FACE),
/// the file version switches through ax_SetWriteOldFileVersion, and last the
/// dependent switches and special tolerances with the tolerance variables.
/// Values are the low 8 bits of the variable's integer (text that is not a
/// number counts as 0).
/// Override rule for a switch named N: unless HEAL_CASUAL is 4, a set variable N
/// gives the value. With HEAL_CASUAL 4 the switch becomes 0 unless "ALLOW_"N is 1,
/// and a set "FORCE_"N gives the value; N itself is not read.
/// Returns 0.
int ax_SetSwitchByEnvironment();

/// Reads the integer variable acName: 0 and its value, or 1 and 0 when it is not
/// set. Text that is not a number is 0.
int st_GetEnvInteger(const char* acName, int* piValue);

/// HEAL_CASUAL from the variable "HEAL_CASUAL" when it holds 0 or 1, else from
/// the configuration key "MinimalHealing" of section "ZUK" when that reads as 0
/// or 1; else HEAL_CASUAL stays as it is.
void st_SetHealCasualByEnvOrConfig();
