// Values of the model without a field in the model record: typed properties
// on the model's property owner, and the property owners of kernel records.
#pragma once

#include <cstdint>
#include <string>

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_ModelRecord.h"

namespace kfc {
class KxmElement;
}

/// Cached property slots of the model's data-model entity.
enum AxModelCachedProperty : int32_t {
  AX_MODEL_CACHED_ORG_COINC_TOL = 0,  // "$OrgCoincTol"
  AX_MODEL_CACHED_GAP = 1,            // "$Gap"
  AX_MODEL_CACHED_UV3D_GAP = 2,       // "$Uv3dGap"
};

// Guarded frame throughout: 0, or 99 after the report.

/// The element carrying the properties of a body (its representation), the
/// model (its session's model component; empty without a session) or an
/// assembly (the component of its original occurrence).
int ax_GetElementPropertyOwner(const void* pzElem, kfc::KxmSmartPtr<kfc::KxmElement>* ppzPropertyOwner);
/// The meaning code that the model's cache keeps for slot iSlot.
int ax_GetModelCachedPropertyMeaningCode(const _AX_MODEL* pzModel, int32_t iSlot, int32_t* piCode);

// Property functions of the model. A getter writes the default when the
// property is absent and returns iStatus, reporting it when it is not 0.
int st_GetModelIntegerProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, int32_t iDefault,
                               int32_t* piValue);
int st_GetModelTextProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, const std::string& strDefault,
                            std::string* pstrValue);
int st_GetModelFloatingPointProperty(const _AX_MODEL* pzModel, const char* acKey, int iStatus, double dDefault,
                                     double* pdValue);
int st_GetModelFloatingPointPropertyByCachedIndex(const _AX_MODEL* pzModel, int32_t iSlot, int iStatus,
                                                  double dDefault, double* pdValue);
int st_SetModelIntegerProperty(const _AX_MODEL* pzModel, const char* acKey, int32_t iValue);
int st_SetModelTextProperty(const _AX_MODEL* pzModel, const char* acKey, const std::string& strValue);
int st_SetModelFloatingPointProperty(const _AX_MODEL* pzModel, const char* acKey, double dValue);
int st_SetModelFloatingPointPropertyByCachedIndex(const _AX_MODEL* pzModel, int32_t iSlot, double dValue);
int st_RemoveModelProperty(const _AX_MODEL* pzModel, const char* acKey);
/// Up to four decimal numbers separated by points ("0.0.0.0" when absent);
/// null outputs are skipped.
int st_GetModelVersionProperty(const _AX_MODEL* pzModel, const char* acKey, int32_t* piVer0, int32_t* piVer1,
                               int32_t* piVer2, int32_t* piVer3);

// Public accessors.
int ax_GetModelNumExecution(const _AX_MODEL* pzModel, int32_t* piNum);
int ax_SetModelNumExecution(const _AX_MODEL* pzModel, int32_t iNum);
int ax_GetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t* piMode);
int ax_SetModelAsmInstDisplayMode(const _AX_MODEL* pzModel, int32_t iMode);
int ax_GetModelOrgFileVer(const _AX_MODEL* pzModel, int32_t* piVer0, int32_t* piVer1, int32_t* piVer2,
                          int32_t* piVer3);
/// "$LengthUnit": absent gives -1.0 and -1 (reported).
int ax_GetModelOrgUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelOrgUnit(const _AX_MODEL* pzModel, double dUnit);
/// "$WeightUnit": absent gives -1.0 and -1 (reported), like the length unit.
int ax_GetModelWeightUnit(const _AX_MODEL* pzModel, double* pdUnit);
int ax_SetModelWeightUnit(const _AX_MODEL* pzModel, double dUnit);
/// "$MinCurveLen": absent gives 1e20; setting 1e20 or more removes it.
int ax_GetModelShortestCurve(const _AX_MODEL* pzModel, double* pdLength);
int ax_SetModelShortestCurve(const _AX_MODEL* pzModel, double dLength);
/// The source model's coincidence tolerance (cached slot 0); absent gives 0.0.
int ax_GetModelTolCoincOrg(const _AX_MODEL* pzModel, double* pdTol);
/// The same as a value; 0.0 after a failure, which is reported and cleared.
double ax_GetModelTolCoincOrg2(const _AX_MODEL* pzModel);
