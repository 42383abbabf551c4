// Quillet: starts the kernel, selects the systems that the product id names and
// writes the check-parameter file that the model checker pellory reads.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "geometry_core/er_ErrorStack.h"
#include "hoxQuillet/hoxQuilletArguments.h"
#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStandardCFuncs.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_check/ck_ControlEnvironment.h"
#include "zuk_check/ck_GetCategoryID.h"
#include "zuk_check/ck_GetDefaultThresholdInfo.h"
#include "zuk_element/ax_clrall.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/ax_SetDefaultTolerance.h"
#include "zuk_env/ax_SetSourceSystem.h"
#include "zuk_env/ax_SetTargetSystem.h"
#include "zuk_support/ax_ShowMessageString.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace hoxQuillet_cpp {
constexpr const char* kSrc = "src/hoxQuillet/hoxQuillet";

using hoxQuillet::Arguments;
using hoxQuillet::kMessageStatus;
using hoxQuillet::ParseArguments;
using hoxQuillet::st_ShowError;

// Only status messages reach the console; the exit code tells failures.
void st_ShowMessage(int iKind, int /*iLevel*/, const char* acText) {
  if (iKind != kMessageStatus) return;
  std::fputs(acText != nullptr ? acText : "", stdout);
  std::fputc('\n', stdout);
}

constexpr int kCodeSize = 32;
constexpr int kThresholdTextSize = 192;
constexpr int kSingleThresholdSize = 64;
constexpr int32_t kRaisedThresholdTarget = 191;

// The categories of the check-parameter file, in file order.
constexpr int kStandardCategories[] = {
    130, 114, 202, 131, 164, 132, 203, 149, 133, 186, 120, 189, 135, 136, 137, 115,
    138, 165, 166, 139, 119, 160, 167, 168, 116, 169, 113, 150, 140, 187, 121, 161,
    143, 144, 145, 173, 100, 118, 188, 201, 148, 184, 154, 170, 109, 192, 111, 193,
    128, 104, 105, 110, 171, 101, 191, 112, 172, 180, 185, 155, 156, 106, 190, 152,
    153, 174, 129, 151, 102, 206, 194, 103, 175, 176, 177, 183, 178, 158, 159,
};
constexpr int kNumStandardCategories = static_cast<int>(std::size(kStandardCategories));
static_assert(kNumStandardCategories == 79, "the check-parameter file has 79 categories");

/// Always 0: the 79 ids of the check-parameter file in file order.
int st_GetStandardCheckCategory(int* pnCategory, const int** paiCategory) {
  *pnCategory = kNumStandardCategories;
  *paiCategory = kStandardCategories;
  return 0;
}

// The value and text of threshold i of a category; false for an unknown kind.
bool st_EvaluateThreshold(int32_t iTarget, int iKind, const CkThresholdSlot azValue[2], int i, double* pdValue,
                          char (&acText)[kSingleThresholdSize]) {
  const _AX_MODEL* const pzModel = ax_GetModel();
  double dTol = 0.0;
  double dOther = 0.0;
  switch (iKind) {
    case kCkThresholdInt:
      *pdValue = azValue[i].aiValue[0];
      kfx_sprintf(acText, "%d", static_cast<int>(azValue[i].aiValue[0]));
      return true;
    case kCkThresholdReal:
      *pdValue = azValue[i].dValue;
      break;
    case kCkThresholdTol:
      ax_GetModelTolerance(pzModel, azValue[i].aiValue[0], &dTol);
      *pdValue = dTol;
      break;
    case kCkThresholdMaxTol:
      ax_GetModelTolerance(pzModel, azValue[i].aiValue[0], &dTol);
      ax_GetModelTolerance(pzModel, azValue[i].aiValue[1], &dOther);
      *pdValue = dTol > dOther ? dTol : dOther;
      break;
    case kCkThresholdTolRaised:
      // Both slots belong to this one threshold: the index, then the floor.
      ax_GetModelTolerance(pzModel, azValue[0].aiValue[0], &dTol);
      *pdValue = iTarget == kRaisedThresholdTarget && azValue[1].dValue > dTol ? azValue[1].dValue : dTol;
      break;
    default:
      return false;
  }
  kfx_sprintf(acText, "%g", *pdValue);
  return true;
}

/// Status: 0; 1 "NULL pointer"; 11 ck_GetDefaultThresholdInfo failed; 30
/// "invalid threshold type"; 99 exception.
int st_GetThresholdInfo(int32_t iTarget, int iCategory, int* pnThreshold, char (&acText)[kThresholdTextSize]) {
  constexpr const char* kName = "st_GetThresholdInfo";
  try {
    if (pnThreshold == nullptr) {
      ax_ReportError(kName, 1, "NULL pointer", kSrc, __LINE__);
      return 1;
    }
    *pnThreshold = 0;
    acText[0] = '\0';
    int nThreshold = 0;
    int aiKind[2] = {};
    CkThresholdSlot azValue[2] = {};
    int aiQuantity[2] = {};
    if (ck_GetDefaultThresholdInfo(iCategory, &nThreshold, aiKind, azValue, aiQuantity) != 0) {
      ax_ReportCalleeError(kName, 11, "ck_GetDefaultThresholdInfo", kSrc, __LINE__);
      return 11;
    }
    if (nThreshold <= 0) return 0;
    if (nThreshold > 2) nThreshold = 2;
    double adValue[2] = {};
    char aacText[2][kSingleThresholdSize] = {};
    for (int i = 0; i < nThreshold; ++i) {
      if (!st_EvaluateThreshold(iTarget, aiKind[i], azValue, i, &adValue[i], aacText[i])) {
        ax_ReportError(kName, 30, "invalid threshold type", kSrc, __LINE__);
        return 30;
      }
    }
    if (nThreshold == 1)
      kfx_sprintf(acText, "%s", aacText[0]);
    else if (adValue[1] > adValue[0])
      kfx_sprintf(acText, "%s,%s", aacText[0], aacText[1]);
    else
      kfx_sprintf(acText, "%s,%s", aacText[1], aacText[0]);
    *pnThreshold = nThreshold;
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

// Writes the section line and the lines of every category. Status as
// st_GenerateChkParam for 21, 31 and 32; 33 when a line could not be written.
int st_WriteChkParam(std::FILE* pFile, int32_t iTarget) {
  constexpr const char* kName = "st_GenerateChkParam";
  if (std::fputs("[YRFCHECKER]\n", pFile) < 0) return 33;
  int nCategory = 0;
  const int* aiCategory = nullptr;
  if (st_GetStandardCheckCategory(&nCategory, &aiCategory) != 0) {
    ax_ReportCalleeError(kName, 21, "st_GetStandardCheckCategory", kSrc, __LINE__);
    return 21;
  }
  for (int i = 0; i < nCategory; ++i) {
    char acCode[kCodeSize] = {};
    char acThreshold[kThresholdTextSize] = {};
    int nThreshold = 0;
    if (ck_GetCategoryID(aiCategory[i], acCode) != 0) {
      ax_ReportCalleeError(kName, 31, "ck_GetCategoryID", kSrc, __LINE__);
      return 31;
    }
    if (kfx_fprintf(pFile, "CheckPDQ_%s=1\n", acCode) < 0) return 33;
    if (st_GetThresholdInfo(iTarget, aiCategory[i], &nThreshold, acThreshold) != 0) {
      ax_ReportCalleeError(kName, 32, "st_GetThresholdInfo", kSrc, __LINE__);
      return 32;
    }
    if (nThreshold > 0 && kfx_fprintf(pFile, "TolPDQ_%s=%s\n", acCode, acThreshold) < 0) return 33;
  }
  return 0;
}

/// Status: 0; 11..14 the system and tolerance setters and the control table;
/// 20 the file cannot be opened; 21, 31, 32 as the Part's steps; 33 the file
/// could not be written or closed (a full disk); 99 exception.
int st_GenerateChkParam(const char* acFileName, int32_t iSource, int32_t iTarget) {
  constexpr const char* kName = "st_GenerateChkParam";
  try {
    if (ax_SetSourceSystem(iSource) != 0) {
      ax_ReportCalleeError(kName, 11, "ax_SetSourceSystem", kSrc, __LINE__);
      return 11;
    }
    if (ax_SetTargetSystem(iTarget) != 0) {
      ax_ReportCalleeError(kName, 12, "ax_SetTargetSystem", kSrc, __LINE__);
      return 12;
    }
    if (ax_SetDefaultTolerance() != 0) {
      ax_ReportCalleeError(kName, 13, "ax_SetDefaultTolerance", kSrc, __LINE__);
      return 13;
    }
    if (ck_InitControlData() != 0) {
      ax_ReportCalleeError(kName, 14, "ck_InitControlData", kSrc, __LINE__);
      return 14;
    }
    std::FILE* const pFile = std::fopen(acFileName, "w");
    if (pFile == nullptr) {
      ax_ReportError(kName, 20, "Failed to open the parameter file", kSrc, __LINE__);
      return 20;
    }
    int iStatus = st_WriteChkParam(pFile, iTarget);
    // A full disk shows only when the buffered lines are flushed or the file
    // closed; a truncated file must never count as written.
    if (std::fflush(pFile) != 0 || std::ferror(pFile) != 0) iStatus = iStatus != 0 ? iStatus : 33;
    if (std::fclose(pFile) != 0 && iStatus == 0) iStatus = 33;
    if (iStatus == 33) ax_ReportError(kName, 33, "Failed to write the parameter file", kSrc, __LINE__);
    return iStatus;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}
}  // namespace hoxQuillet_cpp

int main(int argc, char** argv) {
  using namespace hoxQuillet_cpp;
  if (ax_inienv(nullptr) != 0) {
    erClear();
    st_ShowError("Failed to initialize ZUK environment");
    ax_clrall();
    return 1;
  }
  ax_SetShowMessageCallback(st_ShowMessage);
  Arguments zArguments;
  const int iParse = ParseArguments(argc, argv, &zArguments);
  if (iParse < 0) {
    ax_clrall();
    return 0;
  }
  if (iParse > 0) {
    st_ShowError("Failed to parse arguments");
    ax_clrall();
    return 2;
  }
  if (st_GenerateChkParam(zArguments.acParamFileName, zArguments.iSource, zArguments.iTarget) != 0) {
    erClear();
    st_ShowError("Failed to create the file");
    ax_clrall();
    return 3;
  }
  ax_clrall();
  return 0;
}
