// The kind word of a data-model object.
#include "zuk_element/e3_ConvertEntity2TypeString.h"

#include "kfc_model/KxmAttribute.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmOccInst.h"
#include "kfc_model/KxmOccTree.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "zuk_utility/ax_CopyMbcsString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace e3_ConvertEntity2TypeString_cpp {
constexpr const char* kSrc = "src/zuk_element/e3_ConvertEntity2TypeString";
constexpr int32_t kTextBytes = 17;

const char* st_KindWord(const kfc::KxmObject* pzObject) {
  if (pzObject == nullptr) return "Unknown";
  if (pzObject->IsKindOf(kfc::KxmComponent::StaticRuntimeClass())) return "Component";
  if (pzObject->IsKindOf(kfc::KxmCompRep::StaticRuntimeClass())) return "Representation";
  if (pzObject->IsKindOf(kfc::KxmOccTree::StaticRuntimeClass())) return "OccurrenceTree";
  if (pzObject->IsKindOf(kfc::KxmOccurrence::StaticRuntimeClass())) return "Occurrence";
  if (pzObject->IsKindOf(kfc::KxmOccInst::StaticRuntimeClass())) return "OccInst";
  if (pzObject->IsKindOf(kfc::KxmAttribute::StaticRuntimeClass())) return "Attribute";
  return "Unknown";
}
}  // namespace e3_ConvertEntity2TypeString_cpp

int e3_ConvertEntity2TypeString(const kfc::KxmObject* pzObject, char* acText) {
  using namespace e3_ConvertEntity2TypeString_cpp;
  try {
    if (!(acText != 0)) throw kfc::KxuRuntimeError("acText != 0", kSrc, __LINE__);
    ax_CopyMbcsString(st_KindWord(pzObject), kTextBytes, acText);
    return 0;
  }
  KXU_CATCH_STATUS("e3_ConvertEntity2TypeString", kSrc)
}
