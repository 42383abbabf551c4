// The per-model flags of the automatic stitching: which preparation steps run
// before it stitches and which follow-up steps after it.
#pragma once

#include <cstdint>

struct _AX_MODEL;

// Every function takes a valid model (not tested for null). A flag is 0 (off)
// or any other value (on), stored unchanged. Pre-process indices are 0 to 5,
// post-process indices 0 to 9; negative indices are out of range.

/// Writes the start values: pre 1, 0, 1, 0, 0, 1; post 1, 1, 1, 0, 0, 0, 0, 0, 0, 1.
/// A null model is ignored.
void ax_InitializeAutoSwitchEnv(_AX_MODEL* pzModel);

/// Status: 0 ok; 1 "NULL pointer" (piValue); 2 "Index is out of range".
int ax_GetModelPreProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue);
int ax_GetModelPostProcessForAutoStitch(const _AX_MODEL* pzModel, int iIndex, int* piValue);

/// Status: 0 ok; 1 "Index is out of range" (nothing stored).
int ax_SetModelPreProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue);
int ax_SetModelPostProcessForAutoStitch(_AX_MODEL* pzModel, int iIndex, int iValue);
