// Symbol tables: forwarding down the chain and the archive mapper's own table.
#include "kfc_model/KxmPointerSymbolTable.h"

#include "kfc_model/KxmHatchingPatternContainer.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuException.h"

namespace KxmPointerSymbolTable_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPointerSymbolTable";

std::string st_CheckedKey(const kfc::KxuString& strSymbol) {
  std::string strKey = strSymbol.GetUTF8String();
  if (strKey.empty()) throw kfc::KxuRuntimeError("!strSymbol.empty()", kSrc, __LINE__);
  return strKey;
}

const kfc::KxmHatchingPatternContainer& st_ContainerOf(kfc::KxmModelSession* pzModelSession) {
  if (pzModelSession == nullptr) throw kfc::KxuRuntimeError("m_pzModel != NULL", kSrc, __LINE__);
  return pzModelSession->GetHatchingPatternContainer();
}
}  // namespace KxmPointerSymbolTable_cpp

namespace kfc {

KxmPointerSymbolTable::~KxmPointerSymbolTable() = default;

KxmSymbolTableProxy::~KxmSymbolTableProxy() = default;

KxmSymbolDefinable* KxmSymbolTableProxy::OnFindPointer(const KxuString& strSymbol) {
  using namespace KxmPointerSymbolTable_cpp;
  constexpr const char* kName = "KxmSymbolTableProxy::OnFindPointer";
  try {
    return m_pzNextTable.IsNull() ? nullptr : m_pzNextTable->OnFindPointer(strSymbol);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

uint64_t KxmSymbolTableProxy::OnGetHatchingPatternSymbolSize() {
  using namespace KxmPointerSymbolTable_cpp;
  constexpr const char* kName = "KxmSymbolTableProxy::OnGetHatchingPatternSymbolSize";
  try {
    return m_pzNextTable.IsNull() ? 0 : m_pzNextTable->OnGetHatchingPatternSymbolSize();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmSymbolTableProxy::OnHasRecentStatus() {
  using namespace KxmPointerSymbolTable_cpp;
  constexpr const char* kName = "KxmSymbolTableProxy::OnHasRecentStatus";
  try {
    return m_pzNextTable.IsNull() ? true : m_pzNextTable->OnHasRecentStatus();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmSymbolTableProxy::SetNextTable(KxmSymbolTableProxy* pzNextTable) { m_pzNextTable.Reset(pzNextTable); }

void KxmSymbolTableProxy::Release() { KxuRefCountPointeeBase::ReleaseReference(this); }

KxmPointerSymbolMapper::~KxmPointerSymbolMapper() = default;

void KxmPointerSymbolMapper::MapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject) {
  using namespace KxmPointerSymbolTable_cpp;
  constexpr const char* kName = "KxmPointerSymbolMapper::MapPointerSymbol";
  try {
    m_mapSymbolToPointer.emplace(st_CheckedKey(strSymbol), pzObject);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSymbolDefinable* KxmPointerSymbolMapper::GetPointerFromSymbol(const KxuString& strSymbol) {
  using namespace KxmPointerSymbolTable_cpp;
  constexpr const char* kName = "KxmPointerSymbolMapper::GetPointerFromSymbol";
  try {
    const auto it = m_mapSymbolToPointer.find(st_CheckedKey(strSymbol));
    if (it != m_mapSymbolToPointer.end()) return it->second;
    return KxmSymbolTableProxy::OnFindPointer(strSymbol);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSymbolDefinable* KxmPointerSymbolMapper::OnFindPointer(const KxuString& strSymbol) {
  return GetPointerFromSymbol(strSymbol);
}

uint64_t KxmPointerSymbolMapper::OnGetHatchingPatternSymbolSize() {
  uint64_t nCount = 0;
  for (const auto& zEntry : m_mapSymbolToPointer) {
    if (zEntry.second != nullptr && zEntry.second->GetSymbolType() == KxmSymbolDefinable::HatchingPattern) ++nCount;
  }
  return nCount;
}

bool KxmPointerSymbolMapper::OnHasRecentStatus() {
  using namespace KxmPointerSymbolTable_cpp;
  throw KxuRuntimeError("not implemented", kSrc, __LINE__);
}

KxmHatchingPatternSymbolMapper::KxmHatchingPatternSymbolMapper(KxmModelSession* pzModelSession)
    : m_pzModelSession(pzModelSession) {}

KxmHatchingPatternSymbolMapper::~KxmHatchingPatternSymbolMapper() = default;

void KxmHatchingPatternSymbolMapper::MapPointerSymbol(const KxuString& strSymbol, int32_t iPatternId) {
  using namespace KxmPointerSymbolTable_cpp;
  try {
    m_mapSymbolToId.emplace(st_CheckedKey(strSymbol), iPatternId);
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternSymbolMapper::MapPointerSymbol", kSrc)
}

KxmSymbolDefinable* KxmHatchingPatternSymbolMapper::OnFindPointer(const KxuString& strSymbol) {
  using namespace KxmPointerSymbolTable_cpp;
  try {
    const auto it = m_mapSymbolToId.find(st_CheckedKey(strSymbol));
    if (it == m_mapSymbolToId.end()) return KxmSymbolTableProxy::OnFindPointer(strSymbol);
    const KxmHatchingPatternPtr pzPattern = st_ContainerOf(m_pzModelSession).GetPattern(it->second);
    // The container keeps the pattern alive; the table hands out no reference.
    return pzPattern.IsNull() ? nullptr : static_cast<KxmSymbolDefinable*>(pzPattern.Get());
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternSymbolMapper::OnFindPointer", kSrc)
}

uint64_t KxmHatchingPatternSymbolMapper::OnGetHatchingPatternSymbolSize() { return m_mapSymbolToId.size(); }

bool KxmHatchingPatternSymbolMapper::OnHasRecentStatus() {
  using namespace KxmPointerSymbolTable_cpp;
  try {
    const KxmHatchingPatternContainer& zContainer = st_ContainerOf(m_pzModelSession);
    if (m_mapSymbolToId.size() != zContainer.GetPatternMap().size()) return false;
    for (const auto& [strSymbol, iId] : m_mapSymbolToId) {
      const KxmHatchingPatternPtr pzPattern = zContainer.GetPattern(iId);
      if (pzPattern.IsNull() || pzPattern->MakeSymbol().GetUTF8String() != strSymbol) return false;
    }
    return true;
  }
  KXU_CATCH_RETHROW("KxmHatchingPatternSymbolMapper::OnHasRecentStatus", kSrc)
}

}  // namespace kfc
