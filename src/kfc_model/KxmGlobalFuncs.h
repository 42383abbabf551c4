// Small global helpers of the data model: the archive form of geometry-core
// records, the persistent-id switch and text forms, transforms and the checked down-cast.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geometry_core/nf_Surface.h"
#include "geometry_core/nv_Volume.h"
#include "geometry_core/nw_Curve.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuException.h"

namespace KxmGlobalFuncs_h {
constexpr const char* kSrc = "src/kfc_model/KxmGlobalFuncs";
// The line that reports of the cast carry, the same for every instance.
constexpr int kDynamicCastLine = 205;
}  // namespace KxmGlobalFuncs_h

namespace kfc {

class KxmArchive;
class KxmObjectFamily;
class KxmRuntimeClass;

// Geometry-core records in the archive: a format version (written 5, read up to
// 5), then each part in a sized block so that readers step over what they do
// not know. A failing core call throws KxuRuntimeError with the call's name; a
// count, knot or weight the stream cannot mean throws KxmArchiveException.

/// Writes the curve: version, NURBS block, analytic block (line and circle
/// carry their data). Null fails "pzNbs != NULL".
void KfxSerializeNwCurve(KxmArchive& ar, const NW_CURVE* pzNbs);
/// The same for a surface (plane, sphere and helix carry their data).
void KfxSerializeNfSurface(KxmArchive& ar, const NF_SURFACE* pzNbf);
/// Writes the volume: version and one block of counts, knots and points.
void KfxSerializeNvVolume(KxmArchive& ar, const NV_VOLUME* pzNbv);

/// A new curve owned by the caller, or null with bSkip (the record is stepped
/// over by its block lengths; refused in a raw archive, whose blocks have
/// none). On failure nothing stays allocated.
NwCurvePtr KfxDeserializeNwCurve(KxmArchive& ar, bool bSkip);
NfSurfacePtr KfxDeserializeNfSurface(KxmArchive& ar, bool bSkip);
NvVolumePtr KfxDeserializeNvVolume(KxmArchive& ar, bool bSkip);
/// The records themselves, nothing skipped.
inline NwCurvePtr KfxDeserializeNwCurve(KxmArchive& ar) { return KfxDeserializeNwCurve(ar, false); }
inline NfSurfacePtr KfxDeserializeNfSurface(KxmArchive& ar) { return KfxDeserializeNfSurface(ar, false); }

/// True when HOX_DISABLE_PERSIST_ID_IMPLEMENTATION held a value above 0 at
/// start-up; read once, by a static initialiser.
bool KfxIsPersistIdDisabled();

/// The canonical text of 16 UUID bytes: 36 lowercase characters, hyphens after
/// the 4th, 6th, 8th and 10th byte. Throws "acUuid != NULL" for null.
std::string KfxPersistIdFromBinary(const uint8_t* acUuid);

/// The 16 bytes of a UUID text: optionally in braces, digits of either case,
/// all four hyphens or none. Anything else fails with "invalid uuid string".
std::vector<uint8_t> KfxPersistIdToBinary(const std::string& strPersistId);

/// adNewCoord := the point adOldCoord mapped by the 4 x 4 matrix (row by row,
/// acting on columns (x, y, z, 1)) and divided by the resulting w. The divisor
/// is at least dTol and at least dTol times each mapped coordinate; every time
/// it is raised, "Too small weight" is logged and flushed (the call goes on).
/// Old and new may be the same array. Null arrays fail with "adXform != NULL",
/// "adOldCoord != NULL", "adNewCoord != NULL".
void KfxTransformCoord(double dTol, const double adXform[16], const double adOldCoord[3], double adNewCoord[3]);

/// adNewDir := the unit direction of the matrix applied to (x, y, z, 0); returns
/// the length before normalisation. Below max(dTol, 1e-15) the output is left
/// untouched and the result is 0, which fails with "direction becomes 0-length"
/// unless dTol <= 0. Null arrays fail as KfxTransformCoord's.
double KfxTransformDirection(double dTol, const double adXform[16], const double adOldDir[3], double adNewDir[3]);

/// The object as a Target when its class is Target or derives from it, else
/// null; no reference is taken. The tag only selects the instance. A null
/// object fails with "pzObject != NULL".
template <class Target, class Source>
Target* KfxDynamicCastImpl(Source* pzObject, const Target* /*pzTypeTag*/) {
  using namespace KxmGlobalFuncs_h;
  try {
    if (pzObject == nullptr) throw KxuRuntimeError("pzObject != NULL", kSrc, kDynamicCastLine);
    if (!pzObject->IsKindOf(Target::StaticRuntimeClass())) return nullptr;
    return static_cast<Target*>(pzObject);
  }
  KXU_CATCH_RETHROW_AT("KfxDynamicCastImpl", kSrc, kDynamicCastLine)
}

/// KfxDynamicCastImpl without a tag: KfxDynamicCast<KxmComponent>(pElement).
template <class Target, class Source>
Target* KfxDynamicCast(Source* pzObject) {
  return KfxDynamicCastImpl<Target, Source>(pzObject, nullptr);
}

/// A new object of the class made by the family's class table (with its family
/// and header set, and its OnPostCreate run), as a counted reference. Throws "pzFamily != NULL",
/// "pzRuntimeClass != NULL" and the table's lookup errors (a class the family
/// does not know among them).
KxmSmartPtr<KxmObject> KfxCreateObjectByRuntimeClass(KxmObjectFamily* pzFamily, const KxmRuntimeClass* pzRuntimeClass);

/// KfxCreateObjectByRuntimeClass with T's class, seen as a T:
/// KfxCreateObject<KxmComponent>(pzFamily).
template <class T>
KxmSmartPtr<T> KfxCreateObject(KxmObjectFamily* pzFamily) {
  using namespace KxmGlobalFuncs_h;
  try {
    const KxmSmartPtr<KxmObject> pObject = KfxCreateObjectByRuntimeClass(pzFamily, T::StaticRuntimeClass());
    // The family may map a class to a replacement, which must still be a T.
    T* const pzTyped = KfxDynamicCastImpl<T, KxmObject>(pObject.GetPointer(), nullptr);
    if (pzTyped == nullptr) throw KxuRuntimeError("pzTyped != NULL", kSrc, __LINE__);
    return KxmSmartPtr<T>(pzTyped);
  }
  KXU_CATCH_RETHROW("KfxCreateObject", kSrc)
}

}  // namespace kfc
