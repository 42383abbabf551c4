// The hatching-pattern container: numbering, lookups, removal and the archive
// form, in which equal patterns of one file collapse into the first.
#include "kfc_model/KxmHatchingPatternContainer.h"

#include <algorithm>
#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmPointerSymbolTable.h"
#include "kfc_utility/KxuException.h"

namespace KxmHatchingPatternContainer_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmHatchingPatternContainer";
constexpr const char* kWriteName = "operator<<(KxmArchive, KxmHatchingPatternContainer)";
constexpr const char* kReadName = "operator>>(KxmArchive, KxmHatchingPatternContainer)";

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

std::string st_Bytes(const kfc::KxuString& strText) {
  kfc::KxuString copy(strText);
  return copy.GetString();
}

bool st_SameName(const kfc::KxmHatchingPattern& zPattern, const std::string& strName) {
  return st_Bytes(zPattern.GetName()) == strName;
}
}  // namespace KxmHatchingPatternContainer_cpp

namespace kfc {

KxmHatchingPatternContainer::KxmHatchingPatternContainer(KxmObject* pzOwner) : m_pzOwner(pzOwner) {}

KxmHatchingPatternContainer::~KxmHatchingPatternContainer() = default;

KxmModelSession* KxmHatchingPatternContainer::GetOwnerModelSession() const {
  return m_pzOwner == nullptr ? nullptr : m_pzOwner->GetModelSessionRaw();
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::CreatePattern(const char* acName) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(acName != nullptr, "acName != NULL", __LINE__);
    st_Check(m_iIdCounter < INT32_MAX, "m_iIdCounter < INT_MAX", __LINE__);
    KxmHatchingPatternPtr pzPattern(new KxmHatchingPattern(GetOwnerModelSession()));
    pzPattern->Init(m_iIdCounter + 1, acName);
    m_mapPatterns[pzPattern->GetId()] = pzPattern;
    ++m_iIdCounter;
    return pzPattern;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::CreatePattern", kSrc)
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::CopyPattern(const KxmHatchingPatternPtr& pzPattern) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(!pzPattern.IsNull(), "!pzPattern.IsNull()", __LINE__);
    const std::string strName = st_Bytes(pzPattern->GetName());
    KxmHatchingPatternPtr pzCopy = CreatePattern(strName.c_str());
    pzCopy->CopyPatternFrom(pzPattern);
    return pzCopy;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::CopyPattern", kSrc)
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::Find(const char* acName) const {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(acName != nullptr, "acName != NULL", __LINE__);
    for (const auto& [iId, pzPattern] : m_mapPatterns) {
      if (st_SameName(*pzPattern, acName)) return pzPattern;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::Find", kSrc)
}

std::vector<KxmHatchingPatternPtr> KxmHatchingPatternContainer::FindAll(const char* acName) const {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(acName != nullptr, "acName != NULL", __LINE__);
    std::vector<KxmHatchingPatternPtr> vecFound;
    for (const auto& [iId, pzPattern] : m_mapPatterns) {
      if (st_SameName(*pzPattern, acName)) vecFound.push_back(pzPattern);
    }
    return vecFound;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::FindAll", kSrc)
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::FindSamePattern(const KxmHatchingPatternPtr& pzPattern) const {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(!pzPattern.IsNull(), "!pzPattern.IsNull()", __LINE__);
    const std::string strName = st_Bytes(pzPattern->GetName());
    for (const auto& [iId, pzFiled] : m_mapPatterns) {
      if (st_SameName(*pzFiled, strName) && pzFiled->IsSamePattern(pzPattern)) return pzFiled;
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::FindSamePattern", kSrc)
}

KxmHatchingPatternPtr KxmHatchingPatternContainer::GetPattern(int32_t iId) const {
  const auto it = m_mapPatterns.find(iId);
  return it == m_mapPatterns.end() ? nullptr : it->second;
}

bool KxmHatchingPatternContainer::Holds(const KxmHatchingPattern* pzPattern) const {
  if (pzPattern == nullptr) return false;
  const auto it = m_mapPatterns.find(pzPattern->GetId());
  return it != m_mapPatterns.end() && it->second.Get() == pzPattern;
}

int64_t KxmHatchingPatternContainer::GetAllHatchingPattern(std::vector<KxmHatchingPatternPtr>* pvecPatterns) const {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    if (pvecPatterns == nullptr) return static_cast<int64_t>(m_mapPatterns.size());
    pvecPatterns->clear();
    pvecPatterns->reserve(m_mapPatterns.size());
    for (const auto& [iId, pzPattern] : m_mapPatterns) pvecPatterns->push_back(pzPattern);
    return static_cast<int64_t>(pvecPatterns->size());
  }
  KXU_CATCH_RETHROW_AT("KxmHatchingPatternContainer::GetAllHatchingPattern", kSrc, 77)
}

void KxmHatchingPatternContainer::RemoveHatchingPatternFromMap(const KxmHatchingPatternPtr& pzHatchingPattern) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    st_Check(!pzHatchingPattern.IsNull(), "!pzHatchingPattern.IsNull()", __LINE__);
    const auto it = m_mapPatterns.find(pzHatchingPattern->GetId());
    st_Check(it != m_mapPatterns.end(), "Container don't have the target HatchingPattern", __LINE__);
    m_mapPatterns.erase(it);
    pzHatchingPattern->SetModelSessionForKfcInternalUse(nullptr);
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::RemoveHatchingPatternFromMap", kSrc)
}

void KxmHatchingPatternContainer::Clear() {
  m_mapPatterns.clear();
  m_iIdCounter = 0;
}

void KxmHatchingPatternContainer::CopyFrom(const KxmHatchingPatternContainer& zSource) {
  if (&zSource == this) return;
  m_mapPatterns = zSource.m_mapPatterns;
  m_iIdCounter = zSource.m_iIdCounter;
}

KxuRefCountPtr<KxmSymbolTableProxy> KxmHatchingPatternContainer::MakeHatchingPatternSymbolMapper() const {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    KxmModelSession* const pzModelSession = GetOwnerModelSession();
    st_Check(pzModelSession != nullptr, "pzModelSession != NULL", __LINE__);
    const KxuRefCountPtr<KxmHatchingPatternSymbolMapper> pzMapper(new KxmHatchingPatternSymbolMapper(pzModelSession));
    for (const auto& [iId, pzPattern] : m_mapPatterns)
      pzMapper->MapPointerSymbol(pzPattern->MakeHatchingPatternSymbol(iId), iId);
    return KxuRefCountPtr<KxmSymbolTableProxy>(pzMapper.Get());
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::MakeHatchingPatternSymbolMapper", kSrc)
}

void KxmHatchingPatternContainer::SerializeAsSymbol(KxmArchive& ar,
                                                    const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable) const {
  using namespace KxmHatchingPatternContainer_cpp;
  if (ar.IsStoring()) {
    for (const auto& [iId, pzPattern] : m_mapPatterns) ar.SerializePointerSymbolForYrf3_3(pzPattern.Get());
    return;
  }
  st_Check(!pzSymbolTable.IsNull(), "!pzSymbolTable.IsNull()", __LINE__);
  // Asked again after every text: the table decides how many symbols follow.
  for (uint64_t i = 0; i < pzSymbolTable->OnGetHatchingPatternSymbolSize(); ++i)
    ar.SerializePointerSymbolForYrf3_3(nullptr);
}

void KxmHatchingPatternContainer::Serialize(KxmArchive& ar) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    if (ar.IsStoring()) {
      ar << *this;
      return;
    }
    ar >> *this;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::Serialize", kSrc)
}

void KxmHatchingPatternContainer::DeserializeWithoutRestore(KxmArchive& ar) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    const uint64_t nCount = ar.ReadCompactCount64();
    for (uint64_t i = 0; i < nCount; ++i) {
      KxmHatchingPatternPtr pzDropped(new KxmHatchingPattern(nullptr));
      pzDropped->Serialize(ar);
      KxuString strSymbol("", kKxuEncodingUTF8);
      ar >> strSymbol;
    }
    ar.ReadCompactCount();
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternContainer::DeserializeWithoutRestore", kSrc)
}

KxmArchive& operator<<(KxmArchive& ar, const KxmHatchingPatternContainer& zContainer) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    ar.WriteCompactCount64(zContainer.m_mapPatterns.size());
    for (const auto& [iId, pzPattern] : zContainer.m_mapPatterns) {
      pzPattern->Serialize(ar);
      ar.SerializePointerSymbol(pzPattern.Get());
    }
    ar.WriteCompactCount(static_cast<uint32_t>(zContainer.m_iIdCounter));
    return ar;
  }
  KXU_CATCH_RETHROW(kWriteName, kSrc)
}

KxmArchive& operator>>(KxmArchive& ar, KxmHatchingPatternContainer& zContainer) {
  using namespace KxmHatchingPatternContainer_cpp;
  try {
    zContainer.Clear();
    KxmModelSession* const pzSession = zContainer.GetOwnerModelSession();
    // The count is only believed as far as patterns arrive: nothing is sized by it.
    const uint64_t nCount = ar.ReadCompactCount64();
    int32_t iHighestId = 0;
    for (uint64_t i = 0; i < nCount; ++i) {
      KxmHatchingPatternPtr pzPattern(new KxmHatchingPattern(pzSession));
      pzPattern->Serialize(ar);
      const KxmHatchingPatternPtr pzSame = zContainer.FindSamePattern(pzPattern);
      if (!pzSame.IsNull()) {
        pzPattern->SetModelSessionForKfcInternalUse(nullptr);
        pzPattern = pzSame;
      } else {
        // Ids name patterns in property values: 0 names none, and a second
        // pattern under one id would make references ambiguous.
        st_Check(pzPattern->GetId() > 0, "pzPattern->GetId() > 0", __LINE__);
        st_Check(zContainer.m_mapPatterns.count(pzPattern->GetId()) == 0, "duplicate hatching pattern id", __LINE__);
        zContainer.m_mapPatterns[pzPattern->GetId()] = pzPattern;
        iHighestId = std::max(iHighestId, pzPattern->GetId());
        zContainer.m_iIdCounter = std::max(zContainer.m_iIdCounter, iHighestId);
      }
      ar.SerializePointerSymbol(pzPattern.Get());
    }
    const auto iCounter = static_cast<int32_t>(ar.ReadCompactCount());
    zContainer.m_iIdCounter = std::max(iCounter, iHighestId);
    return ar;
  }
  KXU_CATCH_RETHROW(kReadName, kSrc)
}

}  // namespace kfc
