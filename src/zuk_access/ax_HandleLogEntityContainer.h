// Finding and preparing the log entity container of an element owner (the
// container kind for component representations and the default kind for the
// rest), and collecting every container of a model.
#pragma once

#include <vector>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_ModelRecord.h"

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

// Owners given as kernel records (model, body, assembly) stand for their
// data-model attribute owner (ax_GetAttrOwnerYrf3AttributeOwner, whose failure
// is reported by its name). ppzContainer may be null.

/// The owner's container, or null.
int ax_FindLogEntityContainerInOwner(const void* pzAttrOwner,
                                     kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer);
/// The owner's container, created when missing.
int ax_PrepareLogEntityContainerInOwner(const void* pzAttrOwner,
                                        kfc::KxmSmartPtr<zuk::KelLogEntityContainer>* ppzContainer);
/// Every container of the model, replacing the vector's content: the model's
/// own first, then per component its own, those of its occurrence trees and
/// those of its representations, in list order. "pzContainers != 0".
int ax_GetLogEntityContainerAll(const _AX_MODEL* pzModel,
                                std::vector<kfc::KxmSmartPtr<zuk::KelLogEntityContainer>>* pzContainers);
