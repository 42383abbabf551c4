// The object base classes: runtime-class identity, header creation, change
// notification, the three self-deletions, model events and persistent ids.
#include "kfc_model/KxmObject.h"

#include <mutex>

#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmUndoEvent.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuException.h"

namespace KxmObject_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObject";

constexpr int32_t kEventDeleting = 1;
constexpr int32_t kEventDeletingBySmartPtr = 2;
constexpr int32_t kEventChanging = 3;
constexpr int32_t kEventDeletedWithoutEvent = 7;
// One code for every "this object changed behind the relations" event.
constexpr int32_t kEventModified = 7;
constexpr int32_t kUndoEventRestored = 3;

// One header per object even when several threads take the first reference at
// once. Recursive: storing a new persistent id may reference other objects.
std::recursive_mutex& st_HeaderCreationMutex() {
  static std::recursive_mutex s_zMutex;
  return s_zMutex;
}

void st_TellMementoListeners(kfc::KxmUndoEventDispatcher* pzListeners, kfc::KxmObject* pObject) {
  if (pzListeners == nullptr) return;
  const kfc::KxmUndoEvent zEvent{kUndoEventRestored, nullptr, pObject, 0};
  pzListeners->Notify(&zEvent);
}
}  // namespace KxmObject_cpp

namespace kfc {

// ---- KxmObjectBase --------------------------------------------------------

KxmRuntimeClass* KxmObjectBase::StaticRuntimeClass() {
  static KxmRuntimeClass s_zRuntimeClass("KxmObjectBase", static_cast<int32_t>(sizeof(KxmObjectBase)),
                                         kKxmNotSerializableSchema, kKfcLibraryName, kKfcLibraryVersion,
                                         &KfxGetSchemaFromLibInfoTable, nullptr, nullptr,
                                         &KxmObjectBase::StaticRuntimeClass);
  return &s_zRuntimeClass;
}

KxmRuntimeClass* KxmObjectBase::GetRuntimeClass() const { return StaticRuntimeClass(); }

uint32_t KxmObjectBase::GetRuntimeClassId() const { return GetRuntimeClass()->GetClassId(); }

KxmObjectBase::~KxmObjectBase() = default;

bool KxmObjectBase::IsKindOf(const KxmRuntimeClass* pzRuntimeClass) const {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObjectBase::IsKindOf";
  try {
    return GetRuntimeClass()->IsDerivedFrom(pzRuntimeClass);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

// ---- KxmObject ------------------------------------------------------------

KXM_IMPLEMENT_KFC_RUNTIME_CLASS(KxmObject, KxmObjectBase, &KfxNewObjectOfClass<KxmObject>)

KxmObject::KxmObject() = default;

KxmObject::~KxmObject() = default;

void KxmObject::OnPreModify() {}

void KxmObject::OnPreChange() { SendModelEvent(KxmModelEvent{KxmObject_cpp::kEventChanging, this}); }

// Sessions of this library carry no undo manager, so there is no history to drop.
void KxmObject::ClearUndoHistory() {
  const KxmModelSession* pzSession = GetModelSessionRaw();
  if (pzSession == nullptr || pzSession->GetUndoManager() == nullptr) return;
  pzSession->GetUndoManager()->RemoveAllUndoPoints();
}

void KxmObject::OnReserved1() {}

void KxmObject::OnPreDeleteThis() { SendModelEvent(KxmModelEvent{KxmObject_cpp::kEventDeleting, this}); }

void KxmObject::OnPreDeleteThisBySmartPtr() {
  SendModelEvent(KxmModelEvent{KxmObject_cpp::kEventDeletingBySmartPtr, this});
}

void KxmObject::OnFinalize() {}

void KxmObject::OnFinalizeWithoutThrowEvent() {}

void KxmObject::SerializeContents(KxmArchive&) {}

void KxmObject::SerializeRelations(KxmArchive&) {}

void KxmObject::SerializeGenericRelations(KxmArchive&) {}

void KxmObject::SerializeSmartPtrs(KxmArchive&) {}

void KxmObject::SerializeContentsExtension(KxmArchive&) {}

void KxmObject::SerializeRelationsExtension(KxmArchive&) {}

void KxmObject::SerializeGenericRelationsExtension(KxmArchive&) {}

void KxmObject::SerializeSmartPtrsExtension(KxmArchive&) {}

void KxmObject::OnPostSerializeContents(KxmArchive&) {}

void KxmObject::OnPostSerializeAllRelations(KxmArchive&) {}

void KxmObject::OnPostSerialize(KxmArchive&) {}

void KxmObject::OnPostLoadMemento(int32_t iMementoType, KxmArchive& ar,
                                  KxmUndoEventDispatcher* pzMementoListeners) {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::OnPostLoadMemento";
  try {
    switch (iMementoType) {
      case 0:
      case 1:
        st_TellMementoListeners(pzMementoListeners, this);
        OnPostSerialize(ar);
        break;
      case 3:
        SendModelEvent(KxmModelEvent{kEventDeletedWithoutEvent, this});
        st_TellMementoListeners(pzMementoListeners, this);
        OnPostSerialize(ar);
        break;
      case 4:
        OnPostSerialize(ar);
        break;
      default:
        break;
    }
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObject::OnPreDeleteThisWithoutThrowEvent() {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::OnPreDeleteThisWithoutThrowEvent";
  try {
    OnFinalizeWithoutThrowEvent();
    SendModelEvent(KxmModelEvent{kEventDeletedWithoutEvent, this});
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmObject::IsDeletedObject() const { return true; }

int32_t KxmObject::GetReserved2() const { return 0; }

void KxmObject::OnReplaceObjectInHeader(KxmObject*) {}

std::unique_ptr<KxmObject::StoreData> KxmObject::CreateStoredData() { return nullptr; }

void KxmObject::RestoreStoredData(StoreData*) {}

uint8_t KxmObject::GetElementTypeCode() const { return KxmObjectHeader::kNoElementType; }

void KxmObject::SetChangedFlag(bool bChanged) { m_bChanged.store(bChanged, std::memory_order_relaxed); }

bool KxmObject::IsPersistIdSupported() const { return false; }

bool KxmObject::IsObjectWithPersistId() const { return IsPersistIdSupported(); }

void KxmObject::StorePersistIdFromObjHeaderToProperty(bool) {}

void KxmObject::OnPostCreate() {}

bool KxmObject::IsSerializable() const { return GetRuntimeClass()->GetSchema() != kKxmNotSerializableSchema; }

void KxmObject::NotifyModified() {
  SendModelEvent(KxmModelEvent{KxmObject_cpp::kEventModified, this});
}

void KxmObject::NotifyChanged() {
  OnPreModify();
  if (!GetChangedFlag()) OnPreChange();
}

void KxmObject::DeleteThis() {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::DeleteThis";
  try {
    OnPreDeleteThis();
    OnFinalize();
    delete this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObject::DeleteThisBySmartPtr() {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::DeleteThisBySmartPtr";
  try {
    OnPreDeleteThisBySmartPtr();
    OnFinalize();
    delete this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObject::DeleteThisWithoutThrowEvent() {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::DeleteThisWithoutThrowEvent";
  try {
    OnFinalizeWithoutThrowEvent();
    delete this;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectPlugin* KxmObject::GetObjectPlugin() const {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::GetObjectPlugin";
  try {
    if (m_pzObjectFamily == nullptr) throw KxuRuntimeError("pzObjectFamily != NULL", kSrc, __LINE__);
    return m_pzObjectFamily->GetObjectPlugin(GetRuntimeClass());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxuRefCountPtr<KxmModelSession> KxmObject::GetModelSession() const {
  return KxuRefCountPtr<KxmModelSession>(GetModelSessionRaw());
}

KxmModelSession* KxmObject::GetModelSessionRaw() const {
  return m_pzObjectFamily != nullptr ? m_pzObjectFamily->GetModelSession() : nullptr;
}

void KxmObject::SendModelEvent(const KxmModelEvent& zEvent) const {
  KxmModelSession* const pzSession = GetModelSessionRaw();
  if (pzSession == nullptr) return;
  pzSession->GetModelEventDispatcher().Notify(&zEvent);
}

KxmObjectHeader* KxmObject::CreateObjectHeader(bool bNoNewUuid) {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::CreateObjectHeader";
  try {
    const std::lock_guard<std::recursive_mutex> zLock(st_HeaderCreationMutex());
    KxmObjectHeader* const pzExisting = GetObjectHeader();
    if (pzExisting != nullptr) return pzExisting;
    return KxmObjectHeader::Create(this, bNoNewUuid);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmObjectHeader* KxmObject::GetHeaderForPersistId(KxmObjectHeader* pzHeader) {
  return KfxIsPersistIdDisabled() ? nullptr : pzHeader;
}

std::vector<uint8_t> KxmObject::GetPersistIdBinary() const {
  if (KfxIsPersistIdDisabled() || !IsPersistIdSupported()) return {};
  // An object not referenced yet has no header: its id reads as nil.
  std::vector<uint8_t> vecUuid(KxmObjectHeader::kUuidSize, 0);
  const KxmObjectHeader* const pzHeader = GetObjectHeader();
  const uint8_t* const acUuid = pzHeader != nullptr ? pzHeader->GetUuid() : nullptr;
  if (acUuid != nullptr) vecUuid.assign(acUuid, acUuid + KxmObjectHeader::kUuidSize);
  return vecUuid;
}

std::string KxmObject::GetPersistIdText() const {
  const std::vector<uint8_t> vecUuid = GetPersistIdBinary();
  if (vecUuid.empty()) return std::string();
  return KfxPersistIdFromBinary(vecUuid.data());
}

void KxmObject::SetPersistIdBinary(const uint8_t* acUuid, bool* pbDuplicated) {
  using namespace KxmObject_cpp;
  constexpr const char* kName = "KxmObject::SetPersistIdBinary";
  try {
    if (pbDuplicated != nullptr) *pbDuplicated = false;
    if (KfxIsPersistIdDisabled() || !IsPersistIdSupported()) return;
    if (acUuid == nullptr) throw KxuRuntimeError("acUuid != NULL", kSrc, __LINE__);
    // A header made here must not draw an id of its own first.
    KxmObjectHeader* const pzHeader = CreateObjectHeader(true);
    if (pzHeader == nullptr) throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    KxmObjectHeader::SetUuid(pzHeader, acUuid, pbDuplicated);
    StorePersistIdFromObjHeaderToProperty(false);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc

namespace KxmObject_cpp {
const kfc::KxmRuntimeClassRegistration g_zRegisterObjectBase(&kfc::KxmObjectBase::StaticRuntimeClass);
const kfc::KxmRuntimeClassRegistration g_zRegisterObject(&kfc::KxmObject::StaticRuntimeClass);
}  // namespace KxmObject_cpp
