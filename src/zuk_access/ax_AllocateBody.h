// Allocation of a body record paired with its data-model body.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_BodyRecord.h"

namespace kfc {
class KxmBody;
}

/// A zero-filled body record tied to pzKxmBody, or to a new body (header type
/// code 10) of the current model's session when it is null. Status (pushed):
/// 0; 1 "NULL pointer"; the code of ax_calloc; 2 "Failed to allocate YRF3
/// entity."; the code of ax_SetElementType or ax_GetModelYrf3Model; 3 "Failed
/// to allocate KxmBody.". On a failure after the allocation nothing stays
/// allocated and *ppzBody is null.
int ax_AllocateBody(const kfc::KxmSmartPtr<kfc::KxmBody>& pzKxmBody, _AX_BODY** ppzBody);
int ax_AllocateBody(_AX_BODY** ppzBody);
