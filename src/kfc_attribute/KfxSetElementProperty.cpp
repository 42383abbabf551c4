#include "kfc_attribute/KfxSetElementProperty.h"

#include <cstring>
#include <string>
#include <vector>

#include "kfc_attribute/KfxAddAttributeProperty.h"
#include "kfc_attribute/KfxAttributeText.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxCreateAttributeWithRelElm.h"
#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_attribute/KfxGetElementProperty.h"
#include "kfc_attribute/KfxGetElmRelatedAttribute.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KfxSetElementProperty_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxSetElementProperty";

/// The first related note holding acKey, with that property's label.
struct FoundLabel {
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzNote;
  std::string strLabel;
};

FoundLabel st_FindFirstLabel(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, const char* acKey) {
  std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecNotes;
  kfc::KfxGetElmRelatedAttribute(pzElement, kfc::AX_NOTE, &vecNotes);
  for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzNote : vecNotes) {
    int32_t nValue = 0;
    char** apcValues = nullptr;
    kfc::KfxGetAttributeOneProperty(pzNote, acKey, &nValue, &apcValues);
    if (nValue > 0) {
      FoundLabel zFound{pzNote, apcValues[0]};
      kfc::KfxFreeMemoryArray(nValue, &apcValues);
      return zFound;
    }
    kfc::KfxFreeMemoryArray(nValue, &apcValues);
  }
  return {};
}

void st_CheckArguments(const char* acKey, const char* acLabel, const bool* pbAlreadySet, int32_t iNullLine,
                       int32_t iLongLine) {
  if (acKey == nullptr || acLabel == nullptr || pbAlreadySet == nullptr) {
    throw kfc::KxuRuntimeError("invalid key pointer", kSrc, iNullLine);
  }
  if (std::strlen(acKey) > kfc::KFX_ELEMENT_PROPERTY_KEY_MAX)
    throw kfc::KxuRuntimeError("Too long key", kSrc, iLongLine);
}

kfc::KxmSmartPtr<kfc::KxmAttribute> st_CreateNote(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) {
  if (pzElement.IsNull()) throw kfc::KxuRuntimeError("!pzElement.IsNull()", kSrc, __LINE__);
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzNote;
  kfc::KfxCreateAttributeWithRelElm(kfc::AX_NOTE, 1, &pzElement, pzElement->GetModelSession(), &pzNote);
  return pzNote;
}
}  // namespace KfxSetElementProperty_cpp

namespace kfc {

void KfxSetElementProperty(KxmSmartPtr<KxmElement> pzElement, const char* acKey, const char* acLabel,
                           bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* ppzNote) {
  using namespace KfxSetElementProperty_cpp;
  try {
    st_CheckArguments(acKey, acLabel, pbAlreadySet, 23, 26);
    *pbAlreadySet = false;
    const FoundLabel zFound = st_FindFirstLabel(pzElement, acKey);
    if (!zFound.pzNote.IsNull()) {
      if (zFound.strLabel == acLabel) return;
      *pbAlreadySet = true;
      if (ppzNote != nullptr) *ppzNote = zFound.pzNote;
      return;
    }
    const KxmSmartPtr<KxmAttribute> pzNote = st_CreateNote(pzElement);
    KfxAddNoteProperty(pzNote, acKey, acLabel);
    if (ppzNote != nullptr) *ppzNote = pzNote;
  }
  KXU_CATCH_RETHROW_AT("KfxSetElementProperty", kSrc, 68)
}

void KfxSetElementProperty2(KxmSmartPtr<KxmElement> pzElement, const char* acKey, const char* acLabel,
                            bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* ppzNote) {
  using namespace KfxSetElementProperty_cpp;
  try {
    st_CheckArguments(acKey, acLabel, pbAlreadySet, 84, 87);
    *pbAlreadySet = false;
    const FoundLabel zFound = st_FindFirstLabel(pzElement, acKey);
    if (!zFound.pzNote.IsNull()) {
      *pbAlreadySet = true;
      if (ppzNote != nullptr) *ppzNote = zFound.pzNote;
      return;
    }
    const KxmSmartPtr<KxmAttribute> pzNote = st_CreateNote(pzElement);
    try {
      for (const std::string& strLine : KfxSplitAtLineFeed(acLabel)) {
        KfxAddNoteProperty(pzNote, acKey, strLine.c_str());
      }
    } catch (...) {
      pzNote->DeleteElement();
      throw;
    }
    if (ppzNote != nullptr) *ppzNote = pzNote;
  }
  KXU_CATCH_RETHROW_AT("KfxSetElementProperty2", kSrc, 140)
}

}  // namespace kfc
