// Keeps the back net and the element ids current when child elements join a
// representation scope.
#include "kfc_model/KxmRUHObserverForBackNet.h"

#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/SetBackNetVisitor.h"
#include "kfc_utility/KxuException.h"

namespace KxmRUHObserverForBackNet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRUHObserverForBackNet";

}  // namespace KxmRUHObserverForBackNet_cpp

namespace kfc {

void KxmRUHObserverForBackNet::SetBackNetUpToDown(KxmElement* pzElement, KxmCompRepBackNet* pzBackNet) {
  using namespace KxmRUHObserverForBackNet_cpp;
  try {
    if (pzElement == nullptr) throw KxuRuntimeError("pzElement != NULL", kSrc, __LINE__);
    if (pzBackNet == nullptr) throw KxuRuntimeError("pzBackNet != NULL", kSrc, __LINE__);
    // The whole topology below the element follows it into the back net.
    SetBackNetVisitor::Run(pzElement, pzBackNet);
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::SetBackNetUpToDown", kSrc)
}

void KxmRUHObserverForBackNet::OnPostAttach(KxmCompRepScope* pzScope, KxmCompRepChildElement* pzChild) {
  using namespace KxmRUHObserverForBackNet_cpp;
  try {
    if (pzScope == nullptr) throw KxuRuntimeError("pzScope != NULL", kSrc, __LINE__);
    if (pzChild == nullptr) throw KxuRuntimeError("pzChild != NULL", kSrc, __LINE__);
    SetBackNetUpToDown(pzChild, pzScope);
    if (pzChild->GetElementId() < 0) {
      pzChild->NotifyChanged();
      pzChild->SetElementId(pzScope->MakeNewElementId());
    }
  }
  KXU_CATCH_RETHROW("KxmRUHObserverForBackNet::OnPostAttach", kSrc)
}

}  // namespace kfc
