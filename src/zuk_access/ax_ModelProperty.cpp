// Model properties and the property owners of kernel records.
#include "zuk_access/ax_ModelProperty.h"

#include "kfc_model/KfxElementProperty.h"
#include "kfc_model/KxmCompRep.h"
#include "kfc_model/KxmComponent.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmOccurrence.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/AxModelYrf3Entity.h"
#include "zuk_access/ax_GetAssemblyData.h"
#include "zuk_access/ax_GetBodyData.h"
#include "zuk_access/ax_ModelYrf3Link.h"
#include "zuk_list/ax_ElementHandle.h"
#include "zuk_list/ax_ElementListCalls.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_ModelProperty_cpp {
constexpr const char* kSrc = "src/zuk_access/ax_ModelProperty";
constexpr const char* kNumHealed = "$NumHealed";
constexpr const char* kAsmInstDisplayMode = "$AsmInstDisplayMode";
constexpr const char* kOrgFileVersion = "$OrgFileVersion";
constexpr const char* kLengthUnit = "$LengthUnit";
constexpr const char* kWeightUnit = "$WeightUnit";
constexpr const char* kMinCurveLen = "$MinCurveLen";
/// The shortest-curve value that means "no limit"; stored as absence.
constexpr double kNoShortestCurve = 1e20;

#define AX_PROP_REQUIRE_(cond) \
  if (!(cond)) throw kfc::KxuRuntimeError(#cond, kSrc, __LINE__)

[[noreturn]] void ThrowMsg(const char* acMessage, int iLine) {
  throw kfc::KxuRuntimeErrorWithMsg(acMessage, kSrc, iLine);
}

kfc::KxmSmartPtr<kfc::KxmElement> OwnerOf(const _AX_MODEL* pzModel, int iLine) {
  kfc::KxmSmartPtr<kfc::KxmElement> pzOwner;
  if (ax_GetElementPropertyOwner(pzModel, &pzOwner) != 0) ThrowMsg("ax_GetElementPropertyOwner", iLine);
  return pzOwner;
}

int32_t CachedCode(const _AX_MODEL* pzModel, int32_t iSlot, const char* acFailure, int iLine) {
  int32_t iCode = 0;
  if (ax_GetModelCachedPropertyMeaningCode(pzModel, iSlot, &iCode) != 0) ThrowMsg(acFailure, iLine);
  return iCode;
}

// Absent: the default goes out, and a non-zero status is reported and returned.
template <class T>
int Absent(const char* acName, int iStatus, const char* acCall, const T& zDefault, T* pzValue, int iLine) {
  *pzValue = zDefault;
  if (iStatus != 0) ax_ReportError(acName, iStatus, acCall, kSrc, iLine);
  return iStatus;
}

// One part of a version text: digits up to the next point; 0 when missing.
int32_t VersionPart(const std::string& strText, std::size_t* pnPos, bool* pbMore) {
  const std::size_t nEnd = strText.find('.', *pnPos);
  const std::string strPart = strText.substr(*pnPos, nEnd == std::string::npos ? std::string::npos : nEnd - *pnPos);
  *pbMore = nEnd != std::string::npos;
  *pnPos = *pbMore ? nEnd + 1 : strText.size();
  return KxuStdAtoi(strPart.c_str());
}
}  // namespace ax_ModelProperty_cpp

int ax_GetElementPropertyOwner(const void* pzElem, kfc::KxmSmartPtr<kfc::KxmElement>* ppzPropertyOwner) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzElem != 0);
    AX_PROP_REQUIRE_(ppzPropertyOwner != 0);
    *ppzPropertyOwner = nullptr;
    uint8_t eType = 0;
    if (ax_GetElementType(pzElem, &eType) != 0) ThrowMsg("ax_GetElementType", __LINE__);
    switch (eType) {
      case AX_BODY_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmCompRep> pzCompRep;
        if (ax_GetBodyYrf3CompRep(static_cast<const _AX_BODY*>(pzElem), &pzCompRep) != 0)
          ThrowMsg("ax_GetBodyYrf3CompRep", __LINE__);
        AX_PROP_REQUIRE_(!pzCompRep.IsNull());
        *ppzPropertyOwner = pzCompRep;
        return 0;
      }
      case AX_ASSEMBLY_TYPE: {
        kfc::KxmSmartPtr<kfc::KxmOccurrence> pzOccurrence;
        if (ax_GetAssemblyYrf3Occurrence(static_cast<const _AX_ASSEMBLY*>(pzElem), &pzOccurrence) != 0)
          ThrowMsg("ax_GetAssemblyYrf3Occurrence", __LINE__);
        AX_PROP_REQUIRE_(!pzOccurrence.IsNull());
        *ppzPropertyOwner = pzOccurrence->GetOriginalComponent();
        return 0;
      }
      case AX_MODEL_TYPE: {
        kfc::KxuRefCountPtr<kfc::KxmModelSession> pzSession;
        if (ax_GetModelYrf3Model(static_cast<const _AX_MODEL*>(pzElem), &pzSession) != 0)
          ThrowMsg("ax_GetModelYrf3Model", __LINE__);
        if (!pzSession.IsNull()) *ppzPropertyOwner = pzSession->GetModelComponentForAttrUse();
        return 0;
      }
      default:
        AX_PROP_REQUIRE_(!"Not implemented, yet");
    }
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetElementPropertyOwner", kSrc)
}

int ax_GetModelCachedPropertyMeaningCode(const _AX_MODEL* pzModel, int32_t iSlot, int32_t* piCode) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    AX_PROP_REQUIRE_(piCode != 0);
    AX_PROP_REQUIRE_(((pzModel)->pzYrf3Entity) != 0);
    *piCode = pzModel->pzYrf3Entity->zMeaningCodeCache.PrepareMeaningCode(iSlot);
    return 0;
  }
  KXU_CATCH_STATUS("ax_GetModelCachedPropertyMeaningCode", kSrc)
}

int st_GetModelIntegerProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, int32_t iDefault,
                               int32_t* piValue) {
  using namespace ax_ModelProperty_cpp;
  constexpr const char* kName = "st_GetModelIntegerProperty";
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    AX_PROP_REQUIRE_(piValue != 0);
    if (kfc::KfxGetElementIntegerProperty(OwnerOf(pzModel, __LINE__), acKey, piValue)) return 0;
    return Absent(kName, iStatus, "GetIntegerProperty", iDefault, piValue, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_GetModelTextProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, const std::string& strDefault,
                            std::string* pstrValue) {
  using namespace ax_ModelProperty_cpp;
  constexpr const char* kName = "st_GetModelTextProperty";
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    AX_PROP_REQUIRE_(pstrValue != 0);
    if (kfc::KfxGetElementTextProperty(OwnerOf(pzModel, __LINE__), acKey, pstrValue)) return 0;
    return Absent(kName, iStatus, "GetTextProperty", strDefault, pstrValue, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_GetModelFloatingPointProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, double dDefault,
                                     double* pdValue) {
  using namespace ax_ModelProperty_cpp;
  constexpr const char* kName = "st_GetModelFloatingPointProperty";
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    AX_PROP_REQUIRE_(pdValue != 0);
    if (kfc::KfxGetElementFloatingPointProperty(OwnerOf(pzModel, __LINE__), acKey, pdValue)) return 0;
    return Absent(kName, iStatus, "GetFloatingPointProperty", dDefault, pdValue, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_GetModelFloatingPointPropertyByCachedIndex(const _AX_MODEL* pzModel, int32_t iSlot, int iStatus,
                                                  double dDefault, double* pdValue) {
  using namespace ax_ModelProperty_cpp;
  constexpr const char* kName = "st_GetModelFloatingPointPropertyByCachedIndex";
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    AX_PROP_REQUIRE_(pdValue != 0);
    const int32_t iCode = CachedCode(pzModel, iSlot, "ax_GetModelCachedPropertyMeaningCode", __LINE__);
    if (kfc::KfxGetElementFloatingPointProperty(OwnerOf(pzModel, __LINE__), iCode, pdValue)) return 0;
    return Absent(kName, iStatus, "GetFloatingPointProperty", dDefault, pdValue, __LINE__);
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int st_SetModelIntegerProperty(const _AX_MODEL* pzModel, const char* acKey, int32_t iValue) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    kfc::KfxSetElementIntegerProperty(OwnerOf(pzModel, __LINE__), acKey, iValue);
    return 0;
  }
  KXU_CATCH_STATUS("st_SetModelIntegerProperty", kSrc)
}

int st_SetModelTextProperty(const _AX_MODEL* pzModel, const char* acKey, const std::string& strValue) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    kfc::KfxSetElementTextProperty(OwnerOf(pzModel, __LINE__), acKey, strValue);
    return 0;
  }
  KXU_CATCH_STATUS("st_SetModelTextProperty", kSrc)
}

int st_SetModelFloatingPointProperty(const _AX_MODEL* pzModel, const char* acKey, double dValue) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    kfc::KfxSetElementFloatingPointProperty(OwnerOf(pzModel, __LINE__), acKey, dValue);
    return 0;
  }
  KXU_CATCH_STATUS("st_SetModelFloatingPointProperty", kSrc)
}

int st_SetModelFloatingPointPropertyByCachedIndex(const _AX_MODEL* pzModel, int32_t iSlot, double dValue) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    const int32_t iCode = CachedCode(pzModel, iSlot, "ax_GetModelCahcedPropertyMeaningCode", __LINE__);
    kfc::KfxSetElementFloatingPointProperty(OwnerOf(pzModel, __LINE__), iCode, dValue);
    return 0;
  }
  KXU_CATCH_STATUS("st_SetModelFloatingPointPropertyByCachedIndex", kSrc)
}

int st_RemoveModelProperty(const _AX_MODEL* pzModel, const char* acKey) {
  using namespace ax_ModelProperty_cpp;
  try {
    AX_PROP_REQUIRE_(pzModel != 0);
    const kfc::KxmSmartPtr<kfc::KxmElement> pzOwner = OwnerOf(pzModel, __LINE__);
    if (pzOwner.IsNull()) ThrowMsg("NULL pointer", __LINE__);
    pzOwner->OnRemovePropertyForZukInternalUse(acKey);
    return 0;
  }
  KXU_CATCH_STATUS("st_RemoveModelProperty", kSrc)
}

int st_GetModelVersionProperty(const _AX_MODEL* pzModel, const char* acKey, int32_t* piVer0, int32_t* piVer1,
                               int32_t* piVer2, int32_t* piVer3) {
  using namespace ax_ModelProperty_cpp;
  try {
    std::string strVersion;
    // An unreadable version is taken as absent: its status is not looked at.
    st_GetModelTextProperty(pzModel, acKey, 0, "0.0.0.0", &strVersion);
    int32_t aiVer[4] = {0, 0, 0, 0};
    std::size_t nPos = 0;
    bool bMore = !strVersion.empty();
    for (int i = 0; i < 4 && bMore; ++i) aiVer[i] = VersionPart(strVersion, &nPos, &bMore);
    int32_t* const apiOut[4] = {piVer0, piVer1, piVer2, piVer3};
    for (int i = 0; i < 4; ++i)
      if (apiOut[i] != nullptr) *apiOut[i] = aiVer[i];
    return 0;
  }
  KXU_CATCH_STATUS("st_GetModelVersionProperty", kSrc)
}

int ax_GetModelNumExecution(const _AX_MODEL* pzModel, int32_t* piNum) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelIntegerProperty(pzModel, kNumHealed, 0, 0, piNum);
  }
  KXU_CATCH_STATUS("ax_GetModelNumExecution", kSrc)
}

int ax_SetModelNumExecution(const _AX_MODEL* pzModel, int32_t iNum) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_SetModelIntegerProperty(pzModel, kNumHealed, iNum);
  }
  KXU_CATCH_STATUS("ax_SetModelNumExecution", kSrc)
}

int ax_GetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t* piMode) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelIntegerProperty(pzModel, kAsmInstDisplayMode, 0, 0, piMode);
  }
  KXU_CATCH_STATUS("ax_GetModelAsmInstDisplayMode", kSrc)
}

int ax_SetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t iMode) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_SetModelIntegerProperty(pzModel, kAsmInstDisplayMode, iMode);
  }
  KXU_CATCH_STATUS("ax_SetModelAsmInstDisplayMode", kSrc)
}

int ax_GetModelOrgFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                          int32_t* piVer3) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelVersionProperty(pzModel, kOrgFileVersion, piVer0, piVer1, piVer2, piVer3);
  }
  KXU_CATCH_STATUS("ax_GetModelOrgFileVer", kSrc)
}

int ax_GetModelOrgUnit(const _AX_MODEL* pzModel, double* pdUnit) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelFloatingPointProperty(pzModel, kLengthUnit, -1, -1.0, pdUnit);
  }
  KXU_CATCH_STATUS("ax_GetModelOrgUnit", kSrc)
}

int ax_SetModelOrgUnit(const _AX_MODEL* pzModel, double dUnit) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_SetModelFloatingPointProperty(pzModel, kLengthUnit, dUnit);
  }
  KXU_CATCH_STATUS("ax_SetModelOrgUnit", kSrc)
}

int ax_GetModelWeightUnit(const _AX_MODEL* pzModel, double* pdUnit) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelFloatingPointProperty(pzModel, kWeightUnit, -1, -1.0, pdUnit);
  }
  KXU_CATCH_STATUS("ax_GetModelWeightUnit", kSrc)
}

int ax_SetModelWeightUnit(const _AX_MODEL* pzModel, double dUnit) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_SetModelFloatingPointProperty(pzModel, kWeightUnit, dUnit);
  }
  KXU_CATCH_STATUS("ax_SetModelWeightUnit", kSrc)
}

int ax_GetModelShortestCurve(const _AX_MODEL* pzModel, double* pdLength) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelFloatingPointProperty(pzModel, kMinCurveLen, 0, kNoShortestCurve, pdLength);
  }
  KXU_CATCH_STATUS("ax_GetModelShortestCurve", kSrc)
}

int ax_SetModelShortestCurve(const _AX_MODEL* pzModel, double dLength) {
  using namespace ax_ModelProperty_cpp;
  try {
    if (dLength < kNoShortestCurve) return st_SetModelFloatingPointProperty(pzModel, kMinCurveLen, dLength);
    return st_RemoveModelProperty(pzModel, kMinCurveLen);
  }
  KXU_CATCH_STATUS("ax_SetModelShortestCurve", kSrc)
}

int ax_GetModelTolCoincOrg(const _AX_MODEL* pzModel, double* pdTol) {
  using namespace ax_ModelProperty_cpp;
  try {
    return st_GetModelFloatingPointPropertyByCachedIndex(pzModel, AX_MODEL_CACHED_ORG_COINC_TOL, 0, 0.0, pdTol);
  }
  KXU_CATCH_STATUS("ax_GetModelTolCoincOrg", kSrc)
}

double ax_GetModelTolCoincOrg2(const _AX_MODEL* pzModel) {
  using namespace ax_ModelProperty_cpp;
  constexpr const char* kName = "ax_GetModelTolCoincOrg2";
  double dTol = 0.0;
  const int iStatus =
      st_GetModelFloatingPointPropertyByCachedIndex(pzModel, AX_MODEL_CACHED_ORG_COINC_TOL, 0, 0.0, &dTol);
  if (iStatus != 0) {
    ax_ReportCalleeError(kName, iStatus, "st_GetModelFloatingPointPropertyByCachedIndex", kSrc, __LINE__);
    return 0.0;
  }
  return dTol;
}
