#include "zuk_env/ax_SetDefaultTolerance.h"

#include <algorithm>
#include <initializer_list>

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_access/st_SetModelTolerance.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_SetDefaultTolerance_cpp {
constexpr const char* kSrc = "src/zuk_env/ax_SetDefaultTolerance";

/// Tolerances 0 and 2 to 9 of one row; tolerance 1 and 10..15 are fixed.
struct Row {
  double d0, d2, d3, d4, d5, d6, d7, d8, d9;
};
struct PairRow {
  int32_t iSource;
  int32_t iTarget;
  Row zRow;
};
struct TargetRow {
  int32_t iTarget;
  Row zRow;
};

constexpr double kZeroTolerance = 1e-12;

constexpr Row kRow102To103{0.01, 0.001, 2, 0.1, 0.03, 0, 0, 0.03, 0};
constexpr Row kRowTo104{0.01, 0.003, 3, 0.1, 0.01, 0.01, 0, 0.1, 0};
constexpr Row kRowTo105A{0.01, 0.001, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06};
constexpr Row kRowTo106A{0.0096, 0.003, 1, 0.1, 0.0096, 0.0096, 0, 0, 0};
constexpr Row kRowTo110A{0.01, 0.002, 1, 0.1, 0.012, 0.012, 0, 0.1, 0};
constexpr Row kRowTo117{0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0};
constexpr Row kRowTo102{0.01, 0.005, 1, 0.1, 0.01, 0.01, 0, 0, 0};
constexpr Row kRowTo105B{0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0.1, 5e-06};
constexpr Row kRowTo106B{0.0096, 0.0048, 1, 0, 0.0096, 0.0096, 0, 0, 0};
constexpr Row kRowTo125{0.01, 0.004, 2, 0, 0, 0, 0, 0, 0};
constexpr Row kRowTo105C{0.01, 0.003, 2, 0, 0, 0, 0, 0.1, 5e-06};
constexpr Row kRowTo113{0.01, 0.004, 0, 0, 0, 0, 0, 0, 0};
constexpr Row kRowTo156{0.01, 0.005, 3, 0, 0, 0, 0.01, 0, 0};
constexpr Row kRow117ToOthers{0.01, 0.005, 3, 0, 0, 0, 0, 0, 0};
constexpr Row kRowTo103D{0.01, 0.004, 4, 0.1, 0.01, 0.01, 0, 0, 0};
constexpr Row kRowTo106C{0.0096, 0.003, 3, 0, 0.0096, 0.0096, 0, 0, 0};
constexpr Row kRowTo105D{0.01, 0.003, 2, 0.1, 0.01, 0.01, 0, 0.1, 5e-06};

// Mapped source to mapped target.
constexpr PairRow kPairRows[] = {
    {102, 103, kRow102To103},
    {102, 104, kRowTo104}, {103, 104, kRowTo104}, {106, 104, kRowTo104}, {117, 104, kRowTo104},
    {121, 104, kRowTo104}, {198, 104, kRowTo104}, {199, 104, kRowTo104},
    {102, 105, kRowTo105A}, {110, 105, kRowTo105A},
    {102, 106, kRowTo106A}, {105, 106, kRowTo106A}, {110, 106, kRowTo106A}, {117, 106, kRowTo106A},
    {155, 106, kRowTo106A}, {198, 106, kRowTo106A}, {199, 106, kRowTo106A},
    {102, 110, kRowTo110A}, {104, 110, kRowTo110A},
    {102, 117, kRowTo117}, {103, 117, kRowTo117}, {104, 117, kRowTo117}, {105, 117, kRowTo117},
    {105, 145, kRowTo117}, {106, 117, kRowTo117}, {110, 117, kRowTo117}, {121, 117, kRowTo117},
    {129, 117, kRowTo117}, {159, 117, kRowTo117}, {198, 117, kRowTo117}, {199, 117, kRowTo117},
    {103, 102, kRowTo102}, {104, 102, kRowTo102}, {105, 102, kRowTo102}, {106, 102, kRowTo102},
    {156, 122, kRowTo102}, {198, 102, kRowTo102}, {199, 102, kRowTo102},
    {103, 103, {0.01, 0.004, 3, 0, 0.01, 0.01, 0.005, 0, 0}},
    {103, 105, kRowTo105B}, {117, 105, kRowTo105B}, {121, 105, kRowTo105B},
    {103, 106, kRowTo106B}, {104, 106, kRowTo106B},
    {103, 110, {0.01, 0.001, 1, 0.1, 0.01, 0.01, 0, 0.1, 0}},
    {103, 121, {0.01, 0.001, 3, 0.1, 0.01, 0, 0, 0, 0}},
    {103, 122, {0.01, 0.005, 1, 0.01, 0.01, 0, 0, 0.01, 0.01}},
    {103, 125, kRowTo125}, {106, 125, kRowTo125},
    {104, 100, {0.01, 0.002, 4, 0, 0, 0, 0, 0, 0}},
    {104, 103, {0.01, 0.002, 4, 0.1, 0.015, 0.015, 0, 0, 0}},
    {104, 104, {0.01, 0.002, 2, 0.1, 0.01, 0.0105, 0, 0.1, 0}},
    {104, 105, kRowTo105C}, {113, 105, kRowTo105C},
    {104, 113, kRowTo113}, {105, 113, kRowTo113},
    {104, 121, {0.01, 0.001, 3, 0, 0, 0, 0, 0, 0}},
    {104, 122, {0.01, 0.002, 2, 0, 0, 0, 0, 0, 0}},
    {104, 125, {0.01, 0.002, 0, 0, 0, 0, 0, 0, 0}},
    {104, 128, {0.01, 0.01, 1, 0, 0.05, 0.05, 0, 0, 0}},
    {105, 103, {0.01, 0.003, 10, 0, 0, 0, 0, 0, 0}},
    {105, 104, {0.01, 0.003, 3, 0.1, 0, 0, 0, 0.1, 0}},
    {105, 105, {0.01, 0.003, 2, 0, 0.01, 0.01, 0.005, 0.1, 5e-06}},
    {105, 110, {0.01, 0.001, 1, 0.1, 0.012, 0.012, 0, 0.1, 0}},
    {105, 121, {0.01, 0.003, 10, 0.01, 0.01, 0.01, 0, 0, 0}},
    {105, 122, {0.01, 0.003, 10, 0, 0.01, 0.01, 0, 0, 0}},
    {105, 156, kRowTo156}, {106, 156, kRowTo156},
    {106, 103, {0.01, 0.004, 4, 0, 0.01, 0.01, 0, 0, 0}},
    {106, 105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.0254, 5e-06}},
    {106, 110, {0.01, 0.003, 1, 0.1, 0.012, 0.012, 0, 0.1, 0}},
    {106, 113, {0.01, 0.004, 0, 0, 0.01, 0.01, 0, 0.02, 0}},
    {106, 121, {0.01, 0.003, 3, 0, 0.01, 0.01, 0, 0, 0}},
    {106, 134, {0.01, 0.003, 3, 0, 0, 0, 0, 0, 0}},
    {110, 102, {0.001, 0.0005, 1, 0.1, 0.001, 0.001, 0, 0, 0}},
    {110, 103, {0.01, 0.003, 10, 0.1, 0.01, 0.01, 0, 0, 0}},
    {110, 104, {0.01, 0.001, 2, 0.1, 0.01, 0.01, 0, 0.1, 0}},
    {113, 104, {0.01, 0.003, 1, 0, 0, 0, 0, 0, 0}},
    {113, 106, {0.0096, 0.004, 1, 0, 0.0096, 0.0096, 0, 0, 0}},
    {117, 102, kRow117ToOthers}, {117, 129, kRow117ToOthers}, {117, 159, kRow117ToOthers},
    {117, 199, kRow117ToOthers},
    {117, 103, kRowTo103D}, {198, 103, kRowTo103D},
    {117, 110, {0.001, 0.0003, 2, 0, 0.002, 0.002, 0, 0.1, 0}},
    {117, 117, {0.001, 0.0005, 0.5, 0, 0.01, 0.01, 0.0005, 0.1, 0.001}},
    {117, 121, {0.01, 0.003, 2, 0, 0.01, 0.01, 0, 0, 0}},
    {117, 128, {0.005, 0.0025, 3, 0, 0.005, 0.005, 0, 0, 0}},
    {121, 103, {0.01, 0.003, 3, 0.1, 0.03, 0, 0, 0, 0}},
    {121, 106, kRowTo106C}, {125, 106, kRowTo106C}, {129, 106, kRowTo106C}, {134, 106, kRowTo106C},
    {125, 103, {0.01, 0.003, 0, 0, 0, 0, 0, 0, 0}},
    {153, 103, {0.01, 0.0053, 3, 0.1, 0.02, 0.02, 0, 0, 0}},
    {156, 105, {0.01, 0.005, 3, 0, 0, 0, 0, 0.1, 5e-06}},
    {156, 106, {0.0096, 0.0048, 3, 0, 0.0096, 0.0096, 0, 0, 0}},
    {198, 105, kRowTo105D}, {199, 105, kRowTo105D},
    {199, 103, {0.01, 0.004, 4, 0.1, 0.02, 0.02, 0, 0, 0}},
};

constexpr Row kRowAnyOtherTarget{0.01, 0.005, 3, 0, 0, 0, 0, 0, 0};
constexpr TargetRow kTargetRows[] = {
    {104, {0.01, 0.003, 2, 0.1, 0.01, 0.01, 0, 0.1, 0}},
    {105, {0.01, 0.003, 2, 0, 0, 0, 0, 0.1, 5e-06}},
    {106, {0.0096, 0.0048, 3, 0, 0.0096, 0.0096, 0, 0, 0}},
    {110, {0.01, 0.003, 1, 0, 0.01, 0.01, 0, 0.1, 0}},
    {117, {0.01, 0.005, 0.5, 0, 0, 0, 0, 0.1, 0}},
    {130, {0.01, 0.005, 3, 0, 0.1, 0.1, 0, 0, 0}},
    {136, {0.01, 0.005, 3, 0, 0.01, 0.01, 0, 0, 0}},
    {174, {0.01, 0.005, 3, 0, 0.01, 0.01, 0, 0, 0}},
    {145, {0.01, 0.005, 0.5, 0, 0.01, 0.01, 0, 1, 0}},
    {147, {0.01, 0.004, 3, 0, 0.01, 0.01, 0.005, 0, 0}},
    {189, {0.001, 0.0003, 3, 0.1, 0.001, 0.001, 0, 0.1, 0}},
    {191, {0.05, 0.025, 3, 0, 0.05, 0.05, 0, 0, 0}},
};

bool IsIn(int32_t iId, std::initializer_list<int32_t> aiSet) {
  return std::find(aiSet.begin(), aiSet.end(), iId) != aiSet.end();
}

/// Systems that share the tolerances of a representative one.
constexpr std::initializer_list<int32_t> kParasolidFamily = {105, 108, 109, 114, 115, 116, 131,
                                                             135, 138, 149, 160, 164, 184};
constexpr std::initializer_list<int32_t> kFamily121 = {123, 137, 166, 167};
constexpr std::initializer_list<int32_t> kFamily106 = {101, 107, 111};
constexpr std::initializer_list<int32_t> kFamily102 = {119, 141, 142, 143, 144, 146, 173, 192};

int32_t MapTarget(int32_t t) {
  if (IsIn(t, kParasolidFamily)) return 105;
  if (t == 120) return 103;
  if (t == 112) return 110;
  if (IsIn(t, kFamily121)) return 121;
  if (IsIn(t, kFamily106)) return 106;
  if (IsIn(t, {133, 170, 179})) return 117;
  if (t == 195) return 145;
  if (IsIn(t, kFamily102)) return 102;
  return t;
}

int32_t MapSource(int32_t s) {
  if (IsIn(s, kParasolidFamily) || s == 172) return 105;
  if (s == 112) return 110;
  if (s == 120) return 103;
  if (IsIn(s, kFamily121)) return 121;
  if (IsIn(s, kFamily106)) return 106;
  if (IsIn(s, {133, 163, 170, 179, 195})) return 117;
  if (s == 171) return 104;
  if (IsIn(s, kFamily102)) return 102;
  return s;
}

const Row& LookUp(int32_t iSource, int32_t iTarget) {
  for (const PairRow& zPair : kPairRows)
    if (zPair.iSource == iSource && zPair.iTarget == iTarget) return zPair.zRow;
  for (const TargetRow& zTarget : kTargetRows)
    if (zTarget.iTarget == iTarget) return zTarget.zRow;
  return kRowAnyOtherTarget;
}

}  // namespace ax_SetDefaultTolerance_cpp

int ax_GetDefaultTolerance(int32_t iProductId, AxDefaultTolerance* pzTol) {
  using namespace ax_SetDefaultTolerance_cpp;
  if (pzTol == nullptr) {
    ax_ReportError("ax_GetDefaultTolerance", 1, "NULL pointer", kSrc, __LINE__);
    return 1;
  }
  int32_t iSource = 100;
  int32_t iTarget = 100;
  if (ax_ParseProductID(iProductId, &iSource, &iTarget) != 0) {
    iSource = 100;
    iTarget = 100;
  }
  iTarget = MapTarget(iTarget);
  iSource = MapSource(iSource);
  const Row& zRow = LookUp(iSource, iTarget);
  double* const adTol = pzTol->adTol;
  std::fill(adTol, adTol + kAxNumModelTolerance, 0.0);
  adTol[0] = zRow.d0;
  adTol[1] = kZeroTolerance;
  adTol[2] = zRow.d2;
  adTol[3] = zRow.d3;
  adTol[4] = zRow.d4;
  adTol[5] = zRow.d5;
  adTol[6] = zRow.d6;
  adTol[7] = zRow.d7;
  adTol[8] = zRow.d8;
  adTol[9] = zRow.d9;
  if (iSource == 117 && iTarget == 117) adTol[11] = 0.00095;
  _AX_MODEL* const pzModel = ax_GetModel();
  for (int32_t i = 0; i < kAxNumModelTolerance; ++i) st_SetModelTolerance(pzModel, i, 0, adTol[i]);
  return 0;
}

int ax_SetDefaultTolerance() {
  using namespace ax_SetDefaultTolerance_cpp;
  constexpr const char* kName = "ax_SetDefaultTolerance";
  _AX_MODEL* const pzModel = ax_GetModel();
  int32_t iSource = 0;
  int32_t iTarget = 0;
  if (const int iStatus = ax_GetModelOrgCadId(pzModel, &iSource); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelOrgCadId", kSrc, __LINE__);
    return iStatus;
  }
  if (const int iStatus = ax_GetModelDstCadId(pzModel, &iTarget); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetModelDstCadId", kSrc, __LINE__);
    return iStatus;
  }
  AxDefaultTolerance zTol{};
  if (const int iStatus = ax_GetDefaultTolerance(ax_MakeProductId(iSource, iTarget), &zTol); iStatus != 0) {
    ax_ReportError(kName, iStatus, "ax_GetDefaultTolerance", kSrc, __LINE__);
    return iStatus;
  }
  // Stored a second time, as the getter did: the coupled setter gives the same result.
  for (int32_t i = 0; i < kAxNumModelTolerance; ++i) st_SetModelTolerance(pzModel, i, 0, zTol.adTol[i]);
  return 0;
}
