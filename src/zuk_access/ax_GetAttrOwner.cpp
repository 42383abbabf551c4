// The owner of an attribute, in both element forms.
#include "zuk_access/ax_GetAttrOwner.h"

#include <cstdint>

#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmModel.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_GetAttrOwner_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_GetAttrOwner";
constexpr int kAttributeListType = 29;
constexpr char kNoOwnerType = static_cast<char>(255);

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

kfc::KxmSmartPtr<kfc::KxmElementOwner> st_BodyOwner(const void* pzBody) {
  kfc::KxmSmartPtr<kfc::KxmCompRep> pzRep;
  if (ax_GetBodyYrf3CompRep(static_cast<const _AX_BODY*>(pzBody), &pzRep) != 0)
    ThrowMsg("ax_GetBodyYrf3CompRep", __LINE__);
  return pzRep;
}

kfc::KxmSmartPtr<kfc::KxmElementOwner> st_ModelOwner(const void* pzModel) {
  kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
  if (ax_GetModelYrf3Model(static_cast<const _AX_MODEL*>(pzModel), &pzSession) != 0 || pzSession.IsNull())
    ThrowMsg("ax_GetModelYrf3Model", __LINE__);
  const kfc::KxmSmartPtr<kfc::KxmModel> pzKxmModel = pzSession->GetModel();
  if (pzKxmModel.IsNull()) ThrowMsg("ax_GetModelYrf3Model", __LINE__);
  return pzKxmModel->GetModelComponentForZukInternalUse();
}

// Only a root occurrence stands for an assembly's own tree.
kfc::KxmSmartPtr<kfc::KxmElementOwner> st_AssemblyOwner(const void* pzAssembly) {
  kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOcc;
  if (ax_GetAssemblyYrf3Occurrence(static_cast<const _AX_ASSEMBLY*>(pzAssembly), &pzOcc) != 0)
    ThrowMsg("ax_GetAssemblyYrf3Occurrence", __LINE__);
  if (pzOcc.IsNull()) throw kfc::KxuRuntimeError("!pzOcc.IsNull()", kSrc, __LINE__);
  if (!pzOcc->IsRoot()) throw kfc::KxuRuntimeError("pzOcc->IsRoot()", kSrc, __LINE__);
  return pzOcc->GetOwnerOccTree();
}
}  // namespace ax_GetAttrOwner_cpp

int ax_GetAttrOwner(void* pAttribute, char* peType, void** ppOwner) {
  using namespace ax_GetAttrOwner_cpp;
  constexpr const char* kName = "ax_GetAttrOwner";
  if (pAttribute == nullptr) {
    ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  void* pOwner = nullptr;
  if (ax_GetParentElement(pAttribute, kAttributeListType, &pOwner) != 0) {
    ax_ReportError(kName, 4, "ax_GetParentElement", kSrc, __LINE__);
    return 4;
  }
  char eType = kNoOwnerType;
  if (pOwner != nullptr) {
    uint8_t eOwnerType = 0;
    if (ax_GetElementType(pOwner, &eOwnerType) != 0) {
      ax_ReportError(kName, 11, "ax_GetElementType", kSrc, __LINE__);
      return 11;
    }
    eType = static_cast<char>(eOwnerType);
  }
  if (peType != nullptr) *peType = eType;
  if (ppOwner != nullptr) *ppOwner = pOwner;
  return 0;
}

int ax_GetAttrOwnerYrf3AttributeOwner(const void* pzAttrOwner,
                                      kfc::KxmSmartPtr<kfc::KxmElementOwner>* ppzYrf3AttrOwner) {
  using namespace ax_GetAttrOwner_cpp;
  try {
    if (!(pzAttrOwner != 0)) throw kfc::KxuRuntimeError("pzAttrOwner != 0", kSrc, __LINE__);
    if (!(ppzYrf3AttrOwner != 0)) throw kfc::KxuRuntimeError("ppzYrf3AttrOwner != 0", kSrc, __LINE__);
    *ppzYrf3AttrOwner = nullptr;
    uint8_t eType = AX_NO_ELEMENT_TYPE;
    if (ax_GetElementType(pzAttrOwner, &eType) != 0) ThrowMsg("ax_GetElementType", __LINE__);
    switch (eType) {
      case AX_BODY_TYPE: *ppzYrf3AttrOwner = st_BodyOwner(pzAttrOwner); break;
      case AX_MODEL_TYPE: *ppzYrf3AttrOwner = st_ModelOwner(pzAttrOwner); break;
      case AX_ASSEMBLY_TYPE: *ppzYrf3AttrOwner = st_AssemblyOwner(pzAttrOwner); break;
      default: throw kfc::KxuRuntimeError("false", kSrc, __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetAttrOwnerYrf3AttributeOwner", kSrc)
}
