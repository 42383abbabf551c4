// Accessors of the model record's own fields: identity (system ids, product id,
// versions, text records), file names and file handles, tolerances and units.
#pragma once

#include <cstdint>
#include <cstdio>

#include "zuk_access/ax_ModelRecord.h"

namespace kfc {
class KxuString;
}

// Plain frame, "NULL input": 1 null model, 2 (3) null output.
int ax_GetModelOrgCadId(const _AX_MODEL* pzModel, int32_t* piCadId);
/// ax_GetModelOrgCadId of the global model.
int ax_GetSourceSystem(int32_t* piCadId);
int ax_GetModelDstCadId(const _AX_MODEL* pzModel, int32_t* piCadId);
/// ax_GetModelDstCadId of the global model.
int ax_GetCurrentModelDstCadId(int32_t* piCadId);
int ax_GetModelProductId(const _AX_MODEL* pzModel, int32_t* piProductId);
int ax_GetModelExecutionType(const _AX_MODEL* pzModel, int32_t* piType);
/// 3 when the second output is null; nothing is written then.
int ax_GetModelExecutionTime(const _AX_MODEL* pzModel, int32_t* piTime0, int32_t* piTime1);
int ax_GetModelExecutionTimeZUK(const _AX_MODEL* pzModel, int32_t* piTime0, int32_t* piTime1);
/// Version getters: only the model is tested; null outputs are skipped.
int ax_GetModelInputNutFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                               int32_t* piVer3);
int ax_GetModelOutputNutFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                                int32_t* piVer3);
int ax_GetModelKernelVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                         int32_t* piVer3);
// Plain setters of the same fields: 0; 1 "NULL input".
int ax_SetModelExecutionType(_AX_MODEL* pzModel, int32_t iType);
int ax_SetModelExecutionTime(_AX_MODEL* pzModel, int32_t iTime0, int32_t iTime1);
int ax_SetModelExecutionTimeZUK(_AX_MODEL* pzModel, int32_t iTime0, int32_t iTime1);
int ax_SetModelKernelVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3);

// Guarded frame: 0, or 99 after the report. Records are indexed 0..9 and
// returned into 88-byte buffers.
int ax_GetModelKernelRecord(const _AX_MODEL* pzModel, int32_t iIndex, char* acComment);
int ax_SetModelKernelRecord(_AX_MODEL* pzModel, int32_t iIndex, const char* acComment);
int ax_GetModelCadRecord(const _AX_MODEL* pzModel, int32_t iIndex, char* acComment);
int ax_SetModelCadRecord(_AX_MODEL* pzModel, int32_t iIndex, const char* acComment);
/// Into 80 bytes, cut at a character boundary.
int ax_GetModelNewTopAssemblyName(const _AX_MODEL* pzModel, char* acTopAssmName);
int ax_SetModelNewTopAssemblyName(_AX_MODEL* pzModel, const char* acTopAssmName);
int ax_GetModelNameToAvoid(const _AX_MODEL* pzModel, kfc::KxuString* pstrNameToAboid);
int ax_SetModelNameToAvoid(_AX_MODEL* pzModel, const kfc::KxuString& strNameToAvoid);
/// At most 256 bytes; byte 255 is always zero.
int ax_GetModelTopFuncName(const _AX_MODEL* pzModel, char* acTopFuncName);
int ax_SetModelTopFuncName(_AX_MODEL* pzModel, const char* acTopFuncName);

// File names (guarded frame) into or from 260-byte buffers. The setters append
// the model file extension when the name lacks it (see the .cpp).
int ax_GetModelFileNameToRead(const _AX_MODEL* pzModel, char* acName);
int ax_GetModelFileNameToWrite(const _AX_MODEL* pzModel, char* acName);
int ax_SetModelFileNameToRead(_AX_MODEL* pzModel, const char* acName);
int ax_SetModelFileNameToWrite(_AX_MODEL* pzModel, const char* acName);
/// Plain frame: 1 null model, 2 null output.
int ax_GetModelFilePtrToRead(const _AX_MODEL* pzModel, FILE** ppFile);
int ax_GetModelFilePtrToWrite(const _AX_MODEL* pzModel, FILE** ppFile);
/// Closes the read file the model holds, then stores pFile (may be null).
/// Status: 0; 1 "NULL input" (pushed).
int ax_ReplaceModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pFile);
/// Shut-down: close and clear the global model's files.
int st_CloseModelFileToRead();
int st_CloseModelFileToWrite();
int st_CloseModelFiles();

// Tolerances and units, plain frame.
int ax_GetModelUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelUnit(_AX_MODEL* pzModel, double dUnit);
/// Tolerance iIndex (0..15); unless bRaw, tolerances 5 and 6 are raised to
/// tolerance 0. Codes 1, 2 under "st_GetModelTolerance"; 3 under "ax_GetModelTolerance".
int st_GetModelTolerance(const _AX_MODEL* pzModel, int32_t iIndex, int32_t bRaw, double* pdTol);
int ax_GetModelTolerance(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol);
/// As stored; what whole-set copies use.
int ax_GetModelToleranceRaw(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol);
int ax_GetModelToleranceDirect(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol);
/// Point-coincidence, underflow and fitting tolerances for the geometry core.
int ax_GetModelCalcTolerances(const _AX_MODEL* pzModel, double adCalcTol[3]);
int ax_GetModelUVTolerance(const _AX_MODEL* pzModel, int32_t iIndex, double* pdTol);
int ax_GetModelTolFitOrg(const _AX_MODEL* pzModel, double* pdTol);
int ax_SetModelTolFitOrg(_AX_MODEL* pzModel, double dTol);
int ax_GetModelTolFitPreProcess(const _AX_MODEL* pzModel, double* pdTol);
int ax_SetModelTolFitPreProcess(_AX_MODEL* pzModel, double dTol);
