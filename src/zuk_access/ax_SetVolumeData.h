// Setters of a volume's bookkeeping data: layer, name, colour, display
// attributes, dummy slots, its own tolerances and its material name.
#pragma once

#include <cstdint>

#include "kfc_model/KxmMaterialColor.h"
#include "zuk_list/ax_ElementHandle.h"

// Unless said otherwise every failure ends in 99, reported under the setter's
// name with the failing check or callee as the message ("NULL pointer" for a
// null volume). A refused value changes nothing.

/// "$Layer" := iLayer; a negative layer removes it.
int ax_SetVolLayer(_AX_VOLUME* pzVolume, int32_t iLayer);
/// "$LayerText" := acText; null removes it.
int ax_SetVolLayerText(_AX_VOLUME* pzVolume, const char* acText);
/// "$Name" := acName; a null name becomes "Vol%ld" with the next number of a
/// process-wide counter that starts at 1 and is never reset.
int ax_SetVolName(_AX_VOLUME* pzVolume, const char* acName);
/// "$Color" := the whole record ("ax_SetElementMaterialColorProperty").
int ax_SetVolMaterialColor(_AX_VOLUME* pzVolume, const kfc::KxmMaterialColorDefinition* pzColor);
/// Removes "$Color".
int ax_RemoveVolMaterialColor(_AX_VOLUME* pzVolume);
/// Display attribute by index, as ax_GetVolDispAttr numbers them: 0 layer, 1
/// display, 2 pick (negative values refused: "Invalid display value", "Invalid
/// pick value"), 3 transparency and 4 colour id (the other one of the pair is
/// kept; both negative removes "$Color"), 5 to 7 accepted without effect;
/// "Invalid index" above 7.
int ax_SetVolDispAttr(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t iValue);
/// Dummy slot iIndex := iValue. Status: 0; 1 "NULL pointer"; 2 "Index is out of
/// range"; pushed on the error stack, never 99 for these.
int ax_SetVolDummy(_AX_VOLUME* pzVolume, int32_t iIndex, int32_t iValue);
/// "$CoincTol" := dTol, the volume's own point-coincidence tolerance; a
/// negative one removes it.
int ax_SetVolPointCoinc(_AX_VOLUME* pzVolume, double dTol);
/// "$MinCurveLen" := dLength; a negative one removes it.
int ax_SetVolCrvMinLen(_AX_VOLUME* pzVolume, double dLength);
/// "$Material" := acText; null removes it.
int ax_SetVolumeMaterial(_AX_VOLUME* pzVolume, const char* acText);
