// The default bodies of the object plug-in's hooks.
#include "kfc_model/KxmObjectPlugin.h"

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwner.h"
#include "kfc_model/KxmModel.h"

#include "kfc_utility/KxuException.h"

namespace KxmObjectPlugin_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmObjectPlugin";

void st_CheckPair(const kfc::KxmSmartPtr<kfc::KxmElement>& pzMasterElement,
                  const kfc::KxmSmartPtr<kfc::KxmElement>& pzSlaveElement) {
  if (pzMasterElement.IsNull()) throw kfc::KxuRuntimeError("!pzMasterElement.IsNull()", kSrc, __LINE__);
  if (pzSlaveElement.IsNull()) throw kfc::KxuRuntimeError("!pzSlaveElement.IsNull()", kSrc, __LINE__);
}
}  // namespace KxmObjectPlugin_cpp

namespace kfc {

void KxmObjectPlugin::OnFreeMeshData(void*) {}

// Both answers compare element owners, which belong to the element class; no
// element of this library reaches these hooks past their null checks.
bool KxmObjectPlugin::OnCanLinkToGenericRUHList(KxmSmartPtr<KxmElement> pzMasterElement,
                                                KxmSmartPtr<KxmElement> pzSlaveElement) {
  using namespace KxmObjectPlugin_cpp;
  constexpr const char* kName = "KxmObjectPlugin::OnCanLinkToGenericRUHList";
  try {
    st_CheckPair(pzMasterElement, pzSlaveElement);
    return pzMasterElement->GetElementOwner() == pzSlaveElement->GetElementOwner();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

bool KxmObjectPlugin::OnUseElementReference(KxmSmartPtr<KxmElement> pzMasterElement,
                                            KxmSmartPtr<KxmElement> pzSlaveElement) {
  using namespace KxmObjectPlugin_cpp;
  constexpr const char* kName = "KxmObjectPlugin::OnUseElementReference";
  try {
    st_CheckPair(pzMasterElement, pzSlaveElement);
    if (pzSlaveElement->IsKernelElementWrapper()) return false;
    return pzMasterElement->GetElementOwner() != pzSlaveElement->GetElementOwner();
  }
  KXU_CATCH_RETHROW(kName, kSrc)
}

void KxmObjectPlugin::OnPostAttachVolumeToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachVolumeFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachShellToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachShellFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachFaceToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachFaceFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachTSurfaceToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachTSurfaceFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachLoopToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachLoopFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachEdgeToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachEdgeFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostAttachVertexToCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPreDetachVertexFromCompRep(KxmSmartPtr<KxmElement>) {}
void KxmObjectPlugin::OnPostSerializeCompRep(KxmSmartPtr<KxmCompRep>) {}
void KxmObjectPlugin::OnPostSerializeOccInst(KxmSmartPtr<KxmOccInst>) {}
void KxmObjectPlugin::OnPostSerializeOccurrence(KxmSmartPtr<KxmOccurrence>) {}
void KxmObjectPlugin::OnPostAttachBodyToAsmInst(KxmSmartPtr<KxmBody>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPreDetachBodyFromAsmInst(KxmSmartPtr<KxmBody>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPostAddChildAsmInst(KxmSmartPtr<KxmAsmInst>, KxmSmartPtr<KxmAssembly>) {}
void KxmObjectPlugin::OnPreRemoveChildAsmInst(KxmSmartPtr<KxmAssembly>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPostAddParentAsmInst(KxmSmartPtr<KxmAssembly>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPreRemoveParentAsmInst(KxmSmartPtr<KxmAssembly>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPostSetPairCompRep(KxmSmartPtr<KxmCompRep>, KxmSmartPtr<KxmBody>) {}
void KxmObjectPlugin::OnPostSetPairOccInst(KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmAsmInst>) {}
void KxmObjectPlugin::OnPostSetPairOccurrence(KxmSmartPtr<KxmOccurrence>, KxmSmartPtr<KxmAssembly>) {}

bool KxmObjectPlugin::IsAutoCreateOccInst() const { return (m_iAutoCreateOccInst & 0xFF) != 0; }

bool KxmObjectPlugin::OnSerializeMementoContents(KxmArchive&, KxmObject*, int32_t&) { return false; }

bool KxmObjectPlugin::OnGetMementoOwnerScope(KxmObject*, KxmSmartPtr<KxmElementOwnerScope>&) { return false; }

// The answer needs the model class's record, which comes with that class.
bool KxmObjectPlugin::IsModelClass(const KxmRuntimeClass* pzRuntimeClass) const {
  using namespace KxmObjectPlugin_cpp;
  if (pzRuntimeClass == nullptr) throw KxuRuntimeError("pzRuntimeClass != NULL", kSrc, __LINE__);
  return pzRuntimeClass->IsDerivedFrom(KxmModel::StaticRuntimeClass());
}

void KxmObjectPlugin::OnChangeAttribute(KxmSmartPtr<KxmAttribute>) {}

}  // namespace kfc
