// The host's per-model warning-message callback: registration, read-back and
// the call, which always runs under the host's own numeric locale.
#pragma once

#include <cstdint>

#include "zuk_access/ax_ModelRecord.h"

/// Stores the callback (null allowed) and its user data. Status: 0; 99 null
/// model ("NULL pointer") or an exception.
int ax_SetModelWarningMessageCallback(_AX_MODEL* pzModel, AxWarningMessageCallBackFunc pfnCallBack,
                                      uint64_t nUserData);

/// Copies out what is stored; either output may be null. Status: 0; 99.
int ax_GetModelWarningMessageCallback(const _AX_MODEL* pzModel, AxWarningMessageCallBackFunc* ppfnCallBack,
                                      uint64_t* pnUserData);

/// Calls the stored callback with (iLevel, acMessage, user data) and returns its
/// status unchanged; 0 when none is stored. 99 for a null model ("pzModel != 0")
/// or a callback that throws ("an exception thrown in callback function").
int ax_ExecWarningMessageCallback(const _AX_MODEL* pzModel, const char* acMessage, uint32_t iLevel);
