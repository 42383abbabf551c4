// The instances that place a body in assemblies.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

/// *pnInstance := the number of instances whose content is the body (list
/// 38); when papInstance is given, a caller-owned array of them (ax_free;
/// null for none). Status: that of ax_GetAllElement.
int ax_GetBodyInstances(_AX_BODY* pzBody, int* pnInstance, _AX_INSTANCE*** papInstance);
