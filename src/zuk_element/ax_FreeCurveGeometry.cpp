// Release of the NURBS record of a curve element.
#include "zuk_element/ax_FreeCurveGeometry.h"

#include "geometry_core/er_ErrorStack.h"
#include "kfc_model/KxmBrepCurve.h"
#include "kfc_model/KxmModelEvent.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_FreeCurveGeometry_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_FreeCurveGeometry";
/// The model event that tells listeners (the undo recorder among them) that an
/// object's geometry is about to change.
constexpr int32_t kEventShapeChanged = 7;
}  // namespace ax_FreeCurveGeometry_cpp

int ax_FreeCurveGeometry(_AX_CURVE* pzCurve) {
  using namespace ax_FreeCurveGeometry_cpp;
  constexpr const char* kName = "ax_FreeCurveGeometry";
  try {
    if (pzCurve == nullptr) return erPushCode(kName, 1, "NULL input");
    kfc::KxmObject* const pObject = pzCurve->GetObject();
    if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmBrepCurve::StaticRuntimeClass()))
      throw kfc::KxuRuntimeError("pzKfcCurve != 0", kSrc, __LINE__);
    auto* const pzKfcCurve = static_cast<kfc::KxmBrepCurve*>(pObject);
    pzKfcCurve->NotifyChanged();
    pzKfcCurve->SendModelEvent(kfc::KxmModelEvent{kEventShapeChanged, pzKfcCurve});
    pzKfcCurve->ModifyCurve().Attach(nullptr);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
