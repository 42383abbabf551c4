// The shape-changed pre-change hook of the geometry relations.
#include "kfc_model/KxmRUH1To1ObserverForShapeChanged.h"

#include "kfc_model/KxmModelEvent.h"
#include "kfc_model/KxmObject.h"
#include "kfc_utility/KxuException.h"

namespace KxmRUH1To1ObserverForShapeChanged_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmRUH1To1ObserverForShapeChanged";
constexpr int32_t kEventShapeChanged = 7;
}  // namespace KxmRUH1To1ObserverForShapeChanged_cpp

namespace kfc {

void KxmRUH1To1ObserverForShapeChanged::OnPreChange(KxmObject* pzObject) {
  using namespace KxmRUH1To1ObserverForShapeChanged_cpp;
  try {
    if (pzObject == nullptr) throw KxuRuntimeError("pzObject != NULL", kSrc, __LINE__);
    pzObject->NotifyChanged();
    pzObject->SendModelEvent(KxmModelEvent{kEventShapeChanged, pzObject});
  }
  KXU_CATCH_RETHROW("KxmRUH1To1ObserverForShapeChanged::OnPreChange", kSrc)
}

}  // namespace kfc
