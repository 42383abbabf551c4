// Holder pointers in place of indices for the archives of undo records.
#include "kfc_model/KxmUndoArchiveMapper.h"

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectHeader.h"

namespace KxmUndoArchiveMapper_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmUndoArchiveMapper";
// The mode of a plain file archive that writes.
constexpr uint32_t kPlainStoringMode = 1;
}  // namespace KxmUndoArchiveMapper_cpp

namespace kfc {

KxmUndoArchiveMapper::KxmUndoArchiveMapper() = default;

KxmUndoArchiveMapper::~KxmUndoArchiveMapper() = default;

int64_t KxmUndoArchiveMapper::HolderValue(const KxmObject* pObject) {
  // The unknown marker stands for an object the reader could not make: no holder.
  if (pObject == nullptr || pObject == KxmUnknownPointer<KxmObject>()) return 0;
  return static_cast<int64_t>(reinterpret_cast<std::uintptr_t>(pObject->GetObjectHeader()));
}

int64_t KxmUndoArchiveMapper::OnMapObject(KxmObject* pObject) {
  KxmDocArchiveMapper::OnMapObject(pObject);
  return HolderValue(pObject);
}

int64_t KxmUndoArchiveMapper::OnMapVoidPointer(void* pVoid, bool /*bRemember*/) {
  return OnGetVoidPointerIndex(pVoid);
}

KxmObject* KxmUndoArchiveMapper::OnGetObject(int64_t iIndex) {
  if (iIndex == 0) return nullptr;
  // Dereferencing the all-ones value would fault; it names no holder.
  if (static_cast<uint64_t>(iIndex) == ~uint64_t{0}) return KxmUnknownPointer<KxmObject>();
  const KxmObjectHeader* const pzHeader =
      reinterpret_cast<const KxmObjectHeader*>(static_cast<std::uintptr_t>(iIndex));
  return pzHeader->GetObject();
}

void* KxmUndoArchiveMapper::OnGetVoidPointer(int64_t iIndex) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(iIndex));
}

int64_t KxmUndoArchiveMapper::OnGetClassIndex(const KxmRuntimeClass* pzClass) {
  return KxmDocArchiveMapper::OnGetVoidPointerIndex(pzClass);
}

int64_t KxmUndoArchiveMapper::OnGetObjectIndex(const KxmObject* pObject) {
  using namespace KxmUndoArchiveMapper_cpp;
  // A plain file archive writes an object it has not met yet in full.
  const bool bPlainStoring = m_pzArchive != nullptr && m_pzArchive->GetMode() == kPlainStoringMode;
  if (bPlainStoring && KxmDocArchiveMapper::OnGetVoidPointerIndex(pObject) == 0) return 0;
  return HolderValue(pObject);
}

int64_t KxmUndoArchiveMapper::OnGetVoidPointerIndex(const void* pVoid) {
  return static_cast<int64_t>(reinterpret_cast<std::uintptr_t>(pVoid));
}

int32_t KxmUndoArchiveMapper::OnMapMeaningCode(int32_t iCode) { return OnGetMeaningCodeIndex(iCode); }

int32_t KxmUndoArchiveMapper::OnGetMeaningCode(int32_t iIndex) { return iIndex; }

int32_t KxmUndoArchiveMapper::OnGetMeaningCodeIndex(int32_t iCode) { return iCode; }

}  // namespace kfc
