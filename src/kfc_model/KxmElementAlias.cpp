// The element alias: resolving, forwarding, its path from the root owner,
// deletion with the references through it, and its archive form.
#include "kfc_model/KxmElementAlias.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "kfc_model/KxmAliasPath.h"
#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmImportedElementBase.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmElementAlias_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmElementAlias";
// Forwarded ids reserved ahead of reading; more grow with the bytes that arrive.
constexpr uint64_t kReserveLimit = 256;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace KxmElementAlias_cpp

namespace kfc {

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmElementAlias, KxmObject, &KfxNewObjectOfClass<KxmElementAlias>)

KxmElementAlias::KxmElementAlias() : m_zReferringRUH(this) {}

KxmElementAlias::~KxmElementAlias() = default;

bool KxmElementAlias::IsDeletedObject() const { return !m_zScopeRUH.IsPairSet(); }

void KxmElementAlias::SetAliasIndex(int64_t iAliasIndex) {
  using namespace KxmElementAlias_cpp;
  try {
    NotifyChanged();
    m_iAliasIndex = iAliasIndex;
  }
  KXU_CATCH_RETHROW("KxmElementAlias::SetAliasIndex", kSrc)
}

KxmSmartPtr<KxmElementOwnerScope> KxmElementAlias::GetBelongingScope() const {
  using namespace KxmElementAlias_cpp;
  try {
    KxmSmartPtr<KxmElementOwnerScope> pzScope;
    m_zScopeRUH.GetPairElement(pzScope);
    return pzScope;
  }
  KXU_CATCH_RETHROW("KxmElementAlias::GetBelongingScope", kSrc)
}

KxmSmartPtr<KxmElementOwner> KxmElementAlias::GetElementOwner() const {
  using namespace KxmElementAlias_cpp;
  try {
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
    if (pzScope.IsNull()) return nullptr;
    return pzScope->OnGetOwnerElement();
  }
  KXU_CATCH_RETHROW("KxmElementAlias::GetElementOwner", kSrc)
}

KxmSmartPtr<KxmElement> KxmElementAlias::GetAliasedElement() const {
  using namespace KxmElementAlias_cpp;
  try {
    KxmSmartPtr<KxmElement> pzElement;
    m_zElementRUH.GetPairElement(pzElement);
    return pzElement;
  }
  KXU_CATCH_RETHROW("KxmElementAlias::GetAliasedElement", kSrc)
}

void KxmElementAlias::Resolve(std::vector<KxmSmartPtr<KxmElement>>* pzElements) const {
  using namespace KxmElementAlias_cpp;
  try {
    st_Check(pzElements != nullptr, "pzElements != NULL", __LINE__);
    KxmSmartPtr<KxmElement> pzElement = GetAliasedElement();
    if (!pzElement.IsNull()) pzElements->push_back(std::move(pzElement));
  }
  KXU_CATCH_RETHROW("KxmElementAlias::Resolve", kSrc)
}

std::vector<KxmSmartPtr<KxmElementAlias>> KxmElementAlias::GetForwardingAlias() const {
  using namespace KxmElementAlias_cpp;
  constexpr const char* kName = "KxmElementAlias::GetForwardingAlias";
  try {
    std::vector<KxmSmartPtr<KxmElementAlias>> vecAliases;
    vecAliases.reserve(m_vecForwardedIds.size());
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
    st_Check(!pzScope.IsNull(), "!pzScope.IsNull()", __LINE__);
    for (const int64_t iId : m_vecForwardedIds) {
      KxmSmartPtr<KxmElementAlias> pzAlias = pzScope->LookupElementAliasById(iId);
      if (pzAlias.IsNull()) {
        // The log code is 32-bit: an id beyond it is logged as -1 rather than
        // as some other id.
        const bool bFits = iId >= INT32_MIN && iId <= INT32_MAX;
        erLogAndFlush(kName, bFits ? static_cast<int32_t>(iId) : -1, "an alias is not found.", kSrc, __LINE__);
        continue;
      }
      vecAliases.push_back(std::move(pzAlias));
    }
    return vecAliases;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmElementAlias::SetForwardingAlias(const std::vector<KxmSmartPtr<KxmElementAlias>>& vecAliases) {
  using namespace KxmElementAlias_cpp;
  try {
    std::vector<int64_t> vecIds;
    vecIds.reserve(vecAliases.size());
    const KxmSmartPtr<KxmElementOwnerScope> pzScope = GetBelongingScope();
    for (auto it = vecAliases.begin(); it != vecAliases.end(); ++it) {
      st_Check(!it->IsNull() && GetBelongingScope() == (*it)->GetBelongingScope(),
               "GetBelongingScope() == (*it)->GetBelongingScope()", __LINE__);
      vecIds.push_back((*it)->GetAliasIndex());
    }
    if (m_zElementRUH.IsSet()) SetAliasedElement(nullptr);
    NotifyChanged();
    m_vecForwardedIds = std::move(vecIds);
  }
  KXU_CATCH_RETHROW("KxmElementAlias::SetForwardingAlias", kSrc)
}

void KxmElementAlias::SetAliasedElement(const KxmSmartPtr<KxmElement>& pzElement) {
  using namespace KxmElementAlias_cpp;
  try {
    m_zElementRUH.Attach(pzElement.IsNull() ? nullptr : &pzElement->GetAliasRUH());
  }
  KXU_CATCH_RETHROW("KxmElementAlias::SetAliasedElement", kSrc)
}

void KxmElementAlias::AddReferringElement(const KxmSmartPtr<KxmImportedElementBase>& pzImportedElementBase) {
  using namespace KxmElementAlias_cpp;
  try {
    st_Check(!pzImportedElementBase.IsNull(), "!pzImportedElementBase.IsNull()", __LINE__);
    m_zReferringRUH.Add(&pzImportedElementBase->GetReferredAliasRUH());
  }
  KXU_CATCH_RETHROW("KxmElementAlias::AddReferringElement", kSrc)
}

std::vector<KxmSmartPtr<KxmImportedElementBase>> KxmElementAlias::GetAllReferringElement() {
  using namespace KxmElementAlias_cpp;
  try {
    std::vector<KxmSmartPtr<KxmImportedElementBase>> vec;
    vec.reserve(static_cast<std::size_t>(m_zReferringRUH.GetSize()));
    for (auto it = m_zReferringRUH.Begin(); it != m_zReferringRUH.End(); ++it) vec.push_back(*it);
    return vec;
  }
  KXU_CATCH_RETHROW("KxmElementAlias::GetAllReferringElement", kSrc)
}

KxmAliasPath KxmElementAlias::GetAliasPath() const {
  using namespace KxmElementAlias_cpp;
  try {
    std::string strPath = std::to_string(m_iAliasIndex);
    KxmSmartPtr<KxmElementOwner> pzOwner = GetElementOwner();
    // Each step climbs one owner; an owner chain that loops back is damage.
    for (int nDepth = 0; !pzOwner.IsNull(); ++nDepth) {
      st_Check(nDepth < 1024, "nDepth < 1024", __LINE__);
      const KxmSmartPtr<KxmElementOwner> pzUpper = pzOwner->GetElementOwner();
      if (pzUpper.IsNull()) break;
      const KxmSmartPtr<KxmElementAlias> pzAlias = pzOwner->PrepareElementAlias();
      st_Check(!pzAlias.IsNull(), "!pzAlias.IsNull()", __LINE__);
      strPath = std::to_string(pzAlias->GetAliasIndex()) + "/" + strPath;
      pzOwner = pzUpper;
    }
    return KxmAliasPath(KxmSmartPtr<KxmElement>(pzOwner), strPath);
  }
  KXU_CATCH_RETHROW("KxmElementAlias::GetAliasPath", kSrc)
}

void KxmElementAlias::DeleteElement() {
  using namespace KxmElementAlias_cpp;
  try {
    const KxmSmartPtr<KxmElementAlias> pzKeep(this);
    for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : GetAllReferringElement())
      pzReference->DeleteElement();
    if (m_zElementRUH.IsSet()) SetAliasedElement(nullptr);
    m_zScopeRUH.Detach(false);  // the scope's reference goes; pzKeep holds on
  }
  KXU_CATCH_RETHROW("KxmElementAlias::DeleteElement", kSrc)
}

void KxmElementAlias::ReplaceAliasOfElementReference(const KxmSmartPtr<KxmElementAlias>& pzOldAlias,
                                                     const KxmSmartPtr<KxmElementAlias>& pzNewAlias) {
  using namespace KxmElementAlias_cpp;
  try {
    st_Check(!pzOldAlias.IsNull(), "!pzOldAlias.IsNull()", __LINE__);
    st_Check(!pzNewAlias.IsNull(), "!pzNewAlias.IsNull()", __LINE__);
    for (const KxmSmartPtr<KxmImportedElementBase>& pzReference : pzOldAlias->GetAllReferringElement())
      pzReference->ReplaceAlias(pzNewAlias);
  }
  KXU_CATCH_RETHROW("KxmElementAlias::ReplaceAliasOfElementReference", kSrc)
}

void KxmElementAlias::SerializeContents(KxmArchive& ar) {
  using namespace KxmElementAlias_cpp;
  try {
    KxmObject::SerializeContents(ar);
    if (ar.IsStoring()) {
      ar.WriteCompactCount64(static_cast<uint64_t>(m_iAliasIndex));
      ar.WriteCompactCount(static_cast<uint32_t>(m_vecForwardedIds.size()));
      for (const int64_t iId : m_vecForwardedIds) ar.WriteCompactCount64(static_cast<uint64_t>(iId));
      return;
    }
    const auto iAliasIndex = static_cast<int64_t>(ar.ReadCompactCount64());
    const uint64_t nCount = ar.ReadCompactCount();
    // The count is believed only as far as ids arrive: the vector grows with
    // the bytes read, never by the count, and a short stream ends in endOfFile
    // with the alias unchanged.
    std::vector<int64_t> vecIds;
    vecIds.reserve(static_cast<std::size_t>(std::min<uint64_t>(nCount, kReserveLimit)));
    for (uint64_t i = 0; i < nCount; ++i) vecIds.push_back(static_cast<int64_t>(ar.ReadCompactCount64()));
    m_iAliasIndex = iAliasIndex;
    m_vecForwardedIds = std::move(vecIds);
  }
  KXU_CATCH_RETHROW("KxmElementAlias::SerializeContents", kSrc)
}

void KxmElementAlias::SerializeRelations(KxmArchive& ar) {
  using namespace KxmElementAlias_cpp;
  try {
    KxmObject::SerializeRelations(ar);
    m_zScopeRUH.DelaySerialize(ar);
    m_zElementRUH.DelaySerialize(ar);
    if (ar.IsRawArchive()) m_zReferringRUH.DelaySerialize(ar);
  }
  KXU_CATCH_RETHROW("KxmElementAlias::SerializeRelations", kSrc)
}

}  // namespace kfc

namespace KxmElementAlias_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterElementAlias(&kfc::KxmElementAlias::StaticRuntimeClass);
}  // namespace KxmElementAlias_cpp
