// Kernel start-up: the one model record of the process with its data-model
// model, default settings, file names, temporary directory and status file.
#pragma once

#include <cstdint>

#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "zuk_access/ax_ModelRecord.h"

/// Starts the kernel; nothing while it is started (returns 0). pzTable (may be
/// null) is handed to ax_CreateYrf3Model. A failure leaves what was built; the
/// caller calls ax_clrall next.
/// Status: 0; the code of ax_AllocateModel; 5001 the data-model model could not
/// be made; 11 "internal error" (switch table size); the code of
/// ax_SetFileExtension, ax_SetFileExtensionForBody, ax_SetParamFileName or
/// ax_PrepareTempDirectory; 99 exception.
int ax_inienv(kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable);

/// The model-data step of ax_inienv: data-model model, lists, units, default
/// tolerances, versions, system ids 100/100, special values, execution time.
/// Status: 0; 5001 the data-model model could not be made or stored.
int st_InitializeModelData(_AX_MODEL* pzModel, kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable);

/// The kernel-initialised flag: 1 from a successful ax_inienv to ax_clrall.
int32_t ax_IsKernelInitialized();
void ax_SetKernelInitialized(int32_t iFlag);
void ax_ClearKernelInitialized();

/// Local date as YYYYMMDD and time as HHMMSS; null outputs are skipped.
void ax_GetCurrentDateAndTime(int32_t* piDate, int32_t* piTime);
/// The same moment as six fields, month 1 to 12; null outputs are skipped.
void ax_GetCurrentDateTimeFields(int32_t* piYear, int32_t* piMonth, int32_t* piDay, int32_t* piHour,
                                 int32_t* piMinute, int32_t* piSecond);
