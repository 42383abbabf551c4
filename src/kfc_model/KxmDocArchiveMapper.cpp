// Index, meaning-code and symbol tables of the document archive mapper.
#include "kfc_model/KxmDocArchiveMapper.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuException.h"

namespace KxmDocArchiveMapper_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmDocArchiveMapper";
}  // namespace KxmDocArchiveMapper_cpp

namespace kfc {

KxmDocArchiveMapper::KxmDocArchiveMapper() = default;

KxmDocArchiveMapper::~KxmDocArchiveMapper() = default;

bool KxmDocArchiveMapper::IsLoadingArchive() const { return m_pzArchive != nullptr && m_pzArchive->IsLoading(); }

void KxmDocArchiveMapper::AttachArchive(KxmArchive* pzArchive) {
  KxmArchiveMapper::AttachArchive(pzArchive);
  // Meaning code 0 has index 0 in every new mapping.
  if (IsLoadingArchive())
    m_vecCodes.push_back(0);
  else
    m_mapCodeToIndex[0] = m_nCodeCount;
  ++m_nCodeCount;
  m_pzSymbolTable.Reset(new KxmPointerSymbolMapper());
  if (IsLoadingArchive()) m_pzSymbolTable->SetNextTable(m_pzSymbolTableForLoading.Get());
}

void KxmDocArchiveMapper::DetachArchive() {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::DetachArchive";
  try {
    if (IsLoadingArchive()) {
      if (m_bTablesMade) ReleaseLoadedObjects();
      // A chain built for one load must not keep the tables behind it alive.
      if (!m_pzSymbolTable.IsNull()) m_pzSymbolTable->SetNextTable(nullptr);
    }
    KxmArchiveMapper::DetachArchive();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmDocArchiveMapper::ReleaseLoadedObjects() {
  using namespace KxmDocArchiveMapper_cpp;
  if (!(static_cast<uint64_t>(m_nMapCount) <= (uint64_t{1} << 63)))
    throw KxuRuntimeError("m_nMapCount <= ( KFC_UINT64_T(1) << (sizeof(m_nMapCount)*8-1) )", kSrc, __LINE__);
  // The entries point at objects that may go now: the tables are emptied first.
  std::vector<void*> vecPointers;
  std::vector<uint8_t> vecKinds;
  vecPointers.swap(m_vecPointers);
  vecKinds.swap(m_vecKinds);
  for (std::size_t i = vecPointers.size(); i-- > 0;) {
    if (vecKinds[i] != kKindObject || vecPointers[i] == KxmUnknownPointer<void>()) continue;
    try {
      KxmObjectHeader* const pzHeader = static_cast<KxmObject*>(vecPointers[i])->GetObjectHeader();
      if (pzHeader != nullptr) pzHeader->ReleaseReference();
    }
    KXU_CATCH_LOG("KxmDocArchiveMapper::DetachArchive", kSrc)
  }
}

int64_t KxmDocArchiveMapper::MapPointer(void* pPointer, EntryKind eKind, bool bRegister) {
  using namespace KxmDocArchiveMapper_cpp;
  const bool bLoading = IsLoadingArchive();
  if (!m_bTablesMade) {
    m_bTablesMade = true;
    m_nMapCount = 1;
    if (bLoading) {
      m_vecPointers.assign(1, nullptr);
      m_vecKinds.assign(1, kKindNull);
    } else {
      m_mapPointerToIndex[nullptr] = 0;
    }
  }
  if (pPointer == nullptr) return m_nMapCount - 1;
  if (m_nMapCount >= kIndexLimit) KfxThrowArchiveException(KxmArchiveException::badIndex, *m_pzArchive);
  if (bLoading) {
    m_vecPointers.push_back(pPointer);
    m_vecKinds.push_back(eKind);
  } else if (bRegister) {
    m_mapPointerToIndex[pPointer] = m_nMapCount;
  }
  return m_nMapCount++;
}

int64_t KxmDocArchiveMapper::OnMapClass(KxmRuntimeClass* pzClass) {
  return MapPointer(pzClass, kKindClass, true);
}

int64_t KxmDocArchiveMapper::OnMapObject(KxmObject* pObject) {
  using namespace KxmDocArchiveMapper_cpp;
  const bool bHold = IsLoadingArchive() && pObject != nullptr && pObject != KxmUnknownPointer<KxmObject>();
  KxmObjectHeader* pzHeader = nullptr;
  if (bHold) {
    pzHeader = pObject->GetObjectHeader();
    if (pzHeader == nullptr) pzHeader = pObject->CreateObjectHeader(false);
    if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
  }
  const int64_t iIndex = MapPointer(pObject, kKindObject, true);
  if (bHold) pzHeader->AddReference();
  return iIndex;
}

int64_t KxmDocArchiveMapper::OnMapVoidPointer(void* pVoid, bool bRemember) {
  return MapPointer(pVoid, kKindVoidPointer, bRemember);
}

void* KxmDocArchiveMapper::GetEntry(int64_t iIndex, EntryKind eKind, EntryKind eOtherKind) const {
  if (iIndex == 0) return nullptr;
  const bool bInRange = iIndex > 0 && static_cast<uint64_t>(iIndex) < m_vecPointers.size();
  if (bInRange) {
    const std::size_t n = static_cast<std::size_t>(iIndex);
    void* const pEntry = m_vecPointers[n];
    // What the reader could not recreate stands in any position.
    if (pEntry == KxmUnknownPointer<void>() || m_vecKinds[n] == eKind || m_vecKinds[n] == eOtherKind) return pEntry;
  }
  KfxThrowArchiveException(KxmArchiveException::badIndex, *m_pzArchive);
}

KxmRuntimeClass* KxmDocArchiveMapper::OnGetClass(int64_t iIndex) {
  return static_cast<KxmRuntimeClass*>(GetEntry(iIndex, kKindClass, kKindClass));
}

KxmObject* KxmDocArchiveMapper::OnGetObject(int64_t iIndex) {
  return static_cast<KxmObject*>(GetEntry(iIndex, kKindObject, kKindObject));
}

void* KxmDocArchiveMapper::OnGetVoidPointer(int64_t iIndex) {
  return GetEntry(iIndex, kKindVoidPointer, kKindObject);
}

int64_t KxmDocArchiveMapper::OnGetClassIndex(const KxmRuntimeClass* pzClass) { return OnGetVoidPointerIndex(pzClass); }

int64_t KxmDocArchiveMapper::OnGetObjectIndex(const KxmObject* pObject) { return OnGetVoidPointerIndex(pObject); }

int64_t KxmDocArchiveMapper::OnGetVoidPointerIndex(const void* pVoid) {
  const auto it = m_mapPointerToIndex.find(pVoid);
  return it != m_mapPointerToIndex.end() ? it->second : 0;
}

int32_t KxmDocArchiveMapper::OnMapMeaningCode(int32_t iCode) {
  if (IsLoadingArchive())
    m_vecCodes.push_back(iCode);
  else
    m_mapCodeToIndex[iCode] = m_nCodeCount;
  return static_cast<int32_t>(m_nCodeCount++);
}

int32_t KxmDocArchiveMapper::OnGetMeaningCode(int32_t iIndex) {
  if (iIndex < 0 || static_cast<std::size_t>(iIndex) >= m_vecCodes.size()) return 0;
  return m_vecCodes[static_cast<std::size_t>(iIndex)];
}

int32_t KxmDocArchiveMapper::OnGetMeaningCodeIndex(int32_t iCode) {
  const auto it = m_mapCodeToIndex.find(iCode);
  return it != m_mapCodeToIndex.end() ? static_cast<int32_t>(it->second) : 0;
}

KxuString KxmDocArchiveMapper::MakePointerSymbol(KxmSymbolDefinable* pzObject) {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::MakePointerSymbol";
  try {
    if (pzObject == nullptr) return KxuString("", KxuString::GetDefaultEncoding());
    return pzObject->MakeSymbol();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmDocArchiveMapper::OnMapPointerSymbol(const KxuString& strSymbol, KxmSymbolDefinable* pzObject) {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::OnMapPointerSymbol";
  try {
    if (m_pzSymbolTable.IsNull()) throw KxuRuntimeError("!m_pzSymbolTable.IsNull()", kSrc, __LINE__);
    if (!strSymbol.GetUTF8String().empty()) m_pzSymbolTable->MapPointerSymbol(strSymbol, pzObject);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmDocArchiveMapper::OnMapPointerSymbol(KxmSymbolDefinable* pzObject) {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::OnMapPointerSymbol";
  try {
    KxuString strSymbol = MakePointerSymbol(pzObject);
    OnMapPointerSymbol(strSymbol, pzObject);
    return strSymbol;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuString KxmDocArchiveMapper::OnGetPointerSymbol(KxmSymbolDefinable* pzObject) {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::OnGetPointerSymbol";
  try {
    return OnMapPointerSymbol(pzObject);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSymbolDefinable* KxmDocArchiveMapper::OnGetPointerFromSymbol(const KxuString& strSymbol) {
  using namespace KxmDocArchiveMapper_cpp;
  constexpr const char* kName = "KxmDocArchiveMapper::OnGetPointerFromSymbol";
  try {
    if (strSymbol.GetUTF8String().empty() || m_pzSymbolTable.IsNull()) return nullptr;
    return m_pzSymbolTable->GetPointerFromSymbol(strSymbol);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmDocArchiveMapper::SetSymbolTableForLoading(KxmSymbolTableProxy* pzTable) {
  m_pzSymbolTableForLoading.Reset(pzTable);
}

}  // namespace kfc
