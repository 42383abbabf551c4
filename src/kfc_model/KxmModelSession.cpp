// Creation and destruction of a model session, its model, cached meaning codes,
// persistent-id settings, temporary directory and archive records.
#include "kfc_model/KxmModelSession.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmHeaderManager.h"
#include "kfc_model/KxmMaterialColorContainer.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_model/KxmMemFileController.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmObjectPlugin.h"
#include "kfc_model/KxmUndoManager.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuTemporaryDirectory.h"

namespace KxmModelSession_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmModelSession";

// The cached reserved keys: slot order, key, category, getter name, catch line.
struct MeaningCodeSlot {
  const char* m_pcKey;
  int32_t m_eCategory;
  const char* m_pcName;
  int m_iLine;
};
constexpr int32_t kRelationKey = 0;
constexpr int32_t kPropertyKey = 1;
constexpr MeaningCodeSlot kMeaningCodeSlots[] = {
    {"$Pick", kPropertyKey, "KxmModelSession::GetPickMeaningCode", 318},
    {"$Display", kPropertyKey, "KxmModelSession::GetDisplayMeaningCode", 331},
    {"$Layer", kPropertyKey, "KxmModelSession::GetLayerMeaningCode", 344},
    {"$Color", kPropertyKey, "KxmModelSession::GetColorMeaningCode", 357},
    {"$Symbol", kPropertyKey, "KxmModelSession::GetSymbolMeaningCode", 370},
    {"$LineType", kPropertyKey, "KxmModelSession::GetLineTypeMeaningCode", 383},
    {"$LineWidth", kPropertyKey, "KxmModelSession::GetLineWidthMeaningCode", 396},
    {"$Name", kPropertyKey, "KxmModelSession::GetNameMeaningCode", 409},
    {"$Xform", kPropertyKey, "KxmModelSession::GetXformMeaningCode", 422},
    {"$PersistId", kPropertyKey, "KxmModelSession::GetPersistIdMeaningCode", 435},
    {"$ConnectOccInstAsmInst", kRelationKey, "KxmModelSession::GetConnectOccinstAsminstMeaningCode", 448},
    {"$ConnectOccurrenceAssembly", kRelationKey, "KxmModelSession::GetConnectOccurrenceAssemblyMeaningCode", 461},
    {"$ConnectCompRepBody", kRelationKey, "KxmModelSession::GetConnectComprepBodyMeaningCode", 474},
    {"$ConnectOccTreeBody", kRelationKey, "KxmModelSession::GetConnectOcctreeBodyMeaningCode", 487},
};
constexpr std::size_t kMeaningCodeCount = sizeof(kMeaningCodeSlots) / sizeof(kMeaningCodeSlots[0]);
enum MeaningCodeSlotIndex : std::size_t {
  kPick, kDisplay, kLayer, kColor, kSymbol, kLineType, kLineWidth, kName, kXform, kPersistId,
  kConnectOccInstAsmInst, kConnectOccurrenceAssembly, kConnectCompRepBody, kConnectOccTreeBody,
};

constexpr int32_t kUndoLimit = 8;
constexpr uint32_t kToleratesDuplicates = 1u;

// Every live session; the undo manager asks whether any has undo on.
struct SessionSet {
  std::mutex m_zMutex;
  std::set<kfc::KxmModelSession*> m_setSessions;
};
SessionSet& st_Sessions() {
  static SessionSet s_zSessions;
  return s_zSessions;
}

// The header manager asks the session layer through these answers.
bool st_AllowsDuplicatedUuid(kfc::KxmModelSession* pzSession) {
  return (pzSession->GetPersistIdDuplicationCheckFlags() & kToleratesDuplicates) != 0;
}
void st_InstallHeaderManagerQueries();
}  // namespace KxmModelSession_cpp

namespace kfc {

// Reaches the session's private members for the header manager's queries.
struct KxmModelSessionQueries {
  static KxmObjectHeader* LoadingCompRepHeader(KxmModelSession* pzSession) {
    KxmObject* const pObject = pzSession->m_pCompRepBeingLoadedObject;
    return pObject != nullptr ? pObject->GetObjectHeader() : nullptr;
  }
  static void OnDuplicated(KxmModelSession* pzSession, KxmObject* pObject, const std::string& strOldId,
                           const std::string& strNewId) {
    // A tolerated duplicate keeps its id: only changed ids are reported.
    if (pzSession->m_pfnDuplicatedPersistIdCallback == nullptr || strOldId == strNewId) return;
    pzSession->m_pfnDuplicatedPersistIdCallback(pObject, strOldId.c_str(), strNewId.c_str(),
                                                pzSession->m_pDuplicatedPersistIdUserData);
  }
};

}  // namespace kfc

void KxmModelSession_cpp::st_InstallHeaderManagerQueries() {
  static std::once_flag s_zOnce;
  std::call_once(s_zOnce, [] {
    kfc::KxmHeaderManager::SessionQueries zQueries;
    zQueries.pfnAllowsDuplicatedUuid = &st_AllowsDuplicatedUuid;
    zQueries.pfnGetLoadingCompRepHeader = &kfc::KxmModelSessionQueries::LoadingCompRepHeader;
    zQueries.pfnOnDuplicatedUuid = &kfc::KxmModelSessionQueries::OnDuplicated;
    zQueries.pfnOnDuplicatedPersistId = &kfc::KxmModelSessionQueries::OnDuplicated;
    kfc::KxmHeaderManager::GetInstance().SetSessionQueries(zQueries);
  });
}

namespace kfc {

KxmModelSession::KxmModelSession() : m_pzSingleton(KxmSingleton::GetInstance()) {
  using namespace KxmModelSession_cpp;
  m_pUndoManager = std::make_unique<KxmUndoManager>(kUndoLimit);
  m_pUndoManager->SetModelSession(this);
  m_zModelEventDispatcher.AddListener(m_pUndoManager.get());
  m_zAttachedFileMap.SetFileStorage(KxuRefCountPtr<KxmFileStorage>(new KxmMemFileController()));
  m_vecMeaningCodeCache.assign(kMeaningCodeCount, 0);
  SessionSet& zSessions = st_Sessions();
  const std::lock_guard<std::mutex> zLock(zSessions.m_zMutex);
  zSessions.m_setSessions.insert(this);
}

KxmModelSession::~KxmModelSession() {
  using namespace KxmModelSession_cpp;
  {
    SessionSet& zSessions = st_Sessions();
    const std::lock_guard<std::mutex> zLock(zSessions.m_zMutex);
    zSessions.m_setSessions.erase(this);
  }
  if (m_pUndoManager != nullptr) {
    m_zModelEventDispatcher.RemoveListener(m_pUndoManager.get());
    m_pUndoManager.reset();
  }
  // The model's objects still reach their session while they are deleted.
  m_pzModel.Release();
  // Elements whose generic relations hold each other survive the model.
  if (m_pObjectFamily != nullptr) m_pObjectFamily->ReleaseGenericRelations();
  KxmHeaderManager::GetInstance().RemoveFromUuidMapInModelToBeDestroyed(this);
  m_pObjectFamily.reset();
  m_pTemporaryDirectory.reset();
}

KxuRefCountPtr<KxmModelSession> KxmModelSession::CreateModel(const KxuRefCountPtr<KxmRuntimeClassTable>& pzTable) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::CreateModel";
  try {
    st_InstallHeaderManagerQueries();
    // Held from the start, so that a failure below releases the half-built session.
    KxuRefCountPtr<KxmModelSession> pzSession(new KxmModelSession());
    pzSession->m_pObjectFamily = std::make_unique<KxmObjectFamily>();
    pzSession->m_pObjectFamily->SetModelSession(pzSession.Get());
    pzSession->m_pObjectFamily->SetRuntimeClassTable(pzTable);
    pzSession->m_pObjectFamily->SetDefaultObjectPlugin(new KxmObjectPlugin());
    pzSession->m_pzModel = KfxCreateObject<KxmModel>(pzSession->m_pObjectFamily.get());
    return pzSession;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 526)
}

KxmSmartPtr<KxmModel> KxmModelSession::GetModel() const { return m_pzModel; }

const KxmHatchingPatternContainer& KxmModelSession::GetHatchingPatternContainer() const {
  using namespace KxmModelSession_cpp;
  try {
    if (m_pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, 282);
    return m_pzModel->GetHatchingPatternContainer();
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetModel", kSrc, 284)
}

KxmHatchingPatternContainer& KxmModelSession::GetHatchingPatternContainerForChange() {
  using namespace KxmModelSession_cpp;
  try {
    if (m_pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, __LINE__);
    return m_pzModel->GetHatchingPatternContainerForChange();
  }
  KXU_CATCH_RETHROW("KxmModelSession::GetHatchingPatternContainer", kSrc)
}

void KxmModelSession::SetModelForKfcInternalUse(const KxmSmartPtr<KxmModel>& pzModel) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::SetModelForKfcInternalUse";
  try {
    if (m_pzModel == pzModel) throw KxuRuntimeError("m_pzModel != pzModel", kSrc, 117);
    if (m_pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, 118);
    if (pzModel.IsNull()) throw KxuRuntimeError("!pzModel.IsNull()", kSrc, 119);
    if (GetUndoManager()->IsEnable()) throw KxuRuntimeError("!GetUndoManager()->IsEnable()", kSrc, 120);
    m_pzModel = pzModel;
    // The swapped-in model's change events reach the listeners again.
    m_pzModel->SetChangedFlag(false);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 124)
}

KxmSmartPtr<KxmElement> KxmModelSession::GetModelComponentForAttrUse() const {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::GetModelComponentForAttrUse";
  try {
    const KxmSmartPtr<KxmModel> pzModel = GetModel();
    if (pzModel.IsNull()) return nullptr;
    return KxmSmartPtr<KxmElement>(pzModel->GetModelComponentForZukInternalUse());
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmModelSession::IsModelComponentForKfcInternalUse(const KxmSmartPtr<KxmComponent>& pzComponent) const {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::IsModelComponentForKfcInternalUse";
  try {
    return KxmModel::IsModelComponent(pzComponent);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

KxmSmartPtr<KxmOccInst> KxmModelSession::GetModelTopOccInstFor(const KxmSmartPtr<KxmOccTree>& pzOccTree) const {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::GetModelTopOccInstFor";
  try {
    const KxmSmartPtr<KxmModel> pzModel = GetModel();
    if (pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, __LINE__);
    return pzModel->GetModelTopOccInstFor(pzOccTree);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmModelSession::IsUndoEnabledInAnySession() {
  using namespace KxmModelSession_cpp;
  SessionSet& zSessions = st_Sessions();
  const std::lock_guard<std::mutex> zLock(zSessions.m_zMutex);
  for (const KxmModelSession* const pzSession : zSessions.m_setSessions) {
    if (pzSession->m_pUndoManager != nullptr && pzSession->m_pUndoManager->IsEnable()) return true;
  }
  return false;
}

// ---- meaning codes ---------------------------------------------------------

int32_t KxmModelSession::GetCachedMeaningCode(std::size_t nSlot) {
  using namespace KxmModelSession_cpp;
  const MeaningCodeSlot& zSlot = kMeaningCodeSlots[nSlot];
  try {
    if (m_vecMeaningCodeCache[nSlot] != 0) return m_vecMeaningCodeCache[nSlot];
    const int32_t iCode =
        PrepareMeaningCode(zSlot.m_eCategory, KxuString(zSlot.m_pcKey, KxuString::GetDefaultEncoding()));
    m_vecMeaningCodeCache[nSlot] = iCode;
    return iCode;
  }
  KXU_CATCH_RETHROW_AT(zSlot.m_pcName, kSrc, zSlot.m_iLine)
}

int32_t KxmModelSession::GetPickMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kPick); }
int32_t KxmModelSession::GetDisplayMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kDisplay); }
int32_t KxmModelSession::GetLayerMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kLayer); }
int32_t KxmModelSession::GetColorMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kColor); }
int32_t KxmModelSession::GetSymbolMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kSymbol); }
int32_t KxmModelSession::GetLineTypeMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kLineType); }
int32_t KxmModelSession::GetLineWidthMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kLineWidth); }
int32_t KxmModelSession::GetNameMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kName); }
int32_t KxmModelSession::GetXformMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kXform); }
int32_t KxmModelSession::GetPersistIdMeaningCode() { return GetCachedMeaningCode(KxmModelSession_cpp::kPersistId); }
int32_t KxmModelSession::GetConnectOccinstAsminstMeaningCode() {
  return GetCachedMeaningCode(KxmModelSession_cpp::kConnectOccInstAsmInst);
}
int32_t KxmModelSession::GetConnectOccurrenceAssemblyMeaningCode() {
  return GetCachedMeaningCode(KxmModelSession_cpp::kConnectOccurrenceAssembly);
}
int32_t KxmModelSession::GetConnectComprepBodyMeaningCode() {
  return GetCachedMeaningCode(KxmModelSession_cpp::kConnectCompRepBody);
}
int32_t KxmModelSession::GetConnectOcctreeBodyMeaningCode() {
  return GetCachedMeaningCode(KxmModelSession_cpp::kConnectOccTreeBody);
}

int32_t KxmModelSession::PrepareMeaningCode(int32_t eCategory, const KxuString& strKey) {
  return m_pzSingleton->PrepareMeaningCodeForKfcInternalUse(eCategory, strKey);
}

KxuString& KxmModelSession::GetKeyFromMeaningCode(KxuString& strKey, int32_t eCategory, int32_t iCode) {
  strKey = m_pzSingleton->GetKeyFromMeaningCodeForKfcInternalUse(eCategory, iCode);
  return strKey;
}

int32_t KxmModelSession::MakeNewMeaningCode(int32_t eCategory) {
  return m_pzSingleton->MakeNewMeaningCodeForKfcInternalUse(eCategory);
}

// ---- persistent ids, temporary directory -------------------------------------

void KxmModelSession::SetPersistIdDuplicationCheckFlags(uint32_t nFlags) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::SetPersistIdDuplicationCheckFlags";
  try {
    const bool bWasTolerating = (m_nPersistIdDuplicationCheckFlags & kToleratesDuplicates) != 0;
    const bool bTolerates = (nFlags & kToleratesDuplicates) != 0;
    // Resolved while the bit is still set, so that the manager sees the duplicates.
    if (bWasTolerating && !bTolerates) KxmHeaderManager::GetInstance().AvoidDuplicatedPersistId(this);
    m_nPersistIdDuplicationCheckFlags = nFlags;
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 720)
}

std::string KxmModelSession::GetTemporaryDirectoryPath(const char* pcDirectoryName) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::GetTemporaryDirectoryPath";
  try {
    if (m_pTemporaryDirectory == nullptr) {
      const char* const pcName = pcDirectoryName != nullptr ? pcDirectoryName : "";
      m_pTemporaryDirectory =
          std::make_unique<KxuTemporaryDirectory>(KxuString(pcName, KxuString::GetDefaultEncoding()));
    }
    if (!m_pTemporaryDirectory->IsOpen()) m_pTemporaryDirectory->Open();
    return m_pTemporaryDirectory->GetDirectoryPath();
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 545)
}

// ---- archive -------------------------------------------------------------------

void KxmModelSession::Serialize(KxmArchive& ar) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::Serialize";
  try {
    if (ar.IsStoring()) {
      ar.WriteXmObject(KxmSmartPtr<KxmObject>(m_pzModel));
      return;
    }
    KxmSmartPtr<KxmObject> pObject;
    ar.ReadXmObject(pObject, KxmModel::StaticRuntimeClass());
    KxmModel* const pzRead = pObject.IsNull() ? nullptr : KfxDynamicCast<KxmModel>(pObject.GetPointer());
    if (pzRead == nullptr) throw KxuRuntimeError("!pzModel.IsNull()", kSrc, 618);
    const KxmSmartPtr<KxmModel> pzModel(pzRead);
    pObject.Release();
    m_pzModel->CopyModelContentsFromForInternalUse(pzModel);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 622)
}

void KxmModelSession::SerializeModelContents(KxmArchive& ar, bool bWithHatching, bool bHatching) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::SerializeModelContents";
  try {
    SerializeSingletons(ar);
    SerializeMaterialColors(ar);
    if (bWithHatching) SerializeHatchingPatterns(ar, bHatching);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 640)
}

void KxmModelSession::SerializeModelContentsForYrf3_3(KxmArchive& ar,
                                                     const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable) {
  using namespace KxmModelSession_cpp;
  try {
    SerializeSingletons(ar);
    SerializeMaterialColors(ar);
    SerializeHatchingPatternsAsSymbol(ar, pzSymbolTable);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::SerializeModelContentsForYrf3_3", kSrc, 651)
}

void KxmModelSession::SerializeHatchingPatterns(KxmArchive& ar, bool bSkip) {
  using namespace KxmModelSession_cpp;
  try {
    if (m_pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, __LINE__);
    m_pzModel->SerializeHatchingPatterns(ar, bSkip);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::SerializeHatchingPatterns", kSrc, 700)
}

void KxmModelSession::SerializeHatchingPatternsAsSymbol(KxmArchive& ar,
                                                       const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable) {
  using namespace KxmModelSession_cpp;
  try {
    if (m_pzModel.IsNull()) throw KxuRuntimeError("!m_pzModel.IsNull()", kSrc, __LINE__);
    m_pzModel->SerializeHatchingPatternsAsSymbol(ar, pzSymbolTable);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::SerializeHatchingPatternsAsSymbol", kSrc, 707)
}

// ---- material colours -------------------------------------------------------

template <class Ask>
const KxmMaterialColor* KxmModelSession::GetSharedMaterialColor(const Ask& fnAsk) {
  const KxmMaterialColor* pzColor = nullptr;
  {
    const KxuRefCountPtr<KxmSingleton> pzSingleton = KxmSingleton::GetInstance();
    pzColor = fnAsk(*pzSingleton->GetMaterialColorContainer());
  }
  RegisterMaterialColor(pzColor);
  return pzColor;
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceFor(const KxmMaterialColorDefinition* pzDefinition) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor([&](KxmMaterialColorContainer& z) { return z.GetInstanceFor(pzDefinition); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceFor", kSrc, 146)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForRGB(double dRed, double dGreen, double dBlue) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor(
        [&](KxmMaterialColorContainer& z) { return z.GetInstanceForRGB(dRed, dGreen, dBlue); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceForRGB", kSrc, 158)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForAlpha(double dAlpha) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor([&](KxmMaterialColorContainer& z) { return z.GetInstanceForAlpha(dAlpha); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceForAlpha", kSrc, 170)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForRGBA(double dRed, double dGreen, double dBlue,
                                                                         double dAlpha) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor(
        [&](KxmMaterialColorContainer& z) { return z.GetInstanceForRGBA(dRed, dGreen, dBlue, dAlpha); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceForRGBA", kSrc, 182)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForMaterialStrength(const double adValue[9]) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor(
        [&](KxmMaterialColorContainer& z) { return z.GetInstanceForMaterialStrength(adValue); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceForMaterialStrength", kSrc, 196)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceForMaterialRGBA(const double adValue[17]) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor([&](KxmMaterialColorContainer& z) { return z.GetInstanceForMaterialRGBA(adValue); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceForMaterialRGBA", kSrc, 210)
}

const KxmMaterialColor* KxmModelSession::GetMaterialColorInstanceByText(const std::string& strValue) {
  using namespace KxmModelSession_cpp;
  try {
    return GetSharedMaterialColor([&](KxmMaterialColorContainer& z) { return z.GetInstanceByText(strValue); });
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorInstanceByText", kSrc, 224)
}

int32_t KxmModelSession::GetMaterialColorId(const KxmMaterialColor* pzColor) const {
  using namespace KxmModelSession_cpp;
  try {
    const auto it = m_mapMaterialColorId.find(pzColor);
    return it == m_mapMaterialColorId.end() ? 0 : it->second;
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetMaterialColorId", kSrc, 276)
}

int32_t KxmModelSession::GetAllMaterialColorInstance(std::vector<const KxmMaterialColor*>* pvecColors) const {
  using namespace KxmModelSession_cpp;
  try {
    const int32_t nColors = static_cast<int32_t>(m_mapMaterialColorId.size());
    if (pvecColors == nullptr) return nColors;
    pvecColors->clear();
    pvecColors->reserve(m_mapMaterialColorId.size());
    std::vector<std::pair<int32_t, const KxmMaterialColor*>> vecById;
    vecById.reserve(m_mapMaterialColorId.size());
    for (const auto& zEntry : m_mapMaterialColorId) vecById.emplace_back(zEntry.second, zEntry.first);
    std::sort(vecById.begin(), vecById.end(),
              [](const auto& zLeft, const auto& zRight) { return zLeft.first < zRight.first; });
    std::stable_sort(vecById.begin(), vecById.end(), [](const auto& zLeft, const auto& zRight) {
      return KfxGetMaterialColorHashKey(&zLeft.second->GetDefinition()) <
             KfxGetMaterialColorHashKey(&zRight.second->GetDefinition());
    });
    for (const auto& zEntry : vecById) pvecColors->push_back(zEntry.second);
    return nColors;
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetAllMaterialColorInstance", kSrc, 262)
}

void KxmModelSession::RegisterMaterialColor(const KxmMaterialColor* pzColor) {
  if (pzColor == nullptr || m_mapMaterialColorId.count(pzColor) != 0) return;
  m_mapMaterialColorId.emplace(pzColor, ++m_nLastMaterialColorId);
}

void KxmModelSession::SerializeMaterialColors(KxmArchive& ar) {
  using namespace KxmModelSession_cpp;
  try {
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_mapMaterialColorId.size()));
      for (const auto& zEntry : m_mapMaterialColorId) {
        KxmMaterialColorDefinition zDefinition = zEntry.first->GetDefinition();
        KfxSerializeMaterialColorDefinition(ar, zDefinition);
        ar.MapVoidPointer(const_cast<KxmMaterialColor*>(zEntry.first), true);
      }
      return;
    }
    const uint32_t nColors = ar.ReadCompactCount();
    for (uint32_t i = 0; i < nColors; ++i) {
      KxmMaterialColorDefinition zDefinition{};
      KfxSerializeMaterialColorDefinition(ar, zDefinition);
      const KxmMaterialColor* const pzColor = GetMaterialColorInstanceFor(&zDefinition);
      // Colour values read later accept only addresses announced as colours.
      ar.MapVoidPointerOfKind(const_cast<KxmMaterialColor*>(pzColor), true,
                              KxmPropertyValue::GetColorPointerKindForKfcInternalUse());
    }
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::SerializeMaterialColors", kSrc, 693)
}

void KxmModelSession::AddModelAttachedFile(const std::string& strFileId, KxuFile* pzSource) {
  using namespace KxmModelSession_cpp;
  try {
    if (pzSource == nullptr) throw KxuRuntimeError("pzSource != NULL", kSrc, 553);
    m_zAttachedFileMap.AddAttachedFile(strFileId, pzSource);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::AddModelAttachedFile", kSrc, 556)
}

bool KxmModelSession::GetModelAttachedFile(const std::string& strFileId, KxuFile* pzDestination) const {
  using namespace KxmModelSession_cpp;
  try {
    if (pzDestination == nullptr) throw KxuRuntimeError("pzDestination != NULL", kSrc, 563);
    const KxmStoredFilePtr pzFile = m_zAttachedFileMap.GetAttachedFile(strFileId);
    if (pzFile.IsNull()) return false;
    pzFile->CopyTo(pzDestination);
    return true;
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::GetModelAttachedFile", kSrc, 573)
}

bool KxmModelSession::IsAttachedFileId(const std::string& strFileId) const {
  using namespace KxmModelSession_cpp;
  try {
    return m_zAttachedFileMap.IsAttachedFileIdExist(strFileId);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::IsAttachedFileId", kSrc, 581)
}

bool KxmModelSession::IsModelAttachedFileEmpty() const {
  using namespace KxmModelSession_cpp;
  try {
    return m_zAttachedFileMap.IsEmpty();
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::IsModelAttachedFileEmpty", kSrc, 589)
}

void KxmModelSession::CollectAllAttachedFileId(std::vector<KxuString>& vecIds) const {
  using namespace KxmModelSession_cpp;
  try {
    m_zAttachedFileMap.CollectAllAttachedFileId(vecIds);
  }
  KXU_CATCH_RETHROW_AT("KxmModelSession::CollectAllAttachedFileId", kSrc, 597)
}

void KxmModelSession::SerializeSingletons(KxmArchive& ar) {
  using namespace KxmModelSession_cpp;
  constexpr const char* kName = "KxmModelSession::SerializeSingletons";
  try {
    const KxuRefCountPtr<KxmSingleton> pzSingleton = KxmSingleton::GetInstance();
    if (ar.IsStoring())
      pzSingleton->WriteRelationKeyRegistry(ar);
    else
      pzSingleton->ReadRelationKeyRegistry(ar);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 662)
}

}  // namespace kfc
