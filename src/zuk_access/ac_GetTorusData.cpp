// Accessors of the torus form of a surface record.
#include "zuk_access/ac_GetTorusData.h"

#include <algorithm>

#include "geometry_core/nf_TorusIsLemon.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ac_GetTorusData_cpp {
constexpr const char* kSrc = "src/zuk_access/ac_GetTorusData";
constexpr const char* kNullPointer = "NULL pointer";

int st_Check(const char* acName, const NF_TORUS* pzTorus, bool bOutputs, int iLine) {
  if (pzTorus == nullptr) {
    ax_ReportError(acName, 1, kNullPointer, kSrc, iLine);
    return 1;
  }
  if (!bOutputs) {
    ax_ReportError(acName, 2, kNullPointer, kSrc, iLine);
    return 2;
  }
  return 0;
}

template <class Field>
int st_GetVector(const char* acName, const NF_TORUS* pzTorus, Field pfnField, double adValue[3], int iLine) {
  const int iStatus = st_Check(acName, pzTorus, adValue != nullptr, iLine);
  if (iStatus != 0) return iStatus;
  const double* const adSource = pfnField(*pzTorus);
  std::copy(adSource, adSource + 3, adValue);
  return 0;
}

int st_GetScalar(const char* acName, const NF_TORUS* pzTorus, double NF_TORUS::*pMember, double* pdValue, int iLine) {
  const int iStatus = st_Check(acName, pzTorus, pdValue != nullptr, iLine);
  if (iStatus != 0) return iStatus;
  *pdValue = pzTorus->*pMember;
  return 0;
}

int st_GetPair(const char* acName, const NF_TORUS* pzTorus, double NF_TORUS::*pFirst, double NF_TORUS::*pSecond,
               double* pdFirst, double* pdSecond, int iLine) {
  const int iStatus = st_Check(acName, pzTorus, pdFirst != nullptr && pdSecond != nullptr, iLine);
  if (iStatus != 0) return iStatus;
  *pdFirst = pzTorus->*pFirst;
  *pdSecond = pzTorus->*pSecond;
  return 0;
}
}  // namespace ac_GetTorusData_cpp

int ac_GetTorusOrigin(const NF_TORUS* pzTorus, double adValue[3]) {
  return ac_GetTorusData_cpp::st_GetVector(
      "ac_GetTorusOrigin", pzTorus, [](const NF_TORUS& t) { return t.origin; }, adValue, __LINE__);
}

int ac_GetTorusVecU(const NF_TORUS* pzTorus, double adValue[3]) {
  return ac_GetTorusData_cpp::st_GetVector(
      "ac_GetTorusVecU", pzTorus, [](const NF_TORUS& t) { return t.u_vec; }, adValue, __LINE__);
}

int ac_GetTorusVecV(const NF_TORUS* pzTorus, double adValue[3]) {
  return ac_GetTorusData_cpp::st_GetVector(
      "ac_GetTorusVecV", pzTorus, [](const NF_TORUS& t) { return t.v_vec; }, adValue, __LINE__);
}

int ac_GetTorusVecN(const NF_TORUS* pzTorus, double adValue[3]) {
  return ac_GetTorusData_cpp::st_GetVector(
      "ac_GetTorusVecN", pzTorus, [](const NF_TORUS& t) { return t.n_vec; }, adValue, __LINE__);
}

int ac_GetTorusMajorRadius(const NF_TORUS* pzTorus, double* pdValue) {
  return ac_GetTorusData_cpp::st_GetScalar("ac_GetTorusMajorRadius", pzTorus, &NF_TORUS::majrad, pdValue, __LINE__);
}

int ac_GetTorusMinorRadius(const NF_TORUS* pzTorus, double* pdValue) {
  return ac_GetTorusData_cpp::st_GetScalar("ac_GetTorusMinorRadius", pzTorus, &NF_TORUS::minrad, pdValue, __LINE__);
}

int ac_GetTorusApexAngle(const NF_TORUS* pzTorus, double* pdFirst, double* pdSecond) {
  return ac_GetTorusData_cpp::st_GetPair("ac_GetTorusApexAngle", pzTorus, &NF_TORUS::bgnang, &NF_TORUS::endang,
                                         pdFirst, pdSecond, __LINE__);
}

int ac_GetTorusAngleTopBot(const NF_TORUS* pzTorus, double* pdTop, double* pdBottom) {
  return ac_GetTorusData_cpp::st_GetPair("ac_GetTorusAngleTopBot", pzTorus, &NF_TORUS::topang, &NF_TORUS::botang,
                                         pdTop, pdBottom, __LINE__);
}

int ac_TorusIsLemon(const NF_TORUS* pzTorus, int32_t* piClass) {
  using namespace ac_GetTorusData_cpp;
  constexpr const char* kName = "ac_TorusIsLemon";
  int iStatus = st_Check(kName, pzTorus, piClass != nullptr, __LINE__);
  if (iStatus != 0) return iStatus;
  *piClass = 0;
  double adTol[3] = {0.0, 0.0, 0.0};
  iStatus = ax_GetModelCalcTolerances(ax_GetModel(), adTol);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelCalcTolerances", kSrc, __LINE__);
    return iStatus;
  }
  iStatus = nfTorusIsLemon(adTol, pzTorus, piClass);
  if (iStatus != 0) {
    ax_ReportError(kName, iStatus, "nfTorusIsLemon", kSrc, __LINE__);
    return iStatus;
  }
  return 0;
}
