#include "kfc_attribute/KfxGetElementProperty.h"

#include <cstring>
#include <string>
#include <vector>

#include "kfc_attribute/KfxAttributeText.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_attribute/KfxGetElmRelatedAttribute.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KfxGetElementProperty_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxGetElementProperty";

bool st_IsValidKey(const char* acKey) {
  return acKey != nullptr && std::strlen(acKey) <= kfc::KFX_ELEMENT_PROPERTY_KEY_MAX;
}

/// The contents under acKey of one note, in property order.
std::vector<std::string> st_LabelsOfNote(const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzNote, const char* acKey) {
  int32_t nProperty = 0;
  char** apcKeys = nullptr;
  char** apcValues = nullptr;
  kfc::KfxGetAttributeAllProperty(pzNote, &nProperty, &apcKeys, &apcValues);
  std::vector<std::string> vecLabels;
  try {
    for (int32_t i = 0; i < nProperty; ++i) {
      if (std::strcmp(apcKeys[i], acKey) == 0) vecLabels.emplace_back(apcValues[i]);
    }
  } catch (...) {
    kfc::KfxFreeMemoryArray(nProperty, &apcKeys);
    kfc::KfxFreeMemoryArray(nProperty, &apcValues);
    throw;
  }
  kfc::KfxFreeMemoryArray(nProperty, &apcKeys);
  kfc::KfxFreeMemoryArray(nProperty, &apcValues);
  return vecLabels;
}

/// The labels under acKey of the first related note that has any.
std::vector<std::string> st_FirstLabels(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, const char* acKey) {
  std::vector<kfc::KxmSmartPtr<kfc::KxmAttribute>> vecNotes;
  kfc::KfxGetElmRelatedAttribute(pzElement, kfc::AX_NOTE, &vecNotes);
  for (const kfc::KxmSmartPtr<kfc::KxmAttribute>& pzNote : vecNotes) {
    std::vector<std::string> vecLabels = st_LabelsOfNote(pzNote, acKey);
    if (!vecLabels.empty()) return vecLabels;
  }
  return {};
}
}  // namespace KfxGetElementProperty_cpp

namespace kfc {

void KfxGetElementProperty(KxmSmartPtr<KxmElement> pzElement, const char* acKey, char* acLabel,
                           std::size_t nLabelSize, bool* pbFound) {
  using namespace KfxGetElementProperty_cpp;
  try {
    if (!st_IsValidKey(acKey) || pbFound == nullptr) throw KxuRuntimeError("invalid key pointer", kSrc, 28);
    if (acLabel == nullptr || nLabelSize == 0) throw KxuRuntimeError("invalid label pointer", kSrc, 32);
    acLabel[0] = '\0';
    *pbFound = false;
    const std::vector<std::string> vecLabels = st_FirstLabels(pzElement, acKey);
    if (vecLabels.empty()) return;
    KfxCopyTextBounded(vecLabels.front().c_str(), acLabel, nLabelSize);
    *pbFound = true;
  }
  KXU_CATCH_RETHROW_AT("KfxGetElementProperty", kSrc, 62)
}

void KfxGetElementProperty2(KxmSmartPtr<KxmElement> pzElement, const char* acKey, char** ppcLabel, bool* pbFound) {
  using namespace KfxGetElementProperty_cpp;
  try {
    if (!st_IsValidKey(acKey) || pbFound == nullptr) throw KxuRuntimeError("invalid key pointer", kSrc, 81);
    if (ppcLabel == nullptr) throw KxuRuntimeError("invalid label pointer", kSrc, 85);
    *ppcLabel = nullptr;
    *pbFound = false;
    const std::vector<std::string> vecLabels = st_FirstLabels(pzElement, acKey);
    if (vecLabels.empty()) return;
    std::string strJoined;
    for (std::size_t i = 0; i < vecLabels.size(); ++i) {
      if (i > 0) strJoined += '\n';
      strJoined += vecLabels[i];
    }
    *ppcLabel = KfxNewTextBlock(strJoined);
    *pbFound = true;
  }
  KXU_CATCH_RETHROW_AT("KfxGetElementProperty2", kSrc, 136)
}

}  // namespace kfc
