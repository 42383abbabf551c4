// The body record's primitive and history list controls, its generation tag
// and its load state.
#pragma once

#include <cstdint>

#include "zuk_access/ax_BodyRecord.h"

/// The address of the body's primitive (history) list control. Status: 0; 1
/// "NULL pointer" for a null body or output.
int ax_GetBodyPrimitiveList(_AX_BODY* pzBody, AxListControl** ppzList);
int ax_GetBodyHistoryList(_AX_BODY* pzBody, AxListControl** ppzList);

/// Status: 0; 1 "NULL pointer" for a null body (or output).
int ax_SetBodyGeneration(_AX_BODY* pzBody, int32_t iGeneration);
int ax_GetBodyGeneration(const _AX_BODY* pzBody, int32_t* piGeneration);
int ax_SetBodyLoadF(_AX_BODY* pzBody, int32_t iLoadF);
int ax_GetBodyLoadF(const _AX_BODY* pzBody, int32_t* piLoadF);
