// Setters of a NURBS surface record seen from the access layer.
#include "zuk_geometry/ac_SetNbfData.h"

#include "geometry_core/er_ErrorStack.h"
#include "geometry_core/nh_ModifyTracker.h"
#include "gr_geometry/gr_NormalizeSurface.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_SetNbfData_cpp {
constexpr const char* kSrc = "src/zuk_geometry/ac_SetNbfData";

template <class Form>
int st_SetRotationAngle(const char* acName, Form* pzForm, double dStart, double dEnd) {
  if (pzForm == nullptr) return erPushCode(acName, 1, "NULL pointer");
  nhTrackedSet(&pzForm->tracker, &pzForm->bgnang, dStart);
  nhTrackedSet(&pzForm->tracker, &pzForm->endang, dEnd);
  return 0;
}
}  // namespace ac_SetNbfData_cpp

int ax_NormalizeSurface(NF_SURFACE* pzSurf) {
  using namespace ac_SetNbfData_cpp;
  constexpr const char* kName = "ax_NormalizeSurface";
  double adTol[3] = {0.0, 0.0, 0.0};
  const _AX_MODEL* const pzModel = ax_GetModel();
  const int iTolStatus = pzModel == nullptr ? 1 : ax_GetModelCalcTolerances(pzModel, adTol);
  if (iTolStatus != 0) {
    ax_ReportError(kName, iTolStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return 2;
  }
  if (const int iStatus = gr_NormalizeSurface(adTol, pzSurf); iStatus != 0) {
    ax_ReportError(kName, iStatus, "gr_NormalizeSurface", kSrc, __LINE__);
    return 3;
  }
  return 0;
}

int ac_SetConeRotationAngle(NF_CONE* pzCone, double dStart, double dEnd) {
  return ac_SetNbfData_cpp::st_SetRotationAngle("ac_SetConeRotationAngle", pzCone, dStart, dEnd);
}

int ac_SetCylinderRotationAngle(NF_CYLINDER* pzCylinder, double dStart, double dEnd) {
  return ac_SetNbfData_cpp::st_SetRotationAngle("ac_SetCylinderRotationAngle", pzCylinder, dStart, dEnd);
}

int ac_SetSphereRotationAngle(NF_SPHERE* pzSphere, double dStart, double dEnd) {
  return ac_SetNbfData_cpp::st_SetRotationAngle("ac_SetSphereRotationAngle", pzSphere, dStart, dEnd);
}

int ac_SetTorusRotationAngle(NF_TORUS* pzTorus, double dStart, double dEnd) {
  return ac_SetNbfData_cpp::st_SetRotationAngle("ac_SetTorusRotationAngle", pzTorus, dStart, dEnd);
}

int ac_SetRevolutionRotationAngle(NF_REVSRF* pzRevolution, double dStart, double dEnd) {
  return ac_SetNbfData_cpp::st_SetRotationAngle("ac_SetRevolutionRotationAngle", pzRevolution, dStart, dEnd);
}
