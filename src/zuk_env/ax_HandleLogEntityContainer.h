// Finding and preparing the log entity container of an element owner: the
// container kind for component representations and the default kind for the rest.
#pragma once

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmCompRep;
class KxmElementOwner;
}  // namespace kfc

namespace zuk {
class KelCompRepLogEntityContainer;
class KelLogEntityContainer;
}  // namespace zuk

// Status: 0, or 99 after the report of a failed precondition or a callee's
// exception; the output is written last, so a failure leaves it unchanged.

/// The representation's container, or null when it has none. Preconditions
/// "!pzRep.IsNull()", "ppzContainer != 0"; a container of another kind fails
/// with "!pzContainer.IsNull()".
int ax_FindCompRepLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                     kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer>* ppzContainer);
/// The representation's container, created in its family and attached when it
/// has none. As above, and "pzFamily != 0".
int ax_PrepareCompRepLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzRep,
                                        kfc::KxmSmartPtr<zuk::KelCompRepLogEntityContainer>* ppzContainer);
/// The owner's container, created when missing (the representation kind for a
/// component representation, else the default kind). ppzContainer may be null.
int ax_PrepareElementOwnerLogEntityContainer(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                                             kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer);
