// Stores and loads the scope of one component representation in a file of its own.
#include "kfc_model/KxmCompRepScopeSerializer.h"

#include <memory>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_model/KxmCompRepScope.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmDocArchiveMapper.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRUHObserverForBackNet.h"
#include "kfc_utility/KxuException.h"

namespace KxmCompRepScopeSerializer_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmCompRepScopeSerializer";
constexpr uint32_t kStoreMode = 9;   // storing, the caller closes the file
constexpr uint32_t kLoadMode = 10;   // loading, the caller closes the file
constexpr int32_t kBufferSize = 4096;
constexpr uint32_t kBackNetSchema = 50;
}  // namespace KxmCompRepScopeSerializer_cpp

namespace kfc {

KxmCompRepScopeSerializer::KxmCompRepScopeSerializer(const KxmLibInfoTable& zTargetLibInfoTable,
                                                     int32_t iExtensionKind)
    : m_zTargetLibInfoTable(zTargetLibInfoTable), m_iExtensionKind(iExtensionKind) {}

KxmCompRepScopeSerializer::~KxmCompRepScopeSerializer() = default;

void KxmCompRepScopeSerializer::OnPreSerializeScope(KxmArchive& /*ar*/, const KxmSmartPtr<KxmCompRep>& /*pzRep*/) {}

KxuRefCountPtr<KxmPointerSymbolMapper> KxmCompRepScopeSerializer::Store(const KxmSmartPtr<KxmCompRep>& pzRep,
                                                                        KxuFile* pzFile, int32_t iForm) {
  using namespace KxmCompRepScopeSerializer_cpp;
  try {
    if (pzRep.IsNull()) throw KxuRuntimeError("!pzRep.IsNull()", kSrc, __LINE__);
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    m_iModelContentsForm = iForm;
    const auto pzMapper = std::make_unique<KxmDocArchiveMapper>();
    KxuRefCountPtr<KxmPointerSymbolMapper> pzSymbols;
    {
      KxmArchive zArchive(pzFile, kStoreMode, pzMapper.get(), pzRep->GetObjectFamily(), m_iExtensionKind,
                          m_zTargetLibInfoTable, kBufferSize, false);
      if (!KfxIsPersistIdDisabled()) pzRep->GetUnloadUuidHeaders().clear();
      pzRep->SerializeScopeForKfcInternalUse(*this, zArchive);
      pzSymbols = KxuRefCountPtr<KxmPointerSymbolMapper>(pzMapper->GetSymbolTable());
      zArchive.Flush();
    }
    return pzSymbols;
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeSerializer::Store", kSrc)
}

void KxmCompRepScopeSerializer::Load(const KxmSmartPtr<KxmCompRep>& pzRep, KxuFile* pzFile,
                                     const KxuRefCountPtr<KxmSymbolTableProxy>& pzSymbolTable, int32_t iForm) {
  using namespace KxmCompRepScopeSerializer_cpp;
  try {
    if (pzRep.IsNull()) throw KxuRuntimeError("!pzRep.IsNull()", kSrc, __LINE__);
    if (pzFile == nullptr) throw KxuRuntimeError("pzFile != NULL", kSrc, __LINE__);
    m_iModelContentsForm = iForm;
    m_pzSymbolTable = pzSymbolTable;
    const auto pzMapper = std::make_unique<KxmDocArchiveMapper>();
    pzMapper->SetSymbolTableForLoading(m_pzSymbolTable.Get());
    KxmArchive zArchive(pzFile, kLoadMode, pzMapper.get(), pzRep->GetObjectFamily(), m_iExtensionKind,
                        KxmLibInfoTable(), kBufferSize, false);
    pzRep->SerializeScopeForKfcInternalUse(*this, zArchive);
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeSerializer::Load", kSrc)
}

void KxmCompRepScopeSerializer::SerializeImpl(KxmArchive& ar, const KxmSmartPtr<KxmCompRep>& pzRep,
                                              KxmSmartPtr<KxmCompRepScope>& rpScope) {
  using namespace KxmCompRepScopeSerializer_cpp;
  try {
    if (pzRep.IsNull()) throw KxuRuntimeError("!pzRep.IsNull()", kSrc, __LINE__);
    const KxmSmartPtr<KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    if (!pzComponent.IsNull()) ar.MakePointerSymbol(pzComponent.GetPointer());
    const KxuRefCountPtr<KxmModelSession> pzModelSession = pzRep->GetModelSession();
    if (pzModelSession.IsNull()) throw KxuRuntimeError("!pzModelSession.IsNull()", kSrc, __LINE__);
    if (m_iModelContentsForm == 1)
      pzModelSession->SerializeModelContents(ar, true, true);
    else
      pzModelSession->SerializeModelContentsForYrf3_3(ar, m_pzSymbolTable);
    {
      KxmArchiveSizedBlock zBlock(ar);
      OnPreSerializeScope(ar, pzRep);
      zBlock.End();
    }
    if (ar.IsStoring()) {
      ar.WriteXmObject(KxmSmartPtr<KxmObject>(rpScope.GetPointer()));
      return;
    }
    KxmSmartPtr<KxmObject> pObject;
    ar.ReadXmObject(pObject, KxmObject::StaticRuntimeClass());
    KxmSmartPtr<KxmCompRepScope> pzCompRepScope(
        pObject.IsNull() ? nullptr : KfxDynamicCast<KxmCompRepScope>(pObject.GetPointer()));
    if (pzCompRepScope.IsNull()) throw KxuRuntimeError("!pzCompRepScope.IsNull()", kSrc, __LINE__);
    const uint32_t nSchema = ar.GetObjectSchema(KxmCompRepScope::StaticRuntimeClass()) & 0x7FFFFFFFu;
    if (nSchema < kBackNetSchema) {
      SetElementIdToAllDescendentElements(pzCompRepScope);
      RegisterShellAndLoopToBackNet(pzCompRepScope);
    }
    rpScope = pzCompRepScope;
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeSerializer::SerializeImpl", kSrc)
}

void KxmCompRepScopeSerializer::SetElementIdToAllDescendentElements(const KxmSmartPtr<KxmCompRepScope>& pzScope) {
  using namespace KxmCompRepScopeSerializer_cpp;
  try {
    if (pzScope.IsNull()) throw KxuRuntimeError("!pzScope.IsNull()", kSrc, __LINE__);
    auto& zChildren = pzScope->GetChildElementRUH();
    for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
      const KxmSmartPtr<KxmCompRepChildElement> pzChild = *it;
      if (pzChild.IsNull() || pzChild->GetElementId() >= 0) continue;
      pzChild->SetElementId(pzScope->MakeNewElementId());
    }
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeSerializer::SetElementIdToAllDescendentElements", kSrc)
}

void KxmCompRepScopeSerializer::RegisterShellAndLoopToBackNet(const KxmSmartPtr<KxmCompRepScope>& pzScope) {
  using namespace KxmCompRepScopeSerializer_cpp;
  try {
    if (pzScope.IsNull()) throw KxuRuntimeError("!pzScope.IsNull()", kSrc, __LINE__);
    auto& zChildren = pzScope->GetChildElementRUH();
    for (auto it = zChildren.Begin(); it != zChildren.End(); ++it) {
      const KxmSmartPtr<KxmCompRepChildElement> pzChild = *it;
      if (!pzChild.IsNull()) KxmRUHObserverForBackNet::SetBackNetUpToDown(pzChild.GetPointer(), pzScope.GetPointer());
    }
  }
  KXU_CATCH_RETHROW("KxmCompRepScopeSerializer::RegisterShellAndLoopToBackNet", kSrc)
}

}  // namespace kfc
