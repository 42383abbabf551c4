// Removal of check-error attributes (types 100 to 220) and model-level check
// records (type 99) before a model is checked again, repaired or simplified.
// Records of cancelled checks (type 98) and every other type stay.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// Removes every check attribute of each loaded body of the current model
/// and, when bWithModelRecords is not 0, the model's own type-99 attributes.
/// Status: 0; 1 "ax_DoForAllLoadedBodyInModel"; 2 "ax_RemoveAttributeOwnerAll".
int ck_RemoveAllCheckAttribute(int bWithModelRecords);
/// ck_RemoveAllCheckAttribute(1).
int ck_RemoveAllCheckAttribute();

/// Deletes the body's attributes of type iType; a failed deletion is reported
/// and the others still go. Status: 0; 11 "ax_GetAllAttributeTypeOwner".
int ck_RemoveCheckAttrInBody(_AX_BODY* pzBody, int iType);

/// Deletes the body's attributes of every category whose check switch is off.
/// Status: 0; 11 "ck_GetCheckSwitch"; 12 "ck_RemoveCheckAttrInBody".
int ck_RemoveUnnecessaryCheckAttrInBody(_AX_BODY* pzBody);
/// ck_RemoveUnnecessaryCheckAttrInBody on every loaded body of the current
/// model; the result of the body walk.
int ck_RemoveUnnecessaryCheckAttr();
