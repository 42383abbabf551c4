// The owning holder of a NURBS surface record of a trimmed surface's surface
// element.
#pragma once

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nh_TrackerAccess.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmRecordValue.h"

namespace kfc {

struct KxmNfSurfaceValueTraits {
  using Record = NF_SURFACE;
  using Ptr = NfSurfacePtr;
  static int Copy(const NF_SURFACE* pzSource, NF_SURFACE** ppzOut) { return nfCpyNbf(pzSource, ppzOut); }
  static int Free(NF_SURFACE** ppzRecord) { return nfFreNbf(ppzRecord); }
  static void Write(KxmArchive& ar, const NF_SURFACE* pzRecord) { KfxSerializeNfSurface(ar, pzRecord); }
  static NfSurfacePtr Read(KxmArchive& ar) { return KfxDeserializeNfSurface(ar); }
  static void SetOwner(NF_SURFACE* pzRecord, void* pzOwner) { nfSetTrackerOwner(pzRecord, pzOwner); }
  static void SetReported(NF_SURFACE* pzRecord, bool bReported) {
    nfSetTrackerReported(pzRecord, bReported ? 1 : 0);
  }
  static constexpr const char* kSrc = "src/kfc_model/KxmNfSurfaceValue";
  static constexpr const char* kCopyName = "nfCpyNbf";
  static constexpr const char* kFreeName = "nfFreNbf";
  static constexpr const char* kAssignName = "KxmNfSurfaceValue::operator =";
  static constexpr const char* kAttachName = "KxmNfSurfaceValue::Attach";
  static constexpr const char* kDetachName = "KxmNfSurfaceValue::Detach";
  static constexpr const char* kMakeCopyName = "KxmNfSurfaceValue::MakeCopy";
  static constexpr const char* kSerializeName = "KxmNfSurfaceValue::Serialize";
  static constexpr const char* kSetOwnerName = "KxmNfSurfaceValue::SetOwner";
  static constexpr const char* kSetDirtyName = "KxmNfSurfaceValue::SetDirty";
};

using KxmNfSurfaceValue = KxmRecordValue<KxmNfSurfaceValueTraits>;

}  // namespace kfc
