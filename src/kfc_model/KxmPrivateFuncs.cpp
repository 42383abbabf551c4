// Creation of objects by class id for the archive reader.
#include "kfc_model/KxmPrivateFuncs.h"

#include <memory>

#include "kfc_model/KxmObject.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_model/KxmRuntimeClass.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuException.h"

namespace KxmPrivateFuncs_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmPrivateFuncs";
constexpr int32_t kEventCreated = 0;
}  // namespace KxmPrivateFuncs_cpp

namespace kfc {

KxmObject* KfxCreateObjectWithoutThrowPostCreate(KxmObjectFamily* pzFamily, uint32_t iClassId,
                                                 KxmObjectHeader* pzHeader, bool bNoNewUuid) {
  using namespace KxmPrivateFuncs_cpp;
  constexpr const char* kName = "KfxCreateObjectWithoutThrowPostCreate";
  try {
    if (pzFamily == nullptr) throw KxuRuntimeError("pzFamily != NULL", kSrc, __LINE__);
    const KxuRefCountPtr<KxmRuntimeClassTable>& pzRuntimeClassTable = pzFamily->GetRuntimeClassTable();
    if (pzRuntimeClassTable.IsNull()) throw KxuRuntimeError("!pzRuntimeClassTable.IsNull()", kSrc, __LINE__);
    KxmRuntimeClass* const pzClass = pzRuntimeClassTable->GetRuntimeClass(iClassId)->GetFinalReplacement();
    std::unique_ptr<KxmObjectBase> pzObjectBase(pzClass->CreateObject());
    if (pzObjectBase == nullptr) throw KxuRuntimeError("pzObjectBase != NULL", kSrc, __LINE__);
    // Only data-model objects are made by class id; anything else goes again here.
    KxmObject* const pObject = dynamic_cast<KxmObject*>(pzObjectBase.get());
    if (pObject == nullptr) throw KxuRuntimeError("pObject != NULL", kSrc, __LINE__);
    pzObjectBase.release();
    pObject->SetObjectFamily(pzFamily);
    if (pzHeader != nullptr) {
      pObject->OnReplaceObjectInHeader(pzHeader->GetObject());
      KxmObjectHeader::BindObjectForKfcInternalUse(pzHeader, pObject);
    } else if (pObject->CreateObjectHeader(bNoNewUuid) == nullptr) {
      pObject->DeleteThisWithoutThrowEvent();
      throw KxuRuntimeError("pzHeader != NULL", kSrc, __LINE__);
    }
    pObject->SendModelEvent(KxmModelEvent{kEventCreated, pObject});
    return pObject;
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

}  // namespace kfc
