// The kernel's object plug-in.
#include "zuk_env/KevObjectPlugin.h"

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KevObjectPlugin_cpp {
constexpr const char* kSrc = "src/zuk_env/KevObjectPlugin";

// The element's owner when that owner is a component representation, else null.
const kfc::KxmElementOwner* st_GetOwnerCompRep(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  const kfc::KxmSmartPtr<kfc::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
  if (pzOwner.IsNull() || !pzOwner->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass())) return nullptr;
  return pzOwner.GetPointer();
}
}  // namespace KevObjectPlugin_cpp

namespace zuk {

bool KevObjectPlugin::OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                                kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) {
  using namespace KevObjectPlugin_cpp;
  constexpr const char* kName = "KevObjectPlugin::OnCanLinkToGenericRUHList";
  try {
    if (pzMasterElement.IsNull()) throw kfc::KxuRuntimeError("!pzMasterElement.IsNull()", kSrc, __LINE__);
    if (pzSlaveElement.IsNull()) throw kfc::KxuRuntimeError("!pzSlaveElement.IsNull()", kSrc, __LINE__);
    const kfc::KxmElementOwner* const pzMasterRep = st_GetOwnerCompRep(pzMasterElement);
    const kfc::KxmElementOwner* const pzSlaveRep = st_GetOwnerCompRep(pzSlaveElement);
    return pzMasterRep == nullptr || pzSlaveRep == nullptr || pzMasterRep == pzSlaveRep;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace zuk
