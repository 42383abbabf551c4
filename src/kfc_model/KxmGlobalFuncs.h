// Small global helpers of the data model: the persistent-id switch and text
// forms, the transform of points and directions, and the checked down-cast.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kfc_utility/KxuException.h"

namespace KxmGlobalFuncs_h {
constexpr const char* kSrc = "src/kfc_model/KxmGlobalFuncs";
}  // namespace KxmGlobalFuncs_h

namespace kfc {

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
/// null. The tag only selects the instance. A null object fails with "pzObject != NULL".
template <class Target, class Source>
Target* KfxDynamicCastImpl(Source* pzObject, const Target* /*pzTypeTag*/) {
  try {
    if (pzObject == nullptr) throw KxuRuntimeError("pzObject != NULL", KxmGlobalFuncs_h::kSrc, __LINE__);
    if (!pzObject->IsKindOf(Target::StaticRuntimeClass())) return nullptr;
    return static_cast<Target*>(pzObject);
  }
  KXU_CATCH_RETHROW("KfxDynamicCastImpl", KxmGlobalFuncs_h::kSrc)
}

/// KfxDynamicCastImpl without a tag: KfxDynamicCast<KxmComponent>(pElement).
template <class Target, class Source>
Target* KfxDynamicCast(Source* pzObject) {
  return KfxDynamicCastImpl<Target, Source>(pzObject, nullptr);
}

}  // namespace kfc
