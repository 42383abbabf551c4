// The owning holder of a NURBS curve record of an edge's curve or a trimmed
// edge's parameter geometry.
#pragma once

#include "geometry_core/nw_Curve.h"
#include "geometry_core/nh_TrackerAccess.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmRecordValue.h"

namespace kfc {

struct KxmNwCurveValueTraits {
  using Record = NW_CURVE;
  using Ptr = NwCurvePtr;
  static int Copy(const NW_CURVE* pzSource, NW_CURVE** ppzOut) { return nwCpyNbs(pzSource, ppzOut); }
  static int Free(NW_CURVE** ppzRecord) { return nwFreNbs(ppzRecord); }
  static void Write(KxmArchive& ar, const NW_CURVE* pzRecord) { KfxSerializeNwCurve(ar, pzRecord); }
  static NwCurvePtr Read(KxmArchive& ar) { return KfxDeserializeNwCurve(ar); }
  static void SetOwner(NW_CURVE* pzRecord, void* pzOwner) { nwSetTrackerOwner(pzRecord, pzOwner); }
  static void SetReported(NW_CURVE* pzRecord, bool bReported) {
    nwSetTrackerReported(pzRecord, bReported ? 1 : 0);
  }
  static constexpr const char* kSrc = "src/kfc_model/KxmNwCurveValue";
  static constexpr const char* kCopyName = "nwCpyNbs";
  static constexpr const char* kFreeName = "nwFreNbs";
  static constexpr const char* kAssignName = "KxmNwCurveValue::operator = ";
  static constexpr const char* kAttachName = "KxmNwCurveValue::Attach";
  static constexpr const char* kDetachName = "KxmNwCurveValue::Detach";
  static constexpr const char* kMakeCopyName = "KxmNwCurveValue::MakeCopy";
  static constexpr const char* kSerializeName = "KxmNwCurveValue::Serialize";
  static constexpr const char* kSetOwnerName = "KxmNwCurveValue::SetOwner";
  static constexpr const char* kSetDirtyName = "KxmNwCurveValue::SetDirty";
};

using KxmNwCurveValue = KxmRecordValue<KxmNwCurveValueTraits>;

}  // namespace kfc
