// The property container: values stored by meaning code in an array that keeps
// insertion order, with the owner's hooks around every change.
#include "kfc_model/KxmPropertyContainer.h"

#include <deque>
#include <limits>
#include <optional>
#include <map>
#include <string>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmSingleton.h"
#include "kfc_utility/KxuException.h"

namespace KxmPropertyContainer_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPropertyContainer";
constexpr const char* kPersistIdKey = "$PersistId";
// A full array grows to count × 1.1 + 1 (computed in double, truncated): about
// a tenth, so that many small containers waste little, and at least one more.
constexpr double kGrowthFactor = 1.1;

int32_t st_PreparePropertyKeyCode(const std::string& strKey) {
  const kfc::KxuRefCountPtr<kfc::KxmSingleton> pzSingleton = kfc::KxmSingleton::GetInstance();
  return pzSingleton->PrepareMeaningCodeForKfcInternalUse(
      kfc::KxmSingleton::CODE_CATEGORY_PROPERTY_KEY, kfc::KxuString(strKey, kfc::KxuString::GetDefaultEncoding()));
}

bool st_IsCopiableMajorType(kfc::KxmPropertyType eMajor) {
  return eMajor != kfc::KXM_PROPTYPE_UNKNOWN && eMajor != kfc::KXM_PROPTYPE_REFERENCE &&
         eMajor != kfc::KXM_PROPTYPE_CANCELLED && eMajor < kfc::KXM_PROPTYPE_MAJOR_TYPE_END;
}

bool st_IsEmptyText(const kfc::KxuString& strText) { return strText.GetUTF8String().empty(); }

constexpr const char* kWriteName = "operator<<(KxmArchive& ar, const KxmPropertyContainer& container)";
constexpr const char* kReadName = "operator>>(KxmArchive& ar, KxmPropertyContainer& container)";

// Whether a file archive's readers know the value: readers of library version 1
// stop at FLOATING_POINT_2. A target table without the library counts as current.
bool st_IsKnownToArchiveReaders(const kfc::KxmArchive& ar, kfc::KxmPropertyType eMajor) {
  if (eMajor <= kfc::KXM_PROPTYPE_FLOATING_POINT_2) return true;
  const kfc::KxmLibInfoTable& zTable = ar.GetTargetLibInfoTable();
  const auto cit = zTable.find(kfc::kKfcLibraryName);
  return cit == zTable.end() || cit->second >= 2;
}

// Whether a file archive carries the entry. A hatching pattern goes out as the
// symbol of a pattern of its model's container, so a reference to a pattern
// that container no longer holds (or that lost its session) is left out.
bool st_IsWrittenToFile(const kfc::KxmArchive& ar, const kfc::KxmPropertyValue& zValue) {
  const kfc::KxmPropertyType eMajor = zValue.GetPropertyMajorType();
  if (eMajor == kfc::KXM_PROPTYPE_UNKNOWN) return false;
  if (eMajor == kfc::KXM_PROPTYPE_HATCHING_PATTERN) {
    const kfc::KxmHatchingPatternPtr pzPattern = zValue.GetHatchingPattern();
    return !pzPattern.IsNull() && pzPattern->GetModelSession() != nullptr;
  }
  return st_IsKnownToArchiveReaders(ar, eMajor);
}
}  // namespace KxmPropertyContainer_cpp

namespace kfc {

KxmPropertyContainer::KxmPropertyContainer() = default;

KxmPropertyContainer::~KxmPropertyContainer() = default;

// ---- hooks (defaults) -----------------------------------------------------

const KxmPropertyValue* KxmPropertyContainer::OnGetProperty(int32_t iMeaningCode) const {
  return GetStoredProperty(iMeaningCode);
}

bool KxmPropertyContainer::OnRemoveProperty(int32_t iMeaningCode) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::OnRemoveProperty";
  try {
    const int64_t iIndex = FindKeyIndexFromMap(iMeaningCode);
    if (iIndex < 0) return false;
    KxmObject* const pzOwner = GetPropertyContainerOwner();
    if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
    pzOwner->NotifyChanged();
    RemoveKeyFromMapByIndex(static_cast<std::size_t>(iIndex));
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyContainer::IsCopiablePropertyFrom(const KxmPropertyKey& zKey,
                                                  const KxmPropertyContainer* pzSourceContainer) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::IsCopiablePropertyFrom";
  try {
    if (pzSourceContainer == nullptr) throw KxuRuntimeError("pzSourceContainer != NULL", kSrc, __LINE__);
    return st_IsCopiableMajorType(pzSourceContainer->GetPropertyType(zKey).GetMajorType());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::OnPreModifyProperty(int32_t /*iMeaningCode*/) {}

void KxmPropertyContainer::OnPropertyModified(int32_t /*iMeaningCode*/) {}

void KxmPropertyContainer::OnCollectAllPropertyKey(KeySet* pzCollectedKeys) const {
  CollectAllStoredPropertyKey(pzCollectedKeys);
}

bool KxmPropertyContainer::OnIsEmptyPropertyContainer() const { return m_nCount == 0; }

// ---- keys and meaning codes -----------------------------------------------

KxmModelSession* KxmPropertyContainer::GetModelSessionForPropertyContainer() const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetModelSessionForPropertyContainer";
  try {
    KxmModelSession* const pzModel = GetPropertyContainerModelSession();
    if (pzModel == nullptr) throw KxuRuntimeError("pzModel != NULL", kSrc, __LINE__);
    return pzModel;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmPropertyContainer::GetMeaningCode(const KxmPropertyKey& zKey) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetMeaningCode";
  try {
    GetModelSessionForPropertyContainer();
    return st_PreparePropertyKeyCode(zKey.GetString());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmPropertyContainer::GetKeyFromMeaningCode(int32_t iMeaningCode) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetKeyFromMeaningCode";
  try {
    GetModelSessionForPropertyContainer();
    const KxuRefCountPtr<KxmSingleton> pzSingleton = KxmSingleton::GetInstance();
    return pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(KxmSingleton::CODE_CATEGORY_PROPERTY_KEY,
                                                               iMeaningCode);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmPropertyContainer::GetPersistIdMeaningCode() const {
  using namespace KxmPropertyContainer_cpp;
  GetModelSessionForPropertyContainer();
  return st_PreparePropertyKeyCode(kPersistIdKey);
}

// ---- reading --------------------------------------------------------------

int64_t KxmPropertyContainer::FindKeyIndexFromMap(int32_t iMeaningCode) const {
  for (std::size_t i = 0; i < m_nCount; ++i) {
    if (m_pValues[i].m_iMeaningCode == iMeaningCode) return static_cast<int64_t>(i);
  }
  return -1;
}

const KxmPropertyValue* KxmPropertyContainer::GetStoredProperty(int32_t iMeaningCode) const {
  const int64_t iIndex = FindKeyIndexFromMap(iMeaningCode);
  return iIndex < 0 ? nullptr : &m_pValues[static_cast<std::size_t>(iIndex)];
}

bool KxmPropertyContainer::GetProperty(const KxmPropertyKey& zKey, KxmPropertyValue* pzValue) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetProperty";
  try {
    return GetProperty(GetMeaningCode(zKey), pzValue);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyContainer::GetProperty(int32_t iMeaningCode, KxmPropertyValue* pzValue) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetProperty";
  try {
    const KxmPropertyValue* const pzStored = OnGetProperty(iMeaningCode);
    if (pzStored == nullptr) return false;
    if (pzValue != nullptr) *pzValue = *pzStored;
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

const KxmPropertyValue* KxmPropertyContainer::GetProperty(const KxmPropertyKey& zKey) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetProperty legacy";
  try {
    const KxmPropertyValue* const pzPropertyValue = OnGetProperty(GetMeaningCode(zKey));
    if (pzPropertyValue == nullptr) throw KxuRuntimeError("pzPropertyValue", kSrc, __LINE__);
    return pzPropertyValue;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmEnumPropertyType KxmPropertyContainer::GetPropertyType(const KxmPropertyKey& zKey) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetPropertyType";
  try {
    return GetPropertyType(GetMeaningCode(zKey));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmEnumPropertyType KxmPropertyContainer::GetPropertyType(int32_t iMeaningCode) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetPropertyType";
  try {
    const KxmPropertyValue* const pzValue = OnGetProperty(iMeaningCode);
    return pzValue == nullptr ? KxmEnumPropertyType(KXM_PROPTYPE_UNKNOWN) : pzValue->GetEnumPropertyType();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::CollectAllStoredPropertyKey(KeySet* pzCollectedKeys) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::CollectAllStoredPropertyKey";
  try {
    if (pzCollectedKeys == nullptr) throw KxuRuntimeError("pzCollectedKeys != NULL", kSrc, __LINE__);
    for (std::size_t i = 0; i < m_nCount; ++i) {
      KxuString strKey = GetKeyFromMeaningCode(m_pValues[i].m_iMeaningCode);
      pzCollectedKeys->insert(strKey.GetString());
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::CollectAllPropertyKeyWithoutPersistId(KeySet* pzCollectedKeys) const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::CollectAllPropertyKeyWithoutPersistId";
  try {
    if (pzCollectedKeys == nullptr) throw KxuRuntimeError("pzCollectedKeys != NULL", kSrc, __LINE__);
    OnCollectAllPropertyKey(pzCollectedKeys);
    pzCollectedKeys->erase(kPersistIdKey);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int64_t KxmPropertyContainer::GetStoredPropertyNumberWithoutPersistId() const {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::GetStoredPropertyNumberWithoutPersistId";
  try {
    const auto nStored = static_cast<int64_t>(m_nCount);
    return OnGetProperty(GetPersistIdMeaningCode()) != nullptr ? nStored - 1 : nStored;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

const KxmPropertyValue& KxmPropertyContainer::GetValueMapEntryForKfcInternalUse(std::size_t iIndex) const {
  using namespace KxmPropertyContainer_cpp;
  if (iIndex >= m_nCount) throw KxuRuntimeError("iIndex < m_nCount", kSrc, __LINE__);
  return m_pValues[iIndex];
}

// ---- changing -------------------------------------------------------------

void KxmPropertyContainer::SetProperty(const KxmPropertyKey& zKey, const KxmPropertyValue& zValue) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::SetProperty";
  try {
    SetProperty_Impl(GetMeaningCode(zKey), zValue, false);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::SetProperty(int32_t iMeaningCode, const KxmPropertyValue& zValue) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::SetProperty";
  try {
    SetProperty_Impl(iMeaningCode, zValue, false);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::SetProperty_Impl(int32_t iMeaningCode, const KxmPropertyValue& zValue, bool bNoNotify) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::SetProperty_Impl";
  try {
    // Stored entries are found by code; -1 marks a value outside any container.
    if (iMeaningCode <= 0) throw KxuRuntimeError("iMeaningCode > 0", kSrc, __LINE__);
    const int32_t iPersistIdCode = GetPersistIdMeaningCode();
    const bool bPersistId = iMeaningCode == iPersistIdCode;
    if (!bPersistId) OnPreModifyProperty(iMeaningCode);
    if (!bNoNotify) {
      KxmObject* const pzOwner = GetPropertyContainerOwner();
      if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
      pzOwner->NotifyChanged();
    }

    const int64_t iIndex = FindKeyIndexFromMap(iMeaningCode);
    bool bReplacedPersistId = false;
    KxuString strOldPersistId("", KxuString::GetDefaultEncoding());
    KxuString strNewPersistId("", KxuString::GetDefaultEncoding());
    std::optional<KxmPropertyValue> zOldPersistId;
    if (iIndex < 0) {
      // Copied before the array grows, so that a failed copy adds no entry.
      KxmPropertyValue zCopy(zValue);
      KxmPropertyValue& zEntry = AppendEntry();
      zEntry.SwapForKfcInternalUse(zCopy);
      zEntry.m_iMeaningCode = iMeaningCode;
    } else {
      KxmPropertyValue& zStored = m_pValues[static_cast<std::size_t>(iIndex)];
      if (bPersistId) {
        if (zStored.GetPropertyMajorType() != KXM_PROPTYPE_TEXT || zValue.GetPropertyMajorType() != KXM_PROPTYPE_TEXT)
          throw KxuRuntimeError("GetPropertyMajorType() == KXM_PROPTYPE_TEXT", kSrc, __LINE__);
        strOldPersistId = zStored.GetText();
        strNewPersistId = zValue.GetText();
        bReplacedPersistId = true;
        zOldPersistId = zStored;
      }
      zStored = zValue;
    }

    if (!bPersistId) {
      OnPropertyModified(iMeaningCode);
      return;
    }
    bool bCached = false;
    try {
      CachePersistIdFromPropertyToObjHeader(&bCached);
    } catch (...) {
      // The header refused the id: the property must not keep it, out of step
      // with the header, whichever entry point stored it.
      const int64_t iStored = FindKeyIndexFromMap(iMeaningCode);
      if (iStored >= 0) {
        if (zOldPersistId.has_value())
          m_pValues[static_cast<std::size_t>(iStored)] = *zOldPersistId;
        else
          RemoveKeyFromMapByIndex(static_cast<std::size_t>(iStored));
      }
      throw;
    }
    if (bCached) {
      // The property shows the id in the form the object header holds.
      KxmObject* const pzOwner = GetPropertyContainerOwner();
      const int64_t iStored = FindKeyIndexFromMap(iMeaningCode);
      if (pzOwner != nullptr && iStored >= 0)
        m_pValues[static_cast<std::size_t>(iStored)] =
            KxmPropertyValue(KxuString(pzOwner->GetPersistIdText(), KxuString::GetDefaultEncoding()));
    }
    if (bReplacedPersistId && !st_IsEmptyText(strOldPersistId) && !st_IsEmptyText(strNewPersistId))
      OnPersistIdChanged(strOldPersistId, strNewPersistId);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyContainer::RemoveProperty(const KxmPropertyKey& zKey) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::RemoveProperty";
  try {
    return RemoveProperty(GetMeaningCode(zKey));
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyContainer::RemoveProperty(int32_t iMeaningCode) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::RemoveProperty";
  try {
    OnPreModifyProperty(iMeaningCode);
    if (!OnRemoveProperty(iMeaningCode)) return false;
    OnPropertyModified(iMeaningCode);
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmPropertyContainer::SetPropertyFrom(const KxmPropertyKey& zKey, const KxmPropertyContainer* pzSourceContainer) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::SetPropertyFrom";
  try {
    if (!IsCopiablePropertyFrom(zKey, pzSourceContainer)) return false;
    const int32_t iMeaningCode = GetMeaningCode(zKey);
    const KxmPropertyValue* const pzSourceValue = pzSourceContainer->OnGetProperty(iMeaningCode);
    if (pzSourceValue == nullptr) return false;
    SetProperty(iMeaningCode, *pzSourceValue);
    return true;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

int32_t KxmPropertyContainer::CopyValueMapFrom(const KxmPropertyContainer* pzSourceContainer) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::CopyValueMapFrom";
  try {
    if (pzSourceContainer == nullptr) throw KxuRuntimeError("pzSourceContainer != NULL", kSrc, __LINE__);
    if (pzSourceContainer == this) throw KxuRuntimeError("pzSourceContainer != this", kSrc, __LINE__);
    // The codes first: the hooks of this container may reach the source.
    std::vector<int32_t> vecCodes;
    vecCodes.reserve(pzSourceContainer->m_nCount);
    for (std::size_t i = 0; i < pzSourceContainer->m_nCount; ++i)
      vecCodes.push_back(pzSourceContainer->m_pValues[i].m_iMeaningCode);
    int32_t nCopied = 0;
    for (const int32_t iCode : vecCodes) {
      const KxmPropertyKey zKey(pzSourceContainer->GetKeyFromMeaningCode(iCode));
      if (SetPropertyFrom(zKey, pzSourceContainer)) ++nCopied;
    }
    return nCopied;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::ClearValueMap() {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::ClearValueMap";
  try {
    KxmObject* const pzOwner = GetPropertyContainerOwner();
    if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
    pzOwner->NotifyChanged();
    ReleaseValueMap();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::TransformProperties(double dZeroTol, const double adMatrix[16]) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::TransformProperties";
  try {
    if (adMatrix == nullptr) throw KxuRuntimeError("adMatrix != NULL", kSrc, __LINE__);
    KxmObject* const pzOwner = GetPropertyContainerOwner();
    if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
    pzOwner->NotifyChanged();
    std::size_t i = 0;
    while (i < m_nCount) {
      // An inertia array cannot follow a rotation; it is dropped, and place i
      // now holds the former last entry.
      if (m_pValues[i].GetEnumPropertyType().GetValue() == KXM_PROPTYPE_INERTIA_ARRAY) {
        RemoveKeyFromMapByIndex(i);
        continue;
      }
      try {
        m_pValues[i].TransformProperties(dZeroTol, adMatrix);
      }
      KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
      ++i;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::ScalePropertiesToConvertLengthUnitForVizInternalUse(double dZeroTol, double dScale) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::ScalePropertiesToConvertLengthUnitForVizInternalUse";
  try {
    KxmObject* const pzOwner = GetPropertyContainerOwner();
    if (pzOwner == nullptr) throw KxuRuntimeError("pzOwner != NULL", kSrc, __LINE__);
    pzOwner->NotifyChanged();
    for (std::size_t i = 0; i < m_nCount; ++i) {
      try {
        m_pValues[i].ScaleToConvertLengthUnitForVizInternalUse(dZeroTol, dScale);
      }
      KXU_CATCH_LOG_FLUSH(kName, kSrc, "unexpected exception")
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ---- the array ------------------------------------------------------------

KxmPropertyValue& KxmPropertyContainer::AppendEntry() {
  using namespace KxmPropertyContainer_cpp;
  if (m_nCount == m_nCapacity) {
    const double dWanted = static_cast<double>(m_nCount) * kGrowthFactor + 1.0;
    const std::size_t nLimit = std::numeric_limits<std::size_t>::max() / sizeof(KxmPropertyValue);
    if (!(dWanted < static_cast<double>(nLimit)))
      throw KxuRuntimeError("nNewCapacity <= max_size()", kSrc, __LINE__);
    const auto nNewCapacity = static_cast<std::size_t>(dWanted);
    auto pNewValues = std::make_unique<KxmPropertyValue[]>(nNewCapacity);
    for (std::size_t i = 0; i < m_nCount; ++i) pNewValues[i].SwapForKfcInternalUse(m_pValues[i]);
    m_pValues = std::move(pNewValues);
    m_nCapacity = nNewCapacity;
  }
  return m_pValues[m_nCount++];
}

void KxmPropertyContainer::RemoveKeyFromMapByIndex(std::size_t iIndex) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::RemoveKeyFromMapByIndex";
  try {
    if (iIndex >= m_nCount) throw KxuRuntimeError("iIndex < m_nCount", kSrc, __LINE__);
    if (m_nCount == 1) {
      ReleaseValueMap();
      return;
    }
    // The smaller array first: nothing has moved when it cannot be had.
    const std::size_t nRemaining = m_nCount - 1;
    auto pNewValues = std::make_unique<KxmPropertyValue[]>(nRemaining);
    if (iIndex != nRemaining) m_pValues[iIndex].SwapForKfcInternalUse(m_pValues[nRemaining]);
    for (std::size_t i = 0; i < nRemaining; ++i) pNewValues[i].SwapForKfcInternalUse(m_pValues[i]);
    m_pValues = std::move(pNewValues);  // releases the removed entry with the old array
    m_nCount = nRemaining;
    m_nCapacity = nRemaining;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmPropertyContainer::Serialize(KxmArchive& ar) {
  using namespace KxmPropertyContainer_cpp;
  constexpr const char* kName = "KxmPropertyContainer::Serialize";
  try {
    if (ar.IsStoring()) {
      ar << *this;
      return;
    }
    ar >> *this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmArchive& operator<<(KxmArchive& ar, const KxmPropertyContainer& container) {
  using namespace KxmPropertyContainer_cpp;
  try {
    const std::size_t nCount = container.m_nCount;
    if (nCount > 0xFFFFFFFF) throw KxuRuntimeError("nCount <= 0xFFFFFFFF", kSrc, __LINE__);
    if (ar.IsRawArchive()) {
      ar.WriteCompactCount(static_cast<uint32_t>(nCount));
      for (std::size_t i = 0; i < nCount; ++i) {
        const KxmPropertyValue& zEntry = container.m_pValues[i];
        ar.WriteCompactCount(static_cast<uint32_t>(zEntry.GetMeaningCode()));
        ar << zEntry;
      }
      return ar;
    }
    // Keys go out in byte order of their texts, so that equal containers give equal files.
    std::map<std::string, std::size_t> mapKeyToIndex;
    for (std::size_t i = 0; i < nCount; ++i) {
      const KxmPropertyValue& zEntry = container.m_pValues[i];
      if (!st_IsWrittenToFile(ar, zEntry)) continue;
      KxuString strKey = container.GetKeyFromMeaningCode(zEntry.GetMeaningCode());
      mapKeyToIndex.emplace(strKey.GetString(), i);
    }
    ar.WriteCompactCount(static_cast<uint32_t>(mapKeyToIndex.size()));
    for (const auto& [strKey, iIndex] : mapKeyToIndex) {
      ar << strKey;
      ar << container.m_pValues[iIndex];
    }
    return ar;
  }
  KXU_CATCH_RETHROW(kWriteName, kSrc)
}

KxmArchive& operator>>(KxmArchive& ar, KxmPropertyContainer& container) {
  using namespace KxmPropertyContainer_cpp;
  try {
    // The count only believed as far as entries arrive: nothing is sized by it,
    // and the stored entries stay until every entry has been read.
    const uint32_t nCount = ar.ReadCompactCount();
    std::deque<KxmPropertyValue> zRead;
    for (uint32_t i = 0; i < nCount; ++i) {
      int32_t iMeaningCode = 0;
      if (ar.IsRawArchive()) {
        iMeaningCode = static_cast<int32_t>(ar.ReadCompactCount());
      } else {
        std::string strKey;
        ar >> strKey;
        iMeaningCode = st_PreparePropertyKeyCode(strKey);
      }
      KxmPropertyValue& zEntry = zRead.emplace_back();
      ar >> zEntry;
      zEntry.m_iMeaningCode = iMeaningCode;
    }
    std::unique_ptr<KxmPropertyValue[]> pValues;
    if (!zRead.empty()) pValues = std::make_unique<KxmPropertyValue[]>(zRead.size());
    for (std::size_t i = 0; i < zRead.size(); ++i) pValues[i].SwapForKfcInternalUse(zRead[i]);
    container.ReleaseValueMap();
    container.m_pValues = std::move(pValues);
    container.m_nCount = zRead.size();
    container.m_nCapacity = zRead.size();
    return ar;
  }
  KXU_CATCH_RETHROW(kReadName, kSrc)
}

void KxmPropertyContainer::ReleaseValueMap() noexcept {
  m_pValues.reset();
  m_nCount = 0;
  m_nCapacity = 0;
}

}  // namespace kfc
