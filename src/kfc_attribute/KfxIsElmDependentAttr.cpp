#include "kfc_attribute/KfxIsElmDependentAttr.h"

#include <cstring>

#include "kfc_attribute/KfxGetAttributeAllProperty.h"
#include "kfc_attribute/KfxAttributeType.h"
#include "kfc_model/KxmVersion.h"
#include "kfc_utility/KxuAutoPtr.h"
#include "kfc_utility/KxuException.h"

namespace KfxIsElmDependentAttr_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxIsElmDependentAttr";

/// Part-property keys that tie a note to the very element it names.
constexpr const char* kDependentKeys[] = {
    "NFNAME",        "SPATH",        "TFNAME",      "DESCRIPTION",  "MATERIAL",          "PART_NAME",
    "PART_NUMBER",   "PART_VERSION", "PART_REVISION", "PART_COMMENT", "PART_USAGE",     "POINT_USAGE",
    "AXIS_USAGE",    "ASSEMBLY_ORG_UNIT", "CONFIG_NAME", "INST_CHILD_SEQ_ID",
};

bool st_IsDependentKey(const char* acKey) {
  for (const char* acDependent : kDependentKeys) {
    if (std::strcmp(acKey, acDependent) == 0) return true;
  }
  return false;
}
}  // namespace KfxIsElmDependentAttr_cpp

namespace kfc {

void st_IsElmDependentNote(const KxmSmartPtr<KxmAttribute>& pzNote, int32_t* pbIsDependent, int32_t* pbSecond) {
  using namespace KfxIsElmDependentAttr_cpp;
  try {
    if (pbSecond != nullptr) *pbSecond = 0;
    int32_t nProperty = 0;
    char** apcKeys = nullptr;
    KfxGetAttributeAllProperty(pzNote, &nProperty, &apcKeys, nullptr);
    for (int32_t i = 0; i < nProperty; ++i) {
      if (st_IsDependentKey(apcKeys[i])) {
        *pbIsDependent = 1;
        break;
      }
    }
    KfxFreeMemoryArray(nProperty, &apcKeys);
  }
  KXU_CATCH_RETHROW_AT("st_IsElmDependentNote", kSrc, 61)
}

void KfxIsElmDependentAttr2(KxmSmartPtr<KxmAttribute> pzAttribute, int32_t* pbIsDependent, int32_t* pbSecond) {
  using namespace KfxIsElmDependentAttr_cpp;
  try {
    if (pzAttribute.IsNull()) throw KxuRuntimeError("!pzAttribute.IsNull()", kSrc, 90);
    if (pbIsDependent == nullptr) throw KxuRuntimeError("NULL != pbIsDependent", kSrc, 91);
    *pbIsDependent = 0;
    if (pbSecond != nullptr) *pbSecond = 1;
    if (static_cast<int32_t>(pzAttribute->GetAttributeType()) == AX_NOTE) {
      st_IsElmDependentNote(pzAttribute, pbIsDependent, pbSecond);
      return;
    }
    bool bFlag = true;
    if (KxmEnumAttributeType(pzAttribute->GetAttributeType()).IsDependentOnElement(&bFlag)) {
      *pbIsDependent = 1;
      if (pbSecond != nullptr) *pbSecond = bFlag ? 1 : 0;
    }
  }
  KXU_CATCH_RETHROW_AT("KfxIsElmDependentAttr2", kSrc, 113)
}

void KfxIsElmDependentAttr(KxmSmartPtr<KxmAttribute> pzAttribute, int32_t* pbIsDependent) {
  KfxIsElmDependentAttr2(pzAttribute, pbIsDependent, nullptr);
}

}  // namespace kfc
