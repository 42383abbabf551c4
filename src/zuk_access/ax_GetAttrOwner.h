// The owner of an attribute: the element whose attribute list holds it.
#pragma once

/// The parent in list 29 and its type code (255 and null without one); both
/// outputs are optional. Status: 0; 1 "NULL pointer"; 4 "ax_GetParentElement";
/// 11 "ax_GetElementType".
int ax_GetAttrOwner(void* pAttribute, char* peType, void** ppOwner);
