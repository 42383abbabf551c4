// Creation and listing of the geometry elements that hang directly below a
// component representation.
#include "kfc_model/KfxHandleCompRep.h"

#include <limits>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmMultiPoint.h"
#include "kfc_model/KxmMultiPolyline.h"
#include "kfc_model/KxmPolygonVolume.h"
#include "kfc_utility/KxuException.h"

namespace KfxHandleCompRep_cpp {
constexpr const char* kSrc = "src/kfc_model/KfxHandleCompRep";

// The shared steps of every creation and listing function; failures are
// reported under the public function's name.
template <class T>
kfc::KxmSmartPtr<T> st_CreateCompRepChildElement(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzOwner, const char* acName) {
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    // Should joining the scope fail, this reference is the only one and the
    // element goes with it.
    kfc::KxmSmartPtr<T> pzElement = kfc::KfxCreateObject<T>(pzOwner->GetObjectFamily());
    const kfc::KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzOwner->GetCompRepScope();
    pzScope->AddChildElement(kfc::KxmSmartPtr<kfc::KxmCompRepChildElement>(pzElement.GetPointer()));
    return pzElement;
  }
  KXU_CATCH_RETHROW(acName, kSrc)
}

template <class T>
int32_t st_GetCompRepAllElementOfType(const kfc::KxmSmartPtr<kfc::KxmCompRep>& pzOwner,
                                      std::vector<kfc::KxmSmartPtr<T>>* pvecElements, const char* acName) {
  try {
    if (pzOwner.IsNull()) throw kfc::KxuRuntimeError("!pzOwner.IsNull()", kSrc, __LINE__);
    if (pvecElements != nullptr) pvecElements->clear();
    const kfc::KxmSmartPtr<kfc::KxmCompRepScope> pzScope = pzOwner->GetCompRepScope();
    auto& zChildren = pzScope->GetChildElementRUH();
    int32_t nFound = 0;
    for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
      const kfc::KxmSmartPtr<kfc::KxmCompRepChildElement> pzChild = *it;
      if (pzChild.IsNull() || !pzChild->IsKindOf(T::StaticRuntimeClass())) continue;
      if (nFound == std::numeric_limits<int32_t>::max())
        throw kfc::KxuRuntimeError("nFound < INT32_MAX", kSrc, __LINE__);
      ++nFound;
      if (pvecElements != nullptr) pvecElements->emplace_back(static_cast<T*>(pzChild.GetPointer()));
    }
    return nFound;
  }
  KXU_CATCH_RETHROW(acName, kSrc)
}

}  // namespace KfxHandleCompRep_cpp

namespace kfc {

KxmSmartPtr<KxmMultiPoint> KfxCreateMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner) {
  return KfxHandleCompRep_cpp::st_CreateCompRepChildElement<KxmMultiPoint>(pzOwner, "KfxCreateMultiPoint");
}

KxmSmartPtr<KxmMultiPolyline> KfxCreateMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner) {
  return KfxHandleCompRep_cpp::st_CreateCompRepChildElement<KxmMultiPolyline>(pzOwner, "KfxCreateMultiPolyline");
}

int32_t KfxGetCompRepAllMultiPoint(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                   std::vector<KxmSmartPtr<KxmMultiPoint>>* pvecElements) {
  return KfxHandleCompRep_cpp::st_GetCompRepAllElementOfType(pzOwner, pvecElements, "KfxGetCompRepAllMultiPoint");
}

int32_t KfxGetCompRepAllMultiPolyline(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                      std::vector<KxmSmartPtr<KxmMultiPolyline>>* pvecElements) {
  return KfxHandleCompRep_cpp::st_GetCompRepAllElementOfType(pzOwner, pvecElements, "KfxGetCompRepAllMultiPolyline");
}

KxmSmartPtr<KxmPolygonVolume> KfxCreatePolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner) {
  return KfxHandleCompRep_cpp::st_CreateCompRepChildElement<KxmPolygonVolume>(pzOwner, "KfxCreatePolygonVolume");
}

int32_t KfxGetCompRepAllPolygonVolume(const KxmSmartPtr<KxmCompRep>& pzOwner,
                                      std::vector<KxmSmartPtr<KxmPolygonVolume>>* pvecElements) {
  return KfxHandleCompRep_cpp::st_GetCompRepAllElementOfType(pzOwner, pvecElements, "KfxGetCompRepAllPolygonVolume");
}

}  // namespace kfc
