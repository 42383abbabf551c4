// Model events 8 and 9 around relation changes.
#include "kfc_model/KxmRUHObserverForEfcBackNet.h"

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObject.h"
#include "kfc_utility/KxuException.h"

namespace KxmRUHObserverForEfcBackNet_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRUHObserverForEfcBackNet";
constexpr int32_t kEventAttached = 8;
constexpr int32_t kEventDetached = 9;
}  // namespace KxmRUHObserverForEfcBackNet_cpp

namespace kfc {

void KxmRUHObserverForEfcBackNet::OnPostAttach(KxmObject* pzOwner, KxmObject* pzMember) {
  using namespace KxmRUHObserverForEfcBackNet_cpp;
  try {
    if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
    if (pzMember == nullptr) throw KxuRuntimeError("pzMember != NULL", kSrc, __LINE__);
    pzOwner->SendModelEvent(KxmModelEvent{kEventAttached, pzOwner});
    pzMember->SendModelEvent(KxmModelEvent{kEventAttached, pzMember});
  }
  KXU_CATCH_RETHROW_AT("KxmRUHObserverForEfcBackNet::OnPostAttach", kSrc, 20)
}

void KxmRUHObserverForEfcBackNet::OnPostAttach(KxmObject* pzElement) {
  using namespace KxmRUHObserverForEfcBackNet_cpp;
  try {
    if (pzElement == nullptr) throw KxuRuntimeError("pzElement != NULL", kSrc, __LINE__);
    pzElement->SendModelEvent(KxmModelEvent{kEventDetached, pzElement});
  }
  KXU_CATCH_RETHROW_AT("KxmRUHObserverForEfcBackNet::OnPostAttach", kSrc, 36)
}

}  // namespace kfc
