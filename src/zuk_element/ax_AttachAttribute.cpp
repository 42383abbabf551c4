// Attaching attributes to elements and separating them again through the data
// model's "$RelElem" relations; the legacy connection mode lives in the plug-in.
#include "zuk_element/ax_AttachAttribute.h"

#include <cstring>

#include "kfc_attribute/KfxAttachAttribute.h"
#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmObjectFamily.h"
#include "kfc_utility/KxuException.h"
#include "zuk_access/ax_GetAttributeData.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_element/ax_ElementAttrUseList.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_env/KacElementCast.h"
#include "zuk_env/KevAttributePlugin.h"
#include "zuk_list/ax_GetAllElement.h"
#include "zuk_utility/ax_ErrorUtil.h"
#include "zuk_utility/ax_free.h"

namespace ax_AttachAttribute_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_AttachAttribute";

/// Bytes of the first line that ax_OpenTextFile reads to tell the line ends.
constexpr int kFirstLineBytes = 1024;

using AttachFunc = void (*)(kfc::KxmSmartPtr<kfc::KxmElement>, kfc::KxmSmartPtr<kfc::KxmAttribute>, int32_t,
                            int32_t*, int32_t*);

/// The shared steps of the attach entries; raised errors go to the caller.
int st_Attach(void* pElement, const _AX_ATTRIBUTE* pzAttr, int32_t iCheckDuplicate, AttachFunc pfAttach) {
  const kfc::KxmSmartPtr<kfc::KxmElement> pzElement = zuk::KacElementCast::GetElementForAttrUse(pElement, true);
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrYrf3Attribute", kSrc, __LINE__);
  int32_t bNotAttached = 0;
  int32_t bLinked = 0;
  if (pzElement.IsNull()) {
    bNotAttached = 1;
  } else {
    pfAttach(pzElement, pzYrf3Attr, iCheckDuplicate, &bNotAttached, &bLinked);
  }
  if (bLinked != 0) return -1;
  if (bNotAttached != 0) return -2;
  return 0;
}

/// The plug-in of the attribute's own class, null when it is no kernel plug-in.
zuk::KevAttributePlugin* st_PluginOf(const _AX_ATTRIBUTE* pzAttr) {
  kfc::KxmSmartPtr<kfc::KxmAttribute> pzYrf3Attr;
  if (ax_GetAttrYrf3Attribute(pzAttr, &pzYrf3Attr) != 0)
    throw kfc::KxuRuntimeErrorWithMsg("ax_GetAttrYrf3Attribute", kSrc, __LINE__);
  if (pzYrf3Attr.IsNull()) return nullptr;
  kfc::KxmObjectPlugin* const pzPlugin = pzYrf3Attr->GetObjectPlugin();
  return pzPlugin == nullptr ? nullptr : dynamic_cast<zuk::KevAttributePlugin*>(pzPlugin);
}
}  // namespace ax_AttachAttribute_cpp

zuk::KevAttributePlugin* st_GetAttributePlugin() {
  using namespace ax_AttachAttribute_cpp;
  try {
    kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
    if (ax_GetModelYrf3Model(ax_GetModel(), &pzSession) != 0 || pzSession.IsNull())
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetModelYrf3Model", kSrc, __LINE__);
    const kfc::KxmObjectFamily* const pzFamily = pzSession->GetObjectFamily();
    if (pzFamily == nullptr) throw kfc::KxuRuntimeError("pzFamily != 0", kSrc, __LINE__);
    kfc::KxmObjectPlugin* const pzPlugin = pzFamily->GetObjectPlugin(kfc::KxmAttribute::StaticRuntimeClass());
    auto* const pzObjectPlugin = pzPlugin == nullptr ? nullptr : dynamic_cast<zuk::KevAttributePlugin*>(pzPlugin);
    if (pzObjectPlugin == nullptr) throw kfc::KxuRuntimeError("pzObjectPlugin != NULL", kSrc, __LINE__);
    return pzObjectPlugin;
  }
  KXU_CATCH_RETHROW("st_GetAttributePlugin", kSrc)
}

int ax_AttachAttribute2(void* pElement, _AX_ATTRIBUTE* pzAttr, int32_t iCheckDuplicate) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_AttachAttribute2";
  if (pElement == nullptr) return -2;
  try {
    return st_Attach(pElement, pzAttr, iCheckDuplicate, &kfc::KfxAttachAttribute);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_AttachAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr) { return ax_AttachAttribute2(pElement, pzAttr, 1); }

int ax_AttachFirstAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_AttachFirstAttribute";
  if (pElement == nullptr) return -2;
  try {
    return st_Attach(pElement, pzAttr, 1, &kfc::KfxAttachFirstAttribute);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_ForceToAttachAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_ForceToAttachAttribute";
  try {
    zuk::KevAttributePlugin* const pzAttributePlugin = st_PluginOf(pzAttr);
    if (pzAttributePlugin == nullptr) throw kfc::KxuRuntimeError("pzAttributePlugin != 0", kSrc, __LINE__);
    pzAttributePlugin->SetLinkFree(1);
    const int iResult = ax_AttachAttribute2(pElement, pzAttr, 1);
    pzAttributePlugin->SetLinkFree(0);
    return iResult;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_IsLegacyAttributeConnectionMode(int* pbLegacy) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_IsLegacyAttributeConnectionMode";
  try {
    if (pbLegacy == nullptr) throw kfc::KxuRuntimeError("pbLegacy != 0", kSrc, __LINE__);
    *pbLegacy = st_GetAttributePlugin()->IsLinkFree() != 0 ? 1 : 0;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SetLegacyAttributeConnectionMode(int bLegacy) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_SetLegacyAttributeConnectionMode";
  try {
    st_GetAttributePlugin()->SetLinkFree(bLegacy != 0 ? 1 : 0);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ax_SeparateAttribute(void* pElement, _AX_ATTRIBUTE* pzAttr, int* pbFound) {
  using namespace ax_AttachAttribute_cpp;
  constexpr const char* kName = "ax_SeparateAttribute";
  if (pbFound != nullptr) *pbFound = 0;
  int nUse = 0;
  void** apUse = nullptr;
  if (const int iCode = ax_GetElementAllAttrUse(kName, pElement, 1, 3, &nUse, &apUse); iCode != 0) {
    ax_free(&apUse);
    return iCode;
  }
  int iResult = 0;
  for (int i = 0; i < nUse; ++i) {
    _AX_ATTRIBUTE* pzUseAttr = nullptr;
    if (const int iStatus = ax_GetAtuAttribute(apUse[i], &pzUseAttr); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_GetAtuAttribute", kSrc, __LINE__);
      iResult = 4;
      break;
    }
    if (pzUseAttr != pzAttr) continue;
    if (const int iStatus = ax_delatu(&apUse[i]); iStatus != 0) {
      ax_ReportError(kName, iStatus, "ax_delatu", kSrc, __LINE__);
      iResult = 5;
      break;
    }
    if (pbFound != nullptr) *pbFound = 1;
    break;
  }
  ax_free(&apUse);
  return iResult;
}

std::FILE* ax_OpenTextFile(const char* acFileName) {
  using namespace ax_AttachAttribute_cpp;
  if (acFileName == nullptr) return nullptr;
  std::FILE* pzFile = std::fopen(acFileName, "rb");
  if (pzFile == nullptr) return nullptr;
  char acLine[kFirstLineBytes];
  if (std::fgets(acLine, sizeof acLine, pzFile) == nullptr) {
    std::fclose(pzFile);
    return nullptr;
  }
  const size_t nLength = std::strlen(acLine);
  if (nLength > 1 && acLine[nLength - 2] == '\r') {
    std::fclose(pzFile);
    // Text and binary reading are the same here; the file is opened again so
    // that it starts afresh as a text stream.
    pzFile = std::fopen(acFileName, "r");
    if (pzFile == nullptr) return nullptr;
  }
  std::rewind(pzFile);
  return pzFile;
}
