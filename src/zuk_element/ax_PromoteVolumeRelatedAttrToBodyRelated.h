// Attributes that described a volume or a body moved up to the new owner when
// a volume becomes a body or a body becomes an assembly instance.
#pragma once

#include <cstdint>

#include "zuk_list/ax_ElementHandle.h"

// All of them: 0, or 99 after the report of a raised error. Relations moved
// before a failure stay moved.

/// Every attribute related to the body is related to the assembly instead.
/// "pzAssembly != 0", "pzBody != 0", "bFound" (a relation that vanished).
int ax_PromoteBodyRelatedAttrToAssmRelated(_AX_ASSEMBLY* pzAssembly, _AX_BODY* pzBody);

/// st_PromoteVolumeRelatedAttrToBodyRelated for every volume of the body.
int ax_PromoteVolumeRelatedAttrToBodyRelated(_AX_BODY* pzBody);

/// The volume's user attributes become the body's (below); the others stay on
/// the volume. Then the volume's properties as VOLUME_PROPERTY_TO_BODY_PROPERTY
/// asks. "pzVol != 0", "pzBody != 0".
int st_PromoteVolumeRelatedAttrToBodyRelated(_AX_VOLUME* pzVolume, _AX_BODY* pzBody);
/// st_PromoteUserAttributeToBodyRelated for a user attribute (type 23); any
/// other attribute is left where it is.
int st_PromoteAttributeToBodyRelated(_AX_ATTRIBUTE* pzAttr, _AX_BODY* pzBody);
/// The user attribute loses its relations to elements, is related to the body
/// and moves from the body's attribute list to the model's: held by the model,
/// related to the body. "eType == AX_USER_ATTR", "bFound".
int st_PromoteUserAttributeToBodyRelated(_AX_ATTRIBUTE* pzAttr, _AX_BODY* pzBody);

/// With bit 0 of iFlags: the volume's text property "$Material", when it has
/// one, is set on the component of the body's representation. Without it
/// nothing happens. "! pzYrf3Volume.IsNull()".
int ax_PromoteElementPropertyVolumeToBody(_AX_VOLUME* pzVolume, _AX_BODY* pzBody, int32_t iFlags);
