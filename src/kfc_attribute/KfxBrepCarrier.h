// The B-rep element that stands for another one: where an attribute attached
// to a loop, trimmed face, trimmed edge or shell goes, and where a trimmed
// element finds its body.
#pragma once

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// The carrier of an attachment: a trimmed edge's edge (code 3), a loop's face
/// (5), a trimmed face's face (7), a shell's volume (8). Null when that link is
/// empty or the element has another code.
KxmSmartPtr<KxmElement> KfxGetAttachCarrier(const KxmSmartPtr<KxmElement>& pzElement);

/// The element through which a trimmed element reaches its body: a trimmed
/// vertex's edge (code 1), a trimmed edge's edge (3), a trimmed face's shell
/// (7). Null when that link is empty or the element has another code.
KxmSmartPtr<KxmElement> KfxGetBodyCarrierOfTrimmedElement(const KxmSmartPtr<KxmElement>& pzElement);

}  // namespace kfc
