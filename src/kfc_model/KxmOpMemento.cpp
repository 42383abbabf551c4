// Operation mementos: writing an object's state before a change or deletion,
// restoring a whole operation in four passes, and the memento's storage file.
#include "kfc_model/KxmOpMemento.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveException.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectHeader.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmOpMementoDeque.h"
#include "kfc_model/KxmPrivateFuncs.h"
#include "kfc_model/KxmUndoArchiveMapper.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuMemFile.h"
#include "kfc_utility/KxuWinFile.h"
#include "platform/pf_Directory.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KxmOpMemento_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmOpMemento";
// Archive modes: storing, raw and closed by its owner; loading and raw.
constexpr uint32_t kStoreMode = 13;
constexpr uint32_t kLoadMode = 6;
constexpr int32_t kBufferSize = 4096;
// Extension contents travel too: a memento carries everything an object has.
constexpr int32_t kExtensionKind = 1;
constexpr uint64_t kMemoryBlockSize = 0x100000;
constexpr int kNameAttempts = 100;
constexpr int32_t kEventRestoreBegins = 4;
constexpr int32_t kEventRestoreEnds = 5;
constexpr int32_t kEventProgress = 6;
constexpr int32_t kEventInMemory = 7;

// Process-wide; relaxed, as they only vary names and silence a repeated notice.
std::atomic<uint32_t> g_nFileCounter{0};
std::atomic<bool> g_bInMemoryNoticeSent{false};

bool st_HasData(int32_t iKind) {
  return iKind == kfc::KxmOpMemento::kDeleted || iKind == kfc::KxmOpMemento::kReleased ||
         iKind == kfc::KxmOpMemento::kChanged || iKind == kfc::KxmOpMemento::kModelChanged;
}

bool st_IsModel(const kfc::KxmObject* pObject) { return pObject->IsKindOf(kfc::KxmModel::StaticRuntimeClass()); }

// A scratch file in the directory: created for this process alone (an existing
// name or a planted link is refused, never opened) and unlinked at once, so it
// goes with its handle. Null when every candidate name is taken.
std::unique_ptr<kfc::KxuFile> st_OpenScratchFile(const std::string& strDirectory) {
  for (int i = 0; i < kNameAttempts; ++i) {
    const uint32_t nCounter = g_nFileCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    const std::string strPath = strDirectory + "/" + std::to_string(static_cast<uint32_t>(i) * 1000u + nCounter);
    auto pFile = std::make_unique<kfc::KxuWinFile>();
    if (pFile->Open(kfc::KxuString(strPath, kfc::kKxuEncodingUTF8))) return pFile;
  }
  return nullptr;
}
}  // namespace KxmOpMemento_cpp

namespace kfc {

KxmOpMemento::KxmOpMemento(KxmOpMementoDeque* pzDeque) : m_pzDeque(pzDeque) { OpenStorage(); }

void KxmOpMemento::OpenStorage() {
  using namespace KxmOpMemento_cpp;
  constexpr const char* kName = "KxmOpMemento::KxmOpMemento";
  const std::string strDirectory =
      m_pzDeque != nullptr ? m_pzDeque->GetTemporaryDirectory().GetUTF8String() : std::string();
  bool bFellBack = false;
  if (!strDirectory.empty()) {
    const KxmOpMementoDeque::DirectoryCheck pfnCheck = m_pzDeque->GetDirectoryCheck();
    const bool bUsable =
        pfIsWritableDirectory(strDirectory.c_str()) && (pfnCheck == nullptr || pfnCheck(strDirectory.c_str()));
    if (bUsable) {
      try {
        m_pStorage = st_OpenScratchFile(strDirectory);
      } catch (KxuFileException& zError) {
        erLogAndFlush(kName, zError.GetCause(), "fail to open stdio file", kSrc, 1062);
      } catch (...) {
        erLogAndFlush(kName, 0, "unexpected exception", kSrc, 1065);
      }
      bFellBack = m_pStorage == nullptr;
    }
  }
  if (m_pStorage == nullptr) m_pStorage = std::make_unique<KxuMemFile>(kMemoryBlockSize);
  KxmUndoManager* const pzManager = GetUndoManager();
  if (bFellBack && pzManager != nullptr && !g_bInMemoryNoticeSent.exchange(true, std::memory_order_relaxed))
    pzManager->SendUndoEvent(kEventInMemory);
}

KxmOpMemento::~KxmOpMemento() {
  using namespace KxmOpMemento_cpp;
  try {
    ReleaseEntries();
    // A scratch file has no name left on disk: closing it removes it.
    m_pStorage.reset();
  }
  KXU_CATCH_LOG_FLUSH("KxmOpMemento::~KxmOpMemento", kSrc, "unexpected exception")
}

bool KxmOpMemento::ReleaseEntries() {
  using namespace KxmOpMemento_cpp;
  std::vector<Entry> vecEntries;
  vecEntries.swap(m_vecEntries);
  KxmUndoManager* const pzManager = GetUndoManager();
  for (const Entry& zEntry : vecEntries) {
    if (!st_HasData(zEntry.m_iKind) || zEntry.m_pzHeader == nullptr) continue;
    // A header gone for good takes its keep-alive data with it; the key is only compared.
    const KxmObjectHeader* const pzKey = zEntry.m_pzHeader;
    const bool bGone = KxmHeaderManager::GetInstance().UnpinHeader(zEntry.m_pzHeader);
    if (bGone && pzManager != nullptr) pzManager->DisposeKeepAliveData(pzKey);
  }
  return true;
}

KxmUndoManager* KxmOpMemento::GetUndoManager() const {
  return m_pzDeque != nullptr ? m_pzDeque->GetUndoManager() : nullptr;
}

KxmModelSession* KxmOpMemento::GetModelSession() const {
  const KxmUndoManager* const pzManager = GetUndoManager();
  return pzManager != nullptr ? pzManager->GetModelSession() : nullptr;
}

bool KxmOpMemento::ContainsHeader(const KxmObjectHeader* pzHeader) const {
  if (pzHeader == nullptr) return false;
  return std::any_of(m_vecEntries.begin(), m_vecEntries.end(),
                     [pzHeader](const Entry& zEntry) { return zEntry.m_pzHeader == pzHeader; });
}

bool KxmOpMemento::IsReleaseOnly() const { return !m_vecEntries.empty() && m_vecEntries.front().m_iKind == kReleased; }

bool KxmOpMemento::AddNullOperation() {
  m_vecEntries.push_back(Entry{kNullOperation, nullptr, 0, 0});
  return true;
}

// ---- recording -------------------------------------------------------------------

bool KxmOpMemento::RecordObject(KxmObject* pObject, bool bReleased) {
  using namespace KxmOpMemento_cpp;
  try {
    if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
    WriteEntry(pObject, false, bReleased);
    return true;
  }
  KXU_CATCH_RETHROW("KxmOpMemento::RecordObject", kSrc)
}

bool KxmOpMemento::RecordChange(KxmObject* pObject) {
  using namespace KxmOpMemento_cpp;
  try {
    if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
    WriteEntry(pObject, true, false);
    return true;
  }
  KXU_CATCH_RETHROW("KxmOpMemento::RecordChange", kSrc)
}

void KxmOpMemento::WriteEntry(KxmObject* pObject, bool bChange, bool bReleased) {
  using namespace KxmOpMemento_cpp;
  KxmObjectHeader* const pzHeader = pObject->CreateObjectHeader(false);
  if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
  // Entries follow each other; a restoration may have moved the position.
  const int64_t iPosition = m_pStorage->OnSeek(0, 2);
  int32_t iKind = bChange ? kNullOperation : (bReleased ? kReleased : kDeleted);
  {
    KxmUndoArchiveMapper zMapper;
    KxmArchive ar(m_pStorage.get(), kStoreMode, &zMapper, pObject->GetObjectFamily(), kExtensionKind,
                  KxmLibInfoTable(), kBufferSize, false);
    const bool bByPlugin = bChange && pObject->GetObjectPlugin()->OnSerializeMementoContents(ar, pObject, iKind);
    if (!bByPlugin && bChange && st_IsModel(pObject)) {
      iKind = kModelChanged;
      pObject->SerializeContents(ar);
      pObject->SerializeContentsExtension(ar);
      ar.SerializeRelationsAtOnce(pObject);
      ar.SerializeSmartPtrsAtOnce(pObject);
    } else if (!bByPlugin) {
      if (bChange) iKind = kChanged;
      // The object itself, not a reference to its header: class, contents,
      // then the relations that pass 3 of a restoration reads separately.
      ar.WriteClassEx(pObject->GetRuntimeClass());
      ar.MapObject(pObject);
      ar.SerializeContentsAtOnce(pObject);
      ar.SerializeRelationsAtOnce(pObject);
      ar.SerializeSmartPtrsAtOnce(pObject);
    }
    ar.Close();
  }
  m_pStorage->OnFlush();
  m_vecEntries.push_back(Entry{iKind, pzHeader, iPosition, 0});
  KxmHeaderManager::GetInstance().PinHeader(pzHeader);
}

// ---- restoring ---------------------------------------------------------------------

KxmSmartPtr<KxmObject> KxmOpMemento::ReadData(Entry& zEntry) {
  using namespace KxmOpMemento_cpp;
  KxmModelSession* const pzSession = GetModelSession();
  if (pzSession == nullptr) throw KxuRuntimeError("pzSession != NULL", kSrc, __LINE__);
  KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
  m_pStorage->OnSeek(zEntry.m_iDataPosition, 0);
  // Held from its creation: the mapper's reference goes with the archive.
  KxmSmartPtr<KxmObject> pRead;
  {
    KxmUndoArchiveMapper zMapper;
    KxmArchive ar(m_pStorage.get(), kLoadMode, &zMapper, pzFamily, kExtensionKind, KxmLibInfoTable(), kBufferSize,
                  false);
    if (zEntry.m_iKind == kModelChanged) {
      KxmObject* const pModel = zEntry.m_pzHeader->GetObject();
      if (pModel == nullptr) throw KxuRuntimeError("pModel != NULL", kSrc, __LINE__);
      pRead = pModel;
      pModel->SerializeContents(ar);
      pModel->SerializeContentsExtension(ar);
    } else {
      uint32_t nSchema = 0;
      KxmRuntimeClass* const pzClass = ar.ReadClassEx(KxmObject::StaticRuntimeClass(), &nSchema, nullptr);
      if (pzClass == nullptr || pzClass == KxmUnknownPointer<KxmRuntimeClass>())
        KfxThrowArchiveException(KxmArchiveException::badClass, ar);
      KxmObject* const pObject =
          KfxCreateObjectWithoutThrowPostCreate(pzFamily, pzClass->GetClassId(), zEntry.m_pzHeader, false);
      pRead = pObject;
      ar.MapObject(pObject);
      ar.SerializeContentsAtOnce(pObject);
    }
    ar.Close();
  }
  zEntry.m_iRelationsPosition = m_pStorage->OnGetPosition();
  return pRead;
}

void KxmOpMemento::ReadRelations(const Entry& zEntry) {
  using namespace KxmOpMemento_cpp;
  KxmObject* const pObject = zEntry.m_pzHeader->GetObject();
  if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
  m_pStorage->OnSeek(zEntry.m_iRelationsPosition, 0);
  KxmUndoArchiveMapper zMapper;
  KxmArchive ar(m_pStorage.get(), kLoadMode, &zMapper, GetModelSession()->GetObjectFamily(), kExtensionKind,
                KxmLibInfoTable(), kBufferSize, false);
  ar.SerializeRelationsAtOnce(pObject);
  ar.SerializeSmartPtrsAtOnce(pObject);
}

bool KxmOpMemento::Restore() {
  using namespace KxmOpMemento_cpp;
  constexpr const char* kName = "KxmOpMemento::Restore";
  try {
    KxmUndoManager* const pzManager = GetUndoManager();
    if (pzManager == nullptr) throw KxuRuntimeError("pzManager != NULL", kSrc, __LINE__);
    std::erase_if(m_vecEntries, [](const Entry& zEntry) { return zEntry.m_iKind == kNullOperation; });
    const int32_t iTotal = static_cast<int32_t>(std::min<std::size_t>(3 * m_vecEntries.size(), INT32_MAX));
    pzManager->SendUndoEvent(kEventRestoreBegins, iTotal);

    // Pass 1: what is about to be replaced records its present state for the
    // opposite direction; the model lets go of its components.
    std::vector<KxmObject*> vecReplaced;
    std::vector<KxmSmartPtr<KxmObject>> vecModelChildren;
    for (const Entry& zEntry : m_vecEntries) {
      pzManager->SendUndoEvent(kEventProgress, iTotal);
      if (zEntry.m_iKind != kChanged && zEntry.m_iKind != kModelChanged) continue;
      KxmObject* const pObject = zEntry.m_pzHeader->GetObject();
      if (pObject == nullptr) continue;
      pObject->NotifyChanged();
      if (zEntry.m_iKind == kChanged) {
        vecReplaced.push_back(pObject);
        continue;
      }
      if (!st_IsModel(pObject)) continue;
      KxmModel* const pModel = static_cast<KxmModel*>(pObject);
      KxmModel::ComponentRUH& zList = pModel->GetComponentRuhList();
      for (auto it = zList.Begin(); !(it == zList.End()); ++it) vecModelChildren.emplace_back(it.GetCurrent());
      for (const KxmSmartPtr<KxmObject>& pChild : vecModelChildren) pChild->NotifyChanged();
      zList.RemoveAll(false);
    }

    // Pass 2: contents, each object under its old header.
    std::vector<KxmSmartPtr<KxmObject>> vecRestored;
    for (Entry& zEntry : m_vecEntries) {
      pzManager->SendUndoEvent(kEventProgress, iTotal);
      if (!st_HasData(zEntry.m_iKind)) continue;
      const bool bHadObject = zEntry.m_pzHeader->GetObject() != nullptr;
      vecRestored.push_back(ReadData(zEntry));
      if (!bHadObject) pzManager->RestoreKeepAliveData(zEntry.m_pzHeader);
    }

    // Pass 3: relations, which now find every restored object. The re-linking
    // is part of the restoration, not a change to record.
    pzManager->SetRecording(false);
    try {
      for (const Entry& zEntry : m_vecEntries) {
        pzManager->SendUndoEvent(kEventProgress, iTotal);
        if (st_HasData(zEntry.m_iKind)) ReadRelations(zEntry);
      }
    } catch (...) {
      pzManager->SetRecording(true);
      throw;
    }
    pzManager->SendUndoEvent(kEventRestoreEnds, iTotal);
    pzManager->SetRecording(true);

    // A replaced element gives up its generic relations as it is destroyed.
    vecModelChildren.clear();
    for (KxmObject* const pObject : vecReplaced) {
      pObject->OnPreDeleteThisWithoutThrowEvent();
      pObject->DeleteThisWithoutThrowEvent();
    }

    // Pass 4: the objects hear that they are back.
    for (const Entry& zEntry : m_vecEntries) {
      KxmObject* const pObject = zEntry.m_pzHeader != nullptr ? zEntry.m_pzHeader->GetObject() : nullptr;
      if (pObject == nullptr) continue;
      KxmUndoArchiveMapper zMapper;
      KxmArchive ar(m_pStorage.get(), kLoadMode, &zMapper, GetModelSession()->GetObjectFamily(), kExtensionKind,
                    KxmLibInfoTable(), kBufferSize, false);
      pObject->OnPostLoadMemento(zEntry.m_iKind, ar, pzManager);
    }

    for (const KxmSmartPtr<KxmObject>& pObject : vecRestored) pzManager->KeepObject(pObject.GetHeader());
    return m_vecEntries.empty() || m_vecEntries.front().m_iKind != kReleased;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
