// Removal of the loop and face marks of a clean self-intersection test.
#include "zuk_element/ax_HandleLoopCheckedInfo.h"

#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmElement.h"
#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_GetElmRelatedAttribute.h"
#include "zuk_element/ax_delatr.h"
#include "zuk_utility/ax_free.h"

namespace ax_HandleLoopCheckedInfo_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_HandleLoopCheckedInfo";
constexpr const char* kLoopMarkKey = "$LoopCheckedNoSelfInt";

/// The attribute array of the lookup, freed on every way out.
struct AttrArray {
  _AX_ATTRIBUTE** ap = nullptr;
  AttrArray() = default;
  AttrArray(const AttrArray&) = delete;
  AttrArray& operator=(const AttrArray&) = delete;
  ~AttrArray() { ax_free(&ap); }
};
}  // namespace ax_HandleLoopCheckedInfo_cpp

int ax_RemoveLoopCheckedNoSelfInt(_AX_LOOP* pzLoop) {
  using namespace ax_HandleLoopCheckedInfo_cpp;
  try {
    if (pzLoop == nullptr) throw kfc::KxuRuntimeError("pzLoop != 0", kSrc, __LINE__);
    kfc::KxmObject* const pObject = pzLoop->GetObject();
    if (pObject == nullptr || !pObject->IsKindOf(kfc::KxmElement::StaticRuntimeClass())) return 0;
    kfc::KfxRemoveElementProperty(kfc::KxmSmartPtr<kfc::KxmElement>(static_cast<kfc::KxmElement*>(pObject)),
                                  kLoopMarkKey);
    return 0;
  }
  KXU_CATCH_STATUS("ax_RemoveLoopCheckedNoSelfInt", kSrc)
}

int ax_UnmarkFaceWithoutSelfIntersection(void* pElement) {
  using namespace ax_HandleLoopCheckedInfo_cpp;
  try {
    if (pElement == nullptr) throw kfc::KxuRuntimeError("pElm != 0", kSrc, __LINE__);
    int nAttr = 0;
    AttrArray zAttrs;
    if (ax_GetElmRelatedAttribute(pElement, kAxFaceNoSelfIntAttrType, &nAttr, &zAttrs.ap) != 0)
      throw kfc::KxuRuntimeErrorWithMsg("ax_GetElmRelatedAttribute", kSrc, __LINE__);
    for (int i = 0; i < nAttr; ++i) {
      _AX_ATTRIBUTE* pzAttr = zAttrs.ap[i];
      // A mark attached to the face and its edges is listed once per use.
      bool bSeen = false;
      for (int j = 0; j < i && !bSeen; ++j) bSeen = zAttrs.ap[j] == zAttrs.ap[i];
      if (bSeen) continue;
      if (ax_delatr(&pzAttr) != 0) throw kfc::KxuRuntimeErrorWithMsg("ax_delatr", kSrc, __LINE__);
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_UnmarkFaceWithoutSelfIntersection", kSrc)
}
