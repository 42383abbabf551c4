// Alias paths: their text operations, the walk from the root to the alias and
// their archive and XML reference forms.
#include "kfc_model/KxmAliasPath.h"

#include <charconv>
#include <vector>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElementAlias.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_utility/KxuException.h"

namespace KxmAliasPath_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmAliasPath";
constexpr char kSeparator = '/';

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}
}  // namespace KxmAliasPath_cpp

namespace kfc {

KxmAliasPath::KxmAliasPath(const KxmSmartPtr<KxmElement>& pzRoot, const std::string& strPath)
    : m_pzRoot(pzRoot), m_strPath(strPath) {}

KxmAliasPath::~KxmAliasPath() = default;

bool KxmAliasPath::IsValid() const {
  return !m_pzRoot.IsNull() && !m_pzRoot->IsDeletedObject() && !m_strPath.empty();
}

void KxmAliasPath::Clear() {
  m_pzRoot.Release();
  m_strPath.clear();
}

bool KxmAliasPath::operator==(const KxmAliasPath& other) const {
  return m_pzRoot == other.m_pzRoot && m_strPath == other.m_strPath;
}

bool KxmAliasPath::IsOwnerOf(const KxmAliasPath& other) const {
  using namespace KxmAliasPath_cpp;
  if (!(m_pzRoot == other.m_pzRoot)) return false;
  if (m_strPath.size() >= other.m_strPath.size()) return false;
  if (other.m_strPath.compare(0, m_strPath.size(), m_strPath) != 0) return false;
  return other.m_strPath[m_strPath.size()] == kSeparator;
}

KxmAliasPath KxmAliasPath::GetOwnerPath() const {
  using namespace KxmAliasPath_cpp;
  const std::size_t nLast = m_strPath.rfind(kSeparator);
  if (nLast == std::string::npos) return KxmAliasPath();
  return KxmAliasPath(m_pzRoot, m_strPath.substr(0, nLast));
}

int64_t KxmAliasPath::GetLastValue() const {
  using namespace KxmAliasPath_cpp;
  const std::size_t nLast = m_strPath.rfind(kSeparator);
  if (nLast == std::string::npos) return 0;
  return ParseId(m_strPath.substr(nLast + 1));
}

KxmAliasPath KxmAliasPath::Concatenate(int64_t iAliasId) const {
  using namespace KxmAliasPath_cpp;
  return KxmAliasPath(m_pzRoot, m_strPath + kSeparator + std::to_string(iAliasId));
}

void KxmAliasPath::SeparatePath(const std::string& strPath, std::string* pstrFirst, std::string* pstrRest) {
  using namespace KxmAliasPath_cpp;
  const std::size_t nFirst = strPath.find(kSeparator);
  if (nFirst == std::string::npos) {
    if (pstrFirst != nullptr) *pstrFirst = strPath;
    if (pstrRest != nullptr) pstrRest->clear();
    return;
  }
  if (pstrFirst != nullptr) *pstrFirst = strPath.substr(0, nFirst);
  if (pstrRest != nullptr) *pstrRest = strPath.substr(nFirst + 1);
}

int64_t KxmAliasPath::ParseId(const std::string& strId) {
  const char* pBegin = strId.data();
  const char* const pEnd = pBegin + strId.size();
  if (pBegin != pEnd && *pBegin == '+') ++pBegin;
  int64_t iId = 0;
  const std::from_chars_result zResult = std::from_chars(pBegin, pEnd, iId);
  if (zResult.ec != std::errc()) return 0;
  return iId;
}

KxmSmartPtr<KxmElementAlias> KxmAliasPath::FindAlias(bool* pbOwnerLoaded) const {
  using namespace KxmAliasPath_cpp;
  try {
    st_Check(IsValid(), "IsValid()", __LINE__);
    if (pbOwnerLoaded != nullptr) *pbOwnerLoaded = true;
    KxmSmartPtr<KxmElementOwner> pzOwner = KfxDynamicCast<KxmElementOwner>(m_pzRoot.GetPointer());
    st_Check(!pzOwner.IsNull(), "!pzSubOwner.IsNull()", __LINE__);
    std::string strRest = m_strPath;
    while (!strRest.empty()) {
      std::string strFirst;
      std::string strNewRest;
      SeparatePath(strRest, &strFirst, &strNewRest);
      const KxmSmartPtr<KxmElementOwnerScope> pzScope = pzOwner->OnGetChildScope();
      const KxmSmartPtr<KxmElementAlias> pzAlias =
          pzScope.IsNull() ? nullptr : pzScope->LookupElementAliasById(ParseId(strFirst));
      if (pzAlias.IsNull()) {
        if (pbOwnerLoaded != nullptr) *pbOwnerLoaded = pzOwner->IsAliasLoaded();
        return nullptr;
      }
      if (strNewRest.empty()) return pzAlias;
      std::vector<KxmSmartPtr<KxmElement>> zElements;
      pzAlias->Resolve(&zElements);
      st_Check(zElements.size() == 1, "zElements.size() == 1", __LINE__);
      const KxmSmartPtr<KxmElementOwner> pzSubOwner = KfxDynamicCast<KxmElementOwner>(zElements.front().GetPointer());
      st_Check(!pzSubOwner.IsNull(), "!pzSubOwner.IsNull()", __LINE__);
      pzOwner = pzSubOwner;
      strRest.swap(strNewRest);
    }
    return nullptr;
  }
  KXU_CATCH_RETHROW("KxmAliasPath::FindAlias", kSrc)
}

std::string KxmAliasPath::ToString() const {
  using namespace KxmAliasPath_cpp;
  try {
    st_Check(IsValid(), "IsValid()", __LINE__);
    const KxmComponent* const pzComponent = KfxDynamicCast<KxmComponent>(m_pzRoot.GetPointer());
    st_Check(pzComponent != nullptr, "GetRootElement().DynamicCast( pzComponent )", __LINE__);
    return "c" + std::to_string(static_cast<long>(pzComponent->GetElementId())) + kSeparator + m_strPath;
  }
  KXU_CATCH_RETHROW("KxmAliasPath::ToString", kSrc)
}

void KxmAliasPath::Serialize(KxmArchive& ar) {
  using namespace KxmAliasPath_cpp;
  try {
    if (ar.IsStoring())
      ar << m_strPath;
    else
      ar >> m_strPath;
  }
  KXU_CATCH_RETHROW("KxmAliasPath::Serialize", kSrc)
}

}  // namespace kfc
