// The global model record and the small model settings the environment owns:
// system ids and product id, file streams, neutral-file versions, the
// tolerance snapshot, the limit of modification and the checker's pre-process options.
#pragma once

#include <cstdint>
#include <cstdio>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_ModelRecord.h"

namespace kfc {
class KxmComponent;
}

/// The global model; null before start-up and after shut-down.
_AX_MODEL* ax_GetModel();
/// Makes pzModel the global model (start-up right after allocation, shut-down
/// with null).
void ax_SetModel(_AX_MODEL* pzModel);

/// The body the element-building functions currently work on.
struct AxCurrentBodyState {
  int32_t iBodyIndex;  // -1 when none
  _AX_BODY* pzBody;
};
/// Address of the process-wide current-body pair.
AxCurrentBodyState* ax_GetCurrentBodyState();

// Model setters; failures go to the geometry core's error stack (erPush).
/// Status: 0; 1 "NULL input"; 5 "invalid original CADID" outside 100..499.
int ax_SetModelOrgCadId(_AX_MODEL* pzModel, int32_t iCadId);
/// Status: 0; 1 "NULL input"; 5 "invalid target CADID" outside 100..499.
int ax_SetModelDstCadId(_AX_MODEL* pzModel, int32_t iCadId);
/// Status: 0; 1 "NULL input". No range check.
int ax_SetModelProductId(_AX_MODEL* pzModel, int32_t iProductId);
/// Store the stream without closing the one held. Status: 0; 1 "NULL input".
int ax_SetModelFilePtrToRead(_AX_MODEL* pzModel, FILE* pFile);
int ax_SetModelFilePtrToWrite(_AX_MODEL* pzModel, FILE* pFile);
/// Status: 0; 1 "NULL input".
int ax_SetModelInputNutFileVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3);
int ax_SetModelOutputNutFileVer(_AX_MODEL* pzModel, int32_t iVer0, int32_t iVer1, int32_t iVer2, int32_t iVer3);

/// SSSTTK from source S and target T = 100 * K + TT; -1 when that does not fit
/// 32 bits.
int32_t ax_MakeProductId(int32_t iSource, int32_t iTarget);
/// Status: 0; 1 last digit outside 1..4; 2 id outside 100000..499999. Null
/// outputs are skipped.
int ax_ParseProductID(int32_t iProductId, int32_t* piSource, int32_t* piTarget);

/// The product id that every representation of the component gives
/// ("$OrgCadId" and "$TargetCadId", 100 where absent) into *piProductId when
/// they all agree and it is above 0; otherwise *piProductId is left alone.
/// Status: 0; 99 after the report ("!pzComponent.IsNull()", "piProductId != NULL").
int st_GetCompProductID(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent, int32_t* piProductId);

/// Copy the global model's sixteen tolerances (as stored) and four UV
/// tolerances into the process-wide snapshot, and back. Status: that of the
/// last UV-tolerance call.
int st_SaveModelTolerances();
int st_RestoreModelTolerances();

/// The largest movement allowed when geometry is modified: model tolerance 10
/// when above 0, else 100 times the largest of the source coincidence tolerance
/// and tolerances 2, 6 and 5, at most 20. Status: 0; 1 null output or tolerance
/// 10 unreadable; 11, 12, 13 for the coincidence tolerance, tolerance 2, 6 or 5.
int ax_GetLimitOfMod(double* pdLimit);

/// 1 when the global model's source system is 117, 179 or 195, else 0.
int ax_IsSourceCatiaV5Family();

/// Pre-process options of the sibling checker, index 0..10.
/// Status: 0; 1 "NULL pointer"; 2 "Index is out of range".
int ax_GetPreProcessForPellory(int32_t iIndex, int32_t* piValue);
/// Status: 0; 1 "Index is out of range".
int ax_SetPreProcessForPellory(int32_t iIndex, int32_t iValue);
