// Object collection: a storing archive over a null file whose object writer
// records each object it meets instead of writing it.
#include "kfc_model/KfxCollectObject.h"

#include <set>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmArchiveMapper.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuNullFile.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace KfxCollectObject_cpp {
constexpr const char* kSrc = "src/kfc_model/KfxCollectObject";
constexpr int32_t kBufferSize = 4096;
// Extension kind 2: the objects' extension hooks do not run.
constexpr int32_t kExtensionKind = 2;

using kfc::KxmObject;
using kfc::KxmSmartPtr;

// Nothing is numbered or resolved: the collector never writes a reference.
class KxmArchiveMapperForCollect : public kfc::KxmArchiveMapper {
 public:
  int64_t OnMapClass(kfc::KxmRuntimeClass*) override { return 0; }
  int64_t OnMapObject(KxmObject*) override { return 0; }
  int64_t OnMapVoidPointer(void*, bool) override { return 0; }
  kfc::KxmRuntimeClass* OnGetClass(int64_t) override { return nullptr; }
  KxmObject* OnGetObject(int64_t) override { return nullptr; }
  void* OnGetVoidPointer(int64_t) override { return nullptr; }
  int64_t OnGetClassIndex(const kfc::KxmRuntimeClass*) override { return 0; }
  int64_t OnGetObjectIndex(const KxmObject*) override { return 0; }
  int64_t OnGetVoidPointerIndex(const void*) override { return 0; }
  int32_t OnMapMeaningCode(int32_t) override { return 0; }
  int32_t OnGetMeaningCode(int32_t) override { return 0; }
  int32_t OnGetMeaningCodeIndex(int32_t) override { return 0; }
  void OnMapPointerSymbol(const kfc::KxuString&, kfc::KxmSymbolDefinable*) override {}
  kfc::KxuString OnMapPointerSymbol(kfc::KxmSymbolDefinable*) override { return kfc::KxuString("", kfc::KxuString::GetDefaultEncoding()); }
  kfc::KxuString OnGetPointerSymbol(kfc::KxmSymbolDefinable*) override { return kfc::KxuString("", kfc::KxuString::GetDefaultEncoding()); }
  kfc::KxmSymbolDefinable* OnGetPointerFromSymbol(const kfc::KxuString&) override { return nullptr; }
};

class KxmArchiveForCollect : public kfc::KxmArchive {
 public:
  KxmArchiveForCollect(kfc::KxuFile* pzFile, KxmArchiveMapperForCollect* pzMapper,
                       kfc::KxmCollectObjectFilter* pzFilter, kfc::KxmObjectFamily* pzFamily)
      : KxmArchive(pzFile, kModeStoring, pzMapper, pzFamily, kExtensionKind, kfc::KxmLibInfoTable(), kBufferSize,
                   false),
        m_pzFilter(pzFilter) {}

  void CollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                   const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                   std::vector<KxmSmartPtr<KxmObject>>* pzObejctArray);
  void WriteXmObject(const KxmSmartPtr<KxmObject>& pObject) override;

 private:
  // Holds a reference to each object met, so that nothing met goes during the walk.
  std::set<KxmSmartPtr<KxmObject>> m_setVisited;
  std::vector<KxmSmartPtr<KxmObject>>* m_pzOutput = nullptr;
  kfc::KxmCollectObjectFilter* m_pzFilter;
};

void KxmArchiveForCollect::CollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                                       const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                                       std::vector<KxmSmartPtr<KxmObject>>* pzObejctArray) {
  constexpr const char* kName = "KxmArchiveForCollect::CollectAllObjectInTopObject";
  try {
    if (pzObejctArray == nullptr) throw kfc::KxuRuntimeError("pzObejctArray != NULL", kSrc, __LINE__);
    m_pzOutput = pzObejctArray;
    m_pzOutput->clear();
    m_setVisited.clear();
    for (const KxmSmartPtr<KxmObject>& pSkip : vecSkip) {
      if (!pSkip.IsNull()) m_setVisited.insert(pSkip);
    }
    SetSerializeContentsPhase(true);
    for (const KxmSmartPtr<KxmObject>& pTop : vecTopObjects) WriteXmObject(pTop);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmArchiveForCollect::WriteXmObject(const KxmSmartPtr<KxmObject>& pObject) {
  constexpr const char* kName = "KxmArchiveForCollect::WriteXmObject";
  try {
    if (pObject.IsNull() || m_setVisited.count(pObject) != 0) return;
    const kfc::KxmObjectFamily* const pzFamily = pObject->GetObjectFamily();
    if (pzFamily == nullptr) throw kfc::KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    if (pzFamily->GetRegisteredRuntimeClass(pObject->GetRuntimeClass()) == nullptr) {
      erLog(kName, 0, "Not supported runtime-class", kSrc, __LINE__);
      kfc::KfxThrowNotSupportedException();
    }
    m_setVisited.insert(pObject);
    if (m_pzFilter == nullptr || !m_pzFilter->IsExcluded(pObject.GetPointer())) m_pzOutput->push_back(pObject);
    // Nothing written is kept: the bytes so far go to the null file.
    Flush();
    ClearDelaySerialize();
    KxmObject* const pOb = pObject.GetPointer();
    pOb->SerializeRelations(*this);
    ExecDelaySerialize();
    pOb->SerializeGenericRelations(*this);
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}
}  // namespace KfxCollectObject_cpp

namespace kfc {

void KfxCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                    KxmCollectObjectFilter* pzFilter,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvecOutput) {
  using namespace KfxCollectObject_cpp;
  constexpr const char* kName = "KfxCollectAllObjectInTopObject";
  try {
    if (vecTopObjects.empty()) return;
    if (vecTopObjects.front().IsNull()) throw KxuRuntimeError("!vecTopObjects[0].IsNull()", kSrc, 149);
    KxuNullFile zFile;
    KxmArchiveMapperForCollect zMapper;
    KxmArchiveForCollect zArchive(&zFile, &zMapper, pzFilter, vecTopObjects.front()->GetObjectFamily());
    zArchive.CollectAllObjectInTopObject(vecTopObjects, vecSkip, pvecOutput);
  }
  KXU_CATCH_RETHROW_AT(kName, kSrc, 149)
}

void KfxCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvecOutput) {
  KfxCollectAllObjectInTopObject(vecTopObjects, vecSkip, nullptr, pvecOutput);
}

}  // namespace kfc
