// The owner of an attribute: the element whose attribute list holds it, and the
// data-model element owner that stands for a kernel owner record.
#pragma once

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmElementOwner;
}  // namespace kfc

/// The parent in list 29 and its type code (255 and null without one); both
/// outputs are optional. Status: 0; 1 "NULL pointer"; 4 "ax_GetParentElement";
/// 11 "ax_GetElementType".
int ax_GetAttrOwner(void* pAttribute, char* peType, void** ppOwner);

/// The data-model owner of the attributes of a kernel owner record: a body's
/// component representation, the model's model component, or the occurrence
/// tree of an assembly's (root) occurrence. The output is emptied first.
/// Guarded frame: 0, or 99 after the report ("pzAttrOwner != 0",
/// "ppzYrf3AttrOwner != 0", "ax_GetElementType", "ax_GetBodyYrf3CompRep",
/// "ax_GetModelYrf3Model", "ax_GetAssemblyYrf3Occurrence", "pzOcc->IsRoot()",
/// "false" for any other kind of record).
int ax_GetAttrOwnerYrf3AttributeOwner(const void* pzAttrOwner,
                                      kfc::KxmSmartPtr<kfc::KxmElementOwner>* ppzYrf3AttrOwner);
