#include "kfc_attribute/KfxHandlePartProperty.h"

#include <string>

#include "kfc_attribute/KfxGetElementProperty.h"
#include "kfc_attribute/KfxSetElementProperty.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmGlobalFuncs.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuGlobalFuncs.h"

namespace KfxHandlePartProperty_cpp {
constexpr const char* kSrc = "src/kfc_attribute/KfxHandlePartProperty";

/// One part property: whether the model component may carry it, whether its
/// value has several lines, and its element-property key.
struct PropertySchema {
  bool bAllowModelComponent;
  bool bMultiLine;
  const char* acKey;
};

constexpr PropertySchema kConfigName{false, false, "CONFIG_NAME"};
constexpr PropertySchema kDescription{true, true, "DESCRIPTION"};
constexpr PropertySchema kNfname{true, false, "NFNAME"};
constexpr PropertySchema kPartComment{false, false, "PART_COMMENT"};
constexpr PropertySchema kPartDefinition{false, false, "PART_DEFINITION"};
constexpr PropertySchema kPartName{false, false, "PART_NAME"};
constexpr PropertySchema kPartNumber{false, false, "PART_NUMBER"};
constexpr PropertySchema kPartRevision{false, false, "PART_REVISION"};
constexpr PropertySchema kPartSource{false, false, "PART_SOURCE"};
constexpr PropertySchema kPartVersion{false, false, "PART_VERSION"};
constexpr PropertySchema kTfname{true, false, "TFNAME"};
constexpr PropertySchema kPartLayer{false, false, "PART_LAYER"};
constexpr PropertySchema kChangeHistory{false, true, "CHANGE_HISTORY"};
constexpr PropertySchema kMaterial{false, false, "MATERIAL"};
constexpr PropertySchema kBinName{false, false, "BIN_NAME"};

/// Names used in reports when the caller gives none.
constexpr const char* kGetSignature =
    "st_GetPartProperty(KxmSmartPtr<KxmElement>, char*, char**, bool*, const PropertySchema&, const char*)";
constexpr const char* kSetSignature =
    "st_SetPartProperty(KxmSmartPtr<KxmElement>, const char*, bool*, KxmSmartPtr<KxmAttribute>*, "
    "const PropertySchema&, const char*)";

const char* st_ReportName(const char* acName, const char* acFallback) {
  return acName != nullptr && acName[0] != '\0' ? acName : acFallback;
}

/// The element checks shared by getter and setter; the lines are those of
/// the caller's steps.
void st_CheckComponent(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement, const PropertySchema& zSchema,
                       int32_t iNotComponentLine, int32_t iModelLine, int32_t iAllowedLine) {
  kfc::KxmComponent* const pzCompRaw = kfc::KfxDynamicCast<kfc::KxmComponent>(pzElement.GetPointer());
  if (zSchema.bAllowModelComponent) {
    if (pzCompRaw == nullptr) throw kfc::KxuRuntimeError("Illegal element to attach part_property", kSrc, iAllowedLine);
    return;
  }
  if (pzCompRaw == nullptr) {
    throw kfc::KxuRuntimeError("Illegal element to attach part_property", kSrc, iNotComponentLine);
  }
  const kfc::KxmSmartPtr<kfc::KxmComponent> pzComp(pzCompRaw);
  const kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession = pzComp->GetModelSession();
  if (!pzSession.IsNull() && pzSession->IsModelComponentForKfcInternalUse(pzComp)) {
    throw kfc::KxuRuntimeError("Illegal element to attach part_property", kSrc, iModelLine);
  }
}

void st_GetPartProperty(kfc::KxmSmartPtr<kfc::KxmElement> pzElement, char* acValue, char** ppcValue, bool* pbExist,
                        const PropertySchema& zSchema, const char* acName) {
  try {
    if (pzElement.IsNull()) throw kfc::KxuRuntimeError("!pzElement.IsNull()", kSrc, 67);
    if (pbExist == nullptr) throw kfc::KxuRuntimeError("pbExist != NULL", kSrc, 68);
    *pbExist = false;
    st_CheckComponent(pzElement, zSchema, 73, 78, 83);
    bool bFound = false;
    if (zSchema.bMultiLine) {
      kfc::KfxGetElementProperty2(pzElement, zSchema.acKey, ppcValue, &bFound);
    } else {
      kfc::KfxGetElementProperty(pzElement, zSchema.acKey, acValue, kfc::KFX_PART_PROPERTY_BUFFER_SIZE, &bFound);
    }
    *pbExist = bFound;
    if (bFound && !zSchema.bMultiLine) kfc::KfxStrRightCut(kfc::KFX_PART_PROPERTY_BUFFER_SIZE - 1, acValue);
  }
  KXU_CATCH_RETHROW_AT(st_ReportName(acName, kGetSignature), kSrc, 108)
}

void st_SetPartProperty(kfc::KxmSmartPtr<kfc::KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                        kfc::KxmSmartPtr<kfc::KxmAttribute>* ppzAttribute, const PropertySchema& zSchema,
                        const char* acName) {
  try {
    if (pzElement.IsNull() || pbAlreadySet == nullptr) {
      throw kfc::KxuRuntimeError("!pzElement.IsNull() && pbAlreadySet != NULL", kSrc, 122);
    }
    st_CheckComponent(pzElement, zSchema, 126, 131, 136);
    if (zSchema.bMultiLine) {
      kfc::KfxSetElementProperty2(pzElement, zSchema.acKey, acValue, pbAlreadySet, ppzAttribute);
    } else {
      kfc::KfxSetElementProperty(pzElement, zSchema.acKey, acValue, pbAlreadySet, ppzAttribute);
    }
  }
  KXU_CATCH_RETHROW_AT(st_ReportName(acName, kSetSignature), kSrc, 148)
}
}  // namespace KfxHandlePartProperty_cpp

namespace kfc {

void KfxGetConfigName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kConfigName, "KfxGetConfigName");
}

void KfxSetConfigName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kConfigName, "KfxSetConfigName");
}

void KfxGetDescription(KxmSmartPtr<KxmElement> pzElement, char** ppcValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, nullptr, ppcValue, pbExist,
                                                KfxHandlePartProperty_cpp::kDescription, "KfxGetDescription");
}

void KfxSetDescription(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kDescription, "KfxSetDescription");
}

void KfxGetNativeFileName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kNfname, "KfxGetNativeFileName");
}

void KfxSetNativeFileName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kNfname, "KfxSetNativeFileName");
}

void KfxGetPartComment(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartComment, "KfxGetPartComment");
}

void KfxSetPartComment(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                       KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartComment, "KfxSetPartComment");
}

void KfxGetPartDefinition(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartDefinition, "KfxGetPartDefinition");
}

void KfxSetPartDefinition(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartDefinition, "KfxSetPartDefinition");
}

void KfxGetPartNameProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartName, "KfxGetPartNameProperty");
}

void KfxSetPartNameProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartName, "KfxSetPartNameProperty");
}

void KfxGetPartNumberProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartNumber, "KfxGetPartNumberProperty");
}

void KfxSetPartNumberProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                              KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartNumber, "KfxSetPartNumberProperty");
}

void KfxGetPartRevisionProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartRevision, "KfxGetPartRevisionProperty");
}

void KfxSetPartRevisionProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                                KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartRevision, "KfxSetPartRevisionProperty");
}

void KfxGetPartSource(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartSource, "KfxGetPartSource");
}

void KfxSetPartSource(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                      KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartSource, "KfxSetPartSource");
}

void KfxGetPartVersionProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartVersion, "KfxGetPartVersionProperty");
}

void KfxSetPartVersionProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                               KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartVersion, "KfxSetPartVersionProperty");
}

void KfxGetTargetFileName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kTfname, "KfxGetTargetFileName");
}

void KfxSetTargetFileName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                          KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kTfname, "KfxSetTargetFileName");
}

void KfxGetPartLayer(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kPartLayer, "KfxGetPartLayer");
}

void KfxSetPartLayer(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                     KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kPartLayer, "KfxSetPartLayer");
}

void KfxGetChangeHistory(KxmSmartPtr<KxmElement> pzElement, char** ppcValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, nullptr, ppcValue, pbExist,
                                                KfxHandlePartProperty_cpp::kChangeHistory, "KfxGetChangeHistory");
}

void KfxSetChangeHistory(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                         KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kChangeHistory, "KfxSetChangeHistory");
}

void KfxGetMaterialProperty(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kMaterial, "KfxGetMaterialProperty");
}

void KfxSetMaterialProperty(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                            KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kMaterial, "KfxSetMaterialProperty");
}

void KfxGetBinName(KxmSmartPtr<KxmElement> pzElement, char* acValue, bool* pbExist) {
  KfxHandlePartProperty_cpp::st_GetPartProperty(pzElement, acValue, nullptr, pbExist,
                                                KfxHandlePartProperty_cpp::kBinName, "KfxGetBinName");
}

void KfxSetBinName(KxmSmartPtr<KxmElement> pzElement, const char* acValue, bool* pbAlreadySet,
                   KxmSmartPtr<KxmAttribute>* pzAttribute) {
  KfxHandlePartProperty_cpp::st_SetPartProperty(pzElement, acValue, pbAlreadySet, pzAttribute,
                                                KfxHandlePartProperty_cpp::kBinName, "KfxSetBinName");
}

}  // namespace kfc
