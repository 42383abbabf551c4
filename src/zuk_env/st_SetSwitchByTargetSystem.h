// The switch settings each target system needs, refined by the source system:
// the target step of the default switches.
#pragma once

#include <cstdint>

/// The target step of ax_SetDefaultSwitch for the model's source iSource and
/// target iTarget, with the option word iOption of the ZOVedezuru NURBS block
/// (1 on, 0 off, -1 the environment or configuration decides).
/// Status: 0; 5 the target has no settings (nothing is changed).
int st_SetSwitchByTargetSystem(int32_t iSource, int32_t iTarget, int iOption);

/// Whether the ZOVedezuru NURBS block applies for the option word iOption.
bool st_ZovedezuruNurbsWanted(int iOption);
