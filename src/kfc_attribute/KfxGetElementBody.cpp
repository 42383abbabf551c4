#include "kfc_attribute/KfxGetElementBody.h"

#include "kfc_attribute/KfxBrepCarrier.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KfxGetElementBody_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGetElementBody";

using kfc::KxmCompRep;
using kfc::KxmElement;
using kfc::KxmSmartPtr;

/// The representation itself when the element is one, else null.
KxmSmartPtr<KxmCompRep> st_AsCompRep(const KxmSmartPtr<KxmElement>& pzElement) {
  return KxmSmartPtr<KxmCompRep>(kfc::KfxDynamicCast<KxmCompRep>(pzElement.GetPointer()));
}

/// The representation that owns a B-rep element; a missing element or owner
/// means the element is not where a B-rep element must be.
KxmSmartPtr<KxmCompRep> st_OwnerCompRep(const KxmSmartPtr<KxmElement>& pzElement) {
  KxmSmartPtr<KxmCompRep> pzCompRep;
  if (!pzElement.IsNull()) {
    const KxmSmartPtr<kfc::KxmElementOwner> pzOwner = pzElement->GetElementOwner();
    if (!pzOwner.IsNull()) pzCompRep = kfc::KfxDynamicCast<KxmCompRep>(pzOwner.GetPointer());
  }
  if (pzCompRep.IsNull()) throw kfc::KxuRuntimeError("!pzCompRep.IsNull()", kSrc, 77);
  return pzCompRep;
}
}  // namespace KfxGetElementBody_cpp

namespace kfc {

void KfxGetElementBody(KxmSmartPtr<KxmElement> pzElement, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                       bool* pbIsModelAttribute, bool* pbIsBrepElement) {
  using namespace KfxGetElementBody_cpp;
  try {
    if (pbIsModelAttribute == nullptr || pbIsBrepElement == nullptr) {
      throw KxuRuntimeError("pbIsModelAttribute != NULL && pbIsBrepElement != NULL", kSrc, 30);
    }
    *pbIsModelAttribute = false;
    *pbIsBrepElement = true;
    if (ppzCompRep == nullptr) throw KxuRuntimeError("NULL pointer", kSrc, 34);
    ppzCompRep->Release();
    if (pzElement.IsNull()) throw KxuRuntimeError("NULL pointer", kSrc, 36);

    switch (pzElement->GetElementTypeCode()) {
      case 14: {
        const KxmSmartPtr<KxmElementOwner> pzOwner = pzElement->GetElementOwner();
        KxmSmartPtr<KxmCompRep> pzCompRep;
        if (!pzOwner.IsNull()) pzCompRep = KfxDynamicCast<KxmCompRep>(pzOwner.GetPointer());
        if (pzCompRep.IsNull()) {
          *pbIsModelAttribute = true;
          return;
        }
        *ppzCompRep = pzCompRep;
        return;
      }
      case 1:
      case 3:
      case 7:
        *ppzCompRep = st_OwnerCompRep(KfxGetBodyCarrierOfTrimmedElement(pzElement));
        return;
      case 0:
      case 2:
      case 4:
      case 5:
      case 6:
      case 8:
      case 9:
      case 12:
      case 13:
        *ppzCompRep = st_OwnerCompRep(pzElement);
        return;
      default: {
        KxmSmartPtr<KxmCompRep> pzCompRep = st_AsCompRep(pzElement);
        if (pzCompRep.IsNull()) {
          *pbIsBrepElement = false;
          return;
        }
        *ppzCompRep = pzCompRep;
        return;
      }
    }
  }
  KXU_CATCH_RETHROW_AT("KfxGetElementBody", kSrc, 90)
}

void KfxGetElementCommonBody(int32_t nElement, const KxmSmartPtr<KxmElement>* apzElement,
                             KxmSmartPtr<KxmCompRep>* ppzCompRep, bool* pbCommonParentBodyExist,
                             bool* pbIsBrepElement) {
  using namespace KfxGetElementBody_cpp;
  try {
    if (ppzCompRep == nullptr || pbCommonParentBodyExist == nullptr || pbIsBrepElement == nullptr) {
      throw KxuRuntimeError("ppzCompRep != NULL && pbCommonParentBodyExist != NULL && pbIsBrepElement != NULL",
                            kSrc, 103);
    }
    *pbCommonParentBodyExist = true;
    *pbIsBrepElement = true;
    ppzCompRep->Release();
    if (nElement > 0 && apzElement == nullptr) throw KxuRuntimeError("NULL pointer", kSrc, 108);

    KxmSmartPtr<KxmCompRep> pzCandidate;
    for (int32_t i = 0; i < nElement; ++i) {
      KxmSmartPtr<KxmCompRep> pzCompRep;
      bool bIsModelAttribute = false;
      bool bIsBrepElement = true;
      KfxGetElementBody(apzElement[i], &pzCompRep, &bIsModelAttribute, &bIsBrepElement);
      if (!bIsBrepElement) {
        *pbIsBrepElement = false;
        return;
      }
      if (pzCandidate.IsNull()) {
        pzCandidate = pzCompRep;
        continue;
      }
      if (!(pzCompRep == pzCandidate)) {
        *pbCommonParentBodyExist = false;
        return;
      }
    }
    *ppzCompRep = pzCandidate;
  }
  KXU_CATCH_RETHROW_AT("KfxGetElementCommonBody", kSrc, 132)
}

}  // namespace kfc
