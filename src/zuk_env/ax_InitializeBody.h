// Bringing a body record into its initial state: lists, index tables, preview
// and, for a full initialisation, id, scratch data files, units and tolerances.
#pragma once

#include <cstdint>

#include "zuk_access/ax_BodyRecord.h"

/// Initialises pzBody; with bPartial not 0 only the lists, index tables and
/// preview (the body keeps its instances, id, units and data files). Stops at
/// the first failing step; what was set before stays set.
/// Status: 0; 2 lists; 3 index tables; 4 preview; 5 data files; 11 units; 21
/// tolerances; 31 shortest curve.
int ax_InitializeBody(_AX_BODY* pzBody, int bPartial);

/// Empties the body's primitive and history lists (forgetting, not freeing,
/// their members); with bDetach also takes the body's KxmBody out of every
/// assembly instance. Status: 0; 15 (17) the primitive (history) list getter;
/// 16 (18) its reset; 19 "ax_GetBodyKxmBody"; 99.
int st_InitList2(_AX_BODY* pzBody, int bDetach);

/// Makes the eight live (stored) index tables anew, dropping any containers a
/// reused body still had. Status: 0; 1..8 the getter of the n-th table; 10..17
/// its initialisation; tables in the order vertex, edge, TSur, loop, face,
/// shell, volume, attribute.
int st_InitIndex(_AX_BODY* pzBody);
int st_InitIndexStored(_AX_BODY* pzBody);

/// Empties both data file names; with LESS_MEMORY_MODE on, creates the body's
/// empty curve and surface data files in the process's private temporary
/// directory ("CrvData_<id>.dat", "SrfData_<id>.dat"; a name already taken by
/// another body gets a number added) and stores their names.
/// Status: 0; 11 no private directory; 12 (14) curve (surface) name not stored
/// or too long; 13 (15) "open file failed".
int st_InitTempDataFile(_AX_BODY* pzBody);

/// The global model's tolerances 0, 1, 2 become the body's coincidence, zero
/// and fit tolerances. Status: 0; 5 "Model is NULL"; 13, 15, 17 a failed read;
/// 14, 16, 18 a failed write.
int ax_CopyTolFromModelToBody(_AX_BODY* pzBody);

/// Counter iIndex (0 or 1) of the body. Status: 0; 1 "NULL pointer"; 2 "Index
/// is out of range".
int ax_SetBodyCounterPair(_AX_BODY* pzBody, int iIndex, int32_t iValue);

/// The body's length unit ("$LengthUnit"; negative removes it), as ax_SetBodyOrgUnit.
int ax_SetBodyUnit(_AX_BODY* pzBody, double dValue);
