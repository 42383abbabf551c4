// The kernel's object plug-in of the attribute class.
#include "zuk_env/KevAttributePlugin.h"

#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KevAttributePlugin_cpp {
constexpr const char* kSrc = "src/zuk_env/KevAttributePlugin";
}  // namespace KevAttributePlugin_cpp

namespace zuk {

bool KevAttributePlugin::OnCanLinkToGenericRUHList(kfc::KxmSmartPtr<kfc::KxmElement> pzMasterElement,
                                                   kfc::KxmSmartPtr<kfc::KxmElement> pzSlaveElement) {
  using namespace KevAttributePlugin_cpp;
  constexpr const char* kName = "KevAttributePlugin::OnCanLinkToGenericRUHList";
  try {
    if (m_bLinkFree != 0) return true;
    if (pzSlaveElement.IsNull()) throw kfc::KxuRuntimeError("!pzSlaveElement.IsNull()", kSrc, __LINE__);
    kfc::KxmObjectPlugin* const pzSlavePlugin = pzSlaveElement->GetObjectPlugin();
    if (pzSlavePlugin == nullptr) throw kfc::KxuRuntimeError("pzSlavePlugin != NULL", kSrc, __LINE__);
    return !pzSlavePlugin->OnUseElementReference(pzMasterElement, pzSlaveElement);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace zuk
