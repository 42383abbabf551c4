// The kernel's own leftovers in a representation: edge and face uses that
// belong to no loop or shell, which only the kernel's lock keeps alive.
#pragma once

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmCompRep;
}

/// Walks the edges, faces, loops and shells of the representation's scope (in
/// that order) and deletes every use below them whose owner link is empty: an
/// edge's or loop's edge use without loop, a face's or shell's face use without
/// shell; each deleted use loses the kernel's lock right after.
/// Status: 0; 99 after a report ("!pzCompRep.IsNull()" for a null
/// representation, "ax_UnlockAllElement" for a failed unlock).
int ax_ClearZukSpecificElement(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzCompRep);
