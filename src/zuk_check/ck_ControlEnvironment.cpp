#include "zuk_check/ck_ControlEnvironment.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "kfc_utility/KxuException.h"
#include "kfc_utility/KxuStringConverter.h"
#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"
#include "zuk_check/ch_CheckOptionFlags.h"
#include "zuk_check/ck_CategoryTable.h"
#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"
#include "zuk_check/ck_LogWriterTable.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ck_ControlEnvironment_cpp {

constexpr const char* kSrc = "src/zuk_check/ck_ControlEnvironment";
constexpr const char* kDefaultFormatFileName = "ZukCheck.msg";
constexpr int kModelToleranceNum = 16;
// Category 129 (sharp face angle) is never below this angle for target system 191.
constexpr int kCadIdRaisingFaceAngle = 191;
constexpr double kMinFaceAngleFor191 = 10.0;
constexpr int kFacesAcuteConnection = 129;

// How one default threshold value follows from the model tolerances t0..t15.
enum class Form : uint8_t {
  kNone,
  kConst,               // dConst
  kTol,                 // t[iA]
  kMaxTol,              // max(t[iA], t[iB])
  kSegTol,              // t7, or t2 when t1 > t7
  kTwiceTol3AtLeast10,  // max(2 t3, 10)
  kMilliTol0,           // t0 / 1000
};

struct DefaultValue {
  Form eForm = Form::kNone;
  int iA = 0;
  int iB = 0;
  double dConst = 0.0;
};

constexpr DefaultValue Const(double d) { return {Form::kConst, 0, 0, d}; }
constexpr DefaultValue Tol(int i) { return {Form::kTol, i, 0, 0.0}; }
constexpr DefaultValue Max(int i, int j) { return {Form::kMaxTol, i, j, 0.0}; }
constexpr DefaultValue SegTol() { return {Form::kSegTol, 0, 0, 0.0}; }
constexpr DefaultValue TwiceTol3AtLeast10() { return {Form::kTwiceTol3AtLeast10, 0, 0, 0.0}; }
constexpr DefaultValue MilliTol0() { return {Form::kMilliTol0, 0, 0, 0.0}; }

// What ck_InitControlData2 writes into a record besides its switches. The check
// functions of the categories are bound where those live; until then a record's
// check stays null and the dispatcher runs nothing for it. The log writers come
// from ck_CategoryLogWriters.
struct ControlRow {
  int iId;
  int iType;
  int nThreshold;  // array types only
  DefaultValue azValue[kCkMaxThresholdNum];
};

// These are the thresholds the checks use; the parameter file states its own
// (ck_CategoryTable), which differ for several categories on purpose.
constexpr ControlRow kRows[] = {
    {100, CK_THRESHOLD_DOUBLE, 0, {Max(0, 5)}},
    {101, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {102, CK_THRESHOLD_NONE, 0, {}},
    {103, CK_THRESHOLD_NONE, 0, {}},
    {104, CK_THRESHOLD_NONE, 0, {}},
    {105, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {106, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {107, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {108, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {109, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {110, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {111, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {112, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {113, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {114, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Tol(0), Tol(3)}},
    {115, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Tol(0), Tol(3)}},
    {116, CK_THRESHOLD_DOUBLE, 0, {Tol(3)}},
    {117, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {118, CK_THRESHOLD_DOUBLE, 0, {SegTol()}},
    {119, CK_THRESHOLD_DOUBLE, 0, {SegTol()}},
    {120, CK_THRESHOLD_LONG, 0, {Const(100)}},
    {121, CK_THRESHOLD_LONG, 0, {Const(2500)}},
    {122, CK_THRESHOLD_DOUBLE, 0, {Const(10)}},
    {123, CK_THRESHOLD_DOUBLE, 0, {Const(10)}},
    {124, CK_THRESHOLD_NONE, 0, {}},
    {125, CK_THRESHOLD_NONE, 0, {}},
    {126, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {127, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {128, CK_THRESHOLD_DOUBLE, 0, {Tol(3)}},
    {129, CK_THRESHOLD_DOUBLE, 0, {Tol(3)}},
    {130, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {131, CK_THRESHOLD_DOUBLE_ARRAY, 3, {Tol(0), Tol(3), Tol(0)}},
    {132, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {133, CK_THRESHOLD_LONG, 0, {Const(6)}},
    {134, CK_THRESHOLD_DOUBLE, 0, {Const(1e10)}},
    {135, CK_THRESHOLD_LONG, 0, {Const(4)}},
    {136, CK_THRESHOLD_DOUBLE, 0, {Const(0.01)}},
    {137, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {138, CK_THRESHOLD_DOUBLE_ARRAY, 4, {Tol(0), Tol(3), Tol(0), Const(2.1)}},
    {139, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {140, CK_THRESHOLD_LONG, 0, {Const(6)}},
    {141, CK_THRESHOLD_DOUBLE, 0, {Const(1e10)}},
    {142, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Tol(0), Tol(3)}},
    {143, CK_THRESHOLD_DOUBLE, 0, {Const(90)}},
    {144, CK_THRESHOLD_LONG, 0, {Const(4)}},
    {145, CK_THRESHOLD_DOUBLE, 0, {Const(0.01)}},
    {146, CK_THRESHOLD_DOUBLE_ARRAY, 3, {Tol(0), Tol(3), TwiceTol3AtLeast10()}},
    {147, CK_THRESHOLD_DOUBLE_ARRAY, 4, {Tol(0), Tol(3), Tol(0), Const(2.1)}},
    {148, CK_THRESHOLD_LONG, 0, {Const(1000)}},
    {149, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {150, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {151, CK_THRESHOLD_NONE, 0, {}},
    {152, CK_THRESHOLD_DOUBLE_ARRAY, 3, {Tol(0), Tol(3), TwiceTol3AtLeast10()}},
    {153, CK_THRESHOLD_DOUBLE_ARRAY, 4, {Tol(0), Tol(3), Tol(0), Const(2.1)}},
    {154, CK_THRESHOLD_NONE, 0, {}},
    {155, CK_THRESHOLD_NONE, 0, {}},
    {156, CK_THRESHOLD_NONE, 0, {}},
    {157, CK_THRESHOLD_NONE, 0, {}},
    {158, CK_THRESHOLD_NONE, 0, {}},
    {159, CK_THRESHOLD_NONE, 0, {}},
    {160, CK_THRESHOLD_DOUBLE, 0, {Const(0.01)}},
    {161, CK_THRESHOLD_NONE, 0, {}},
    {162, CK_THRESHOLD_DOUBLE_ARRAY, 3, {Tol(0), Tol(3), TwiceTol3AtLeast10()}},
    {163, CK_THRESHOLD_DOUBLE_ARRAY, 4, {Tol(0), Tol(3), Tol(0), Const(2.1)}},
    {164, CK_THRESHOLD_DOUBLE, 0, {Const(1e-06)}},
    {165, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {166, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {167, CK_THRESHOLD_DOUBLE_ARRAY, 2, {MilliTol0(), Tol(0)}},
    {168, CK_THRESHOLD_DOUBLE_ARRAY, 2, {MilliTol0(), Tol(0)}},
    {169, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Const(1e-06), Const(1e-06)}},
    {170, CK_THRESHOLD_NONE, 0, {}},
    {171, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {172, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {173, CK_THRESHOLD_NONE, 0, {}},
    {174, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {175, CK_THRESHOLD_LONG, 0, {Const(4)}},
    {176, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {177, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {178, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {179, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {180, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {181, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {182, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {183, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {184, CK_THRESHOLD_NONE, 0, {}},
    {185, CK_THRESHOLD_NONE, 0, {}},
    {186, CK_THRESHOLD_LONG, 0, {Const(1)}},
    {187, CK_THRESHOLD_LONG, 0, {Const(1)}},
    {188, CK_THRESHOLD_DOUBLE, 0, {Max(0, 5)}},
    {189, CK_THRESHOLD_LONG, 0, {Const(100)}},
    {190, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {191, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {192, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {193, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {194, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Max(0, 5), Const(30)}},
    {195, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {196, CK_THRESHOLD_NONE, 0, {}},
    {197, CK_THRESHOLD_NONE, 0, {}},
    {198, CK_THRESHOLD_DOUBLE, 0, {Max(0, 6)}},
    {199, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {200, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {201, CK_THRESHOLD_DOUBLE, 0, {SegTol()}},
    {202, CK_THRESHOLD_DOUBLE, 0, {Tol(3)}},
    {203, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {204, CK_THRESHOLD_NONE, 0, {}},
    {205, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {206, CK_THRESHOLD_NONE, 0, {}},
    {207, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Max(0, 6), Const(1)}},
    {208, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {209, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Max(0, 6), Const(1)}},
    {210, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
    {211, CK_THRESHOLD_DOUBLE, 0, {Tol(3)}},
    {212, CK_THRESHOLD_DOUBLE_ARRAY, 2, {Max(0, 6), Const(1)}},
    {213, CK_THRESHOLD_LONG, 0, {Const(5)}},
    {214, CK_THRESHOLD_DOUBLE, 0, {Const(5)}},
    {215, CK_THRESHOLD_LONG, 0, {Const(5)}},
    {216, CK_THRESHOLD_NONE, 0, {}},
    {217, CK_THRESHOLD_NONE, 0, {}},
    {218, CK_THRESHOLD_DOUBLE, 0, {Const(0.5)}},
    {219, CK_THRESHOLD_DOUBLE, 0, {Const(0.001)}},
    {220, CK_THRESHOLD_DOUBLE, 0, {Tol(0)}},
};
static_assert(std::size(kRows) == static_cast<std::size_t>(kCkCategoryCount), "one row per id");

constexpr bool RowsAreInIdOrder() {
  for (int i = 0; i < kCkCategoryCount; ++i) {
    if (kRows[i].iId != AX_CHECK_CURVE_SHORT + i) return false;
  }
  return true;
}
static_assert(RowsAreInIdOrder(), "rows are indexed by id - 100");

// Module state: process-wide and unlocked; one thread fills it before checks run.
std::array<CheckControlRecord, kCkCategoryCount> g_azRecord{};
int g_bFilled = 0;
char g_acFormatFileName[kCkFormatFileNameSize] = {0};
double g_adMeshTolShellSelfIntersect[2] = {-1.0, -1.0};
double g_adMeshTolShellsInterfere[2] = {-1.0, -1.0};
double g_dTolForSmallKnotGap = -1.0;
std::FILE* g_pzCheckProgressFile = nullptr;

// The record of iId, or null after reporting code 1 under acName.
CheckControlRecord* st_Record(int iId, const char* acName, int iLine) {
  if (!ck_IsCategoryIdInRange(iId)) {
    ax_ReportError(acName, 1, "ID is out of range", kSrc, iLine);
    return nullptr;
  }
  return &g_azRecord[static_cast<std::size_t>(iId - AX_CHECK_CURVE_SHORT)];
}

double st_Evaluate(const DefaultValue& zValue, const double* adTol) {
  switch (zValue.eForm) {
    case Form::kConst:
      return zValue.dConst;
    case Form::kTol:
      return adTol[zValue.iA];
    case Form::kMaxTol:
      return std::max(adTol[zValue.iA], adTol[zValue.iB]);
    case Form::kSegTol:
      return adTol[1] > adTol[7] ? adTol[2] : adTol[7];
    case Form::kTwiceTol3AtLeast10:
      return std::max(2.0 * adTol[3], 10.0);
    case Form::kMilliTol0:
      return adTol[0] * 0.001;
    case Form::kNone:
      break;
  }
  return 0.0;
}

// Writes the default values of every record from the tolerances t0..t15.
void st_WriteDefaultValues(const double* adTol) {
  for (const ControlRow& zRow : kRows) {
    CheckControlRecord& zRecord = g_azRecord[static_cast<std::size_t>(zRow.iId - AX_CHECK_CURVE_SHORT)];
    switch (zRow.iType) {
      case CK_THRESHOLD_LONG:
        zRecord.uThreshold.iLong = static_cast<int>(st_Evaluate(zRow.azValue[0], adTol));
        break;
      case CK_THRESHOLD_DOUBLE:
        zRecord.uThreshold.dDouble = st_Evaluate(zRow.azValue[0], adTol);
        break;
      case CK_THRESHOLD_LONG_ARRAY:
        for (int i = 0; i < zRow.nThreshold; ++i)
          zRecord.uThreshold.aiLong[i] = static_cast<int>(st_Evaluate(zRow.azValue[i], adTol));
        break;
      case CK_THRESHOLD_DOUBLE_ARRAY:
        for (int i = 0; i < zRow.nThreshold; ++i)
          zRecord.uThreshold.adDouble[i] = st_Evaluate(zRow.azValue[i], adTol);
        break;
      default:
        break;
    }
  }
}

// Clears the value fields of the record's own type.
void st_ClearValues(CheckControlRecord* pzRecord) {
  switch (pzRecord->iThresholdType) {
    case CK_THRESHOLD_LONG:
      pzRecord->uThreshold.iLong = 0;
      break;
    case CK_THRESHOLD_DOUBLE:
      pzRecord->uThreshold.dDouble = 0.0;
      break;
    case CK_THRESHOLD_LONG_ARRAY:
      std::fill(std::begin(pzRecord->uThreshold.aiLong), std::end(pzRecord->uThreshold.aiLong), 0);
      break;
    case CK_THRESHOLD_DOUBLE_ARRAY:
      std::fill(std::begin(pzRecord->uThreshold.adDouble), std::end(pzRecord->uThreshold.adDouble), 0.0);
      break;
    default:
      break;
  }
}

}  // namespace ck_ControlEnvironment_cpp

int ck_InitControlData2(int bForce) {
  using namespace ck_ControlEnvironment_cpp;
  if (g_bFilled != 0 && bForce == 0) return 0;
  for (const ControlRow& zRow : kRows) {
    CheckControlRecord& zRecord = g_azRecord[static_cast<std::size_t>(zRow.iId - AX_CHECK_CURVE_SHORT)];
    zRecord.uCheck.pfNone = nullptr;
    zRecord.pfWriteLog = ck_GetCategoryLogWriter(zRow.iId);
    zRecord.iThresholdType = zRow.iType;
    if (zRow.iType == CK_THRESHOLD_LONG_ARRAY || zRow.iType == CK_THRESHOLD_DOUBLE_ARRAY)
      zRecord.nThreshold = zRow.nThreshold;
  }
  g_bFilled = 1;
  for (CheckControlRecord& zRecord : g_azRecord) {
    zRecord.iCheckSwitch = 0;
    zRecord.iSkipSwitch = 0;
    st_ClearValues(&zRecord);
  }
  // A model whose tolerances cannot be read leaves the values cleared; the
  // failure is reported inside.
  ck_SetDefaultThreshold();
  ck_SetFormatFileName(kDefaultFormatFileName);
  ch_ResetCheckOptionFlags();
  ch_SetFlagCheckOnlyShowBody(0);
  ch_SetFlagCheckOnlyShowElement(0);
  ch_SetFlagRestrictionForCurve(0);
  ch_SetFlagRestrictionForSurface(0);
  ch_SetFlagCheckOnlyElemWithGeomOrigin(0);
  g_adMeshTolShellSelfIntersect[0] = g_adMeshTolShellSelfIntersect[1] = -1.0;
  g_adMeshTolShellsInterfere[0] = g_adMeshTolShellsInterfere[1] = -1.0;
  g_dTolForSmallKnotGap = -1.0;
  return 0;
}

int ck_InitControlData() { return ck_InitControlData2(0); }

int ck_GetCategorySeverity(int iId, int* piSeverity) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_GetCategorySeverity";
  if (!ck_IsCategoryIdInRange(iId)) {
    ax_ReportError(kName, 1, "ID is out of range", kSrc, __LINE__);
    return 1;
  }
  if (piSeverity == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  *piSeverity = zuk::ck_GetCategoryRow(iId).iSeverity;
  return 0;
}

namespace ck_ControlEnvironment_cpp {

// The shared body of the int getters that only need the record.
template <class Read>
int st_GetInt(int iId, int* piOut, const char* acName, Read read) {
  CheckControlRecord* pzRecord = st_Record(iId, acName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (piOut == nullptr) {
    ax_ReportError(acName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  *piOut = read(*pzRecord);
  return 0;
}

// The shared body of the typed getters: range, null output, then the type.
template <class Out, class Copy>
int st_GetTyped(int iId, Out* pOut, int iType, const char* acName, const char* acTypeMessage,
                Copy copy) {
  CheckControlRecord* pzRecord = st_Record(iId, acName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (pOut == nullptr) {
    ax_ReportError(acName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  if (pzRecord->iThresholdType != iType) {
    ax_ReportError(acName, 3, acTypeMessage, kSrc, __LINE__);
    return 3;
  }
  copy(*pzRecord, pOut);
  return 0;
}

}  // namespace ck_ControlEnvironment_cpp

int ck_GetCheckSwitch(int iId, int* piSwitch) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetInt(iId, piSwitch, "ck_GetCheckSwitch",
                   [](const CheckControlRecord& z) { return z.iCheckSwitch; });
}

int ck_SetCheckSwitch(int iId, int iSwitch) {
  using namespace ck_ControlEnvironment_cpp;
  CheckControlRecord* pzRecord = st_Record(iId, "ck_SetCheckSwitch", __LINE__);
  if (pzRecord == nullptr) return 1;
  pzRecord->iCheckSwitch = iSwitch;
  return 0;
}

int ck_GetCheckSkipSwitch(int iId, int* piSwitch) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetInt(iId, piSwitch, "ck_GetCheckSkipSwitch",
                   [](const CheckControlRecord& z) { return z.iSkipSwitch; });
}

int ck_SetCheckSkipSwitch(int iId, int iSwitch) {
  using namespace ck_ControlEnvironment_cpp;
  CheckControlRecord* pzRecord = st_Record(iId, "ck_SetCheckSkipSwitch", __LINE__);
  if (pzRecord == nullptr) return 1;
  pzRecord->iSkipSwitch = iSwitch;
  return 0;
}

int ck_GetThresholdType(int iId, int* piType) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetInt(iId, piType, "ck_GetThresholdType",
                   [](const CheckControlRecord& z) { return z.iThresholdType; });
}

int ck_GetThresholdNum(int iId, int* piNum) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_GetThresholdNum";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (piNum == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  switch (pzRecord->iThresholdType) {
    case CK_THRESHOLD_NONE:
      *piNum = 0;
      return 0;
    case CK_THRESHOLD_LONG:
    case CK_THRESHOLD_DOUBLE:
      *piNum = 1;
      return 0;
    case CK_THRESHOLD_LONG_ARRAY:
    case CK_THRESHOLD_DOUBLE_ARRAY:
      *piNum = pzRecord->nThreshold;
      return 0;
    default:
      ax_ReportError(kName, 3, "Threshold type is invalid", kSrc, __LINE__);
      return 3;
  }
}

int ck_GetThresholdLong(int iId, int* piValue) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, piValue, CK_THRESHOLD_LONG, "ck_GetThresholdLong",
                     "Threshold type is not long",
                     [](const CheckControlRecord& z, int* p) { *p = z.uThreshold.iLong; });
}

int ck_GetThresholdDouble(int iId, double* pdValue) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, pdValue, CK_THRESHOLD_DOUBLE, "ck_GetThresholdDouble",
                     "Threshold type is not double",
                     [](const CheckControlRecord& z, double* p) { *p = z.uThreshold.dDouble; });
}

int ck_GetThresholdLongArray(int iId, int* aiValue) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, aiValue, CK_THRESHOLD_LONG_ARRAY, "ck_GetThresholdLongArray",
                     "Threshold type is not long", [](const CheckControlRecord& z, int* p) {
                       std::copy_n(z.uThreshold.aiLong, z.nThreshold, p);
                     });
}

int ck_GetThresholdDoubleArray(int iId, double* adValue) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, adValue, CK_THRESHOLD_DOUBLE_ARRAY, "ck_GetThresholdDoubleArray",
                     "Threshold type is not double", [](const CheckControlRecord& z, double* p) {
                       std::copy_n(z.uThreshold.adDouble, z.nThreshold, p);
                     });
}

int ck_SetThresholdLong(int iId, int iValue) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetThresholdLong";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (pzRecord->iThresholdType != CK_THRESHOLD_LONG) {
    ax_ReportError(kName, 2, "Threshold type is not long", kSrc, __LINE__);
    return 2;
  }
  pzRecord->uThreshold.iLong = iValue;
  return 0;
}

int ck_SetThresholdDouble(int iId, double dValue) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetThresholdDouble";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (pzRecord->iThresholdType != CK_THRESHOLD_DOUBLE) {
    ax_ReportError(kName, 2, "Threshold type is not double", kSrc, __LINE__);
    return 2;
  }
  pzRecord->uThreshold.dDouble = dValue;
  return 0;
}

int ck_SetThresholdLongArray(int iId, const int* aiValue) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetThresholdLongArray";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (aiValue == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  if (pzRecord->iThresholdType != CK_THRESHOLD_LONG_ARRAY) {
    ax_ReportError(kName, 3, "Threshold type is not long", kSrc, __LINE__);
    return 3;
  }
  std::copy_n(aiValue, pzRecord->nThreshold, pzRecord->uThreshold.aiLong);
  return 0;
}

int ck_SetThresholdDoubleArray(int iId, const double* adValue) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetThresholdDoubleArray";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (adValue == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  if (pzRecord->iThresholdType != CK_THRESHOLD_DOUBLE_ARRAY) {
    ax_ReportError(kName, 3, "Threshold type is not double", kSrc, __LINE__);
    return 3;
  }
  std::copy_n(adValue, pzRecord->nThreshold, pzRecord->uThreshold.adDouble);
  return 0;
}

int ck_GetCheckFuncWithThresholdNone(int iId, fpChkNone* ppfCheck) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, ppfCheck, CK_THRESHOLD_NONE, "ck_GetCheckFuncWithThresholdNone",
                     "Threshold type is not NONE",
                     [](const CheckControlRecord& z, fpChkNone* p) { *p = z.uCheck.pfNone; });
}

int ck_GetCheckFuncWithThresholdLong(int iId, fpChkLong* ppfCheck) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, ppfCheck, CK_THRESHOLD_LONG, "ck_GetCheckFuncWithThresholdLong",
                     "Threshold type is not LONG",
                     [](const CheckControlRecord& z, fpChkLong* p) { *p = z.uCheck.pfLong; });
}

int ck_GetCheckFuncWithThresholdDouble(int iId, fpChkDouble* ppfCheck) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, ppfCheck, CK_THRESHOLD_DOUBLE, "ck_GetCheckFuncWithThresholdDouble",
                     "Threshold type is not DOUBLE",
                     [](const CheckControlRecord& z, fpChkDouble* p) { *p = z.uCheck.pfDouble; });
}

int ck_GetCheckFuncWithThresholdLongArray(int iId, fpChkLongArray* ppfCheck) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, ppfCheck, CK_THRESHOLD_LONG_ARRAY,
                     "ck_GetCheckFuncWithThresholdLongArray", "Threshold type is not LONG ARRAY",
                     [](const CheckControlRecord& z, fpChkLongArray* p) { *p = z.uCheck.pfLongArray; });
}

int ck_GetCheckFuncWithThresholdDoubleArray(int iId, fpChkDoubleArray* ppfCheck) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetTyped(iId, ppfCheck, CK_THRESHOLD_DOUBLE_ARRAY,
                     "ck_GetCheckFuncWithThresholdDoubleArray",
                     "Threshold type is not DOUBLE ARRAY",
                     [](const CheckControlRecord& z, fpChkDoubleArray* p) {
                       *p = z.uCheck.pfDoubleArray;
                     });
}

int ck_GetFuncToWriteLog(int iId, fpWriteLog* ppfWriteLog) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_GetFuncToWriteLog";
  CheckControlRecord* pzRecord = st_Record(iId, kName, __LINE__);
  if (pzRecord == nullptr) return 1;
  if (ppfWriteLog == nullptr) {
    ax_ReportError(kName, 2, "NULL pointer", kSrc, __LINE__);
    return 2;
  }
  *ppfWriteLog = pzRecord->pfWriteLog;
  return 0;
}

CheckControlRecord* ck_GetControlData() { return ck_ControlEnvironment_cpp::g_azRecord.data(); }

int ck_GetFormatFileName(char* acFileName) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_GetFormatFileName";
  try {
    if (!(acFileName != 0)) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
    const kfc::KxuA2K zName(g_acFormatFileName);
    std::strncpy(acFileName, zName, kCkFormatFileNameSize - 1);
    acFileName[kCkFormatFileNameSize - 1] = '\0';
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

int ck_SetFormatFileName(const char* acFileName) {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetFormatFileName";
  try {
    if (!(acFileName != 0)) throw kfc::KxuRuntimeError("acFileName != 0", kSrc, __LINE__);
    const kfc::KxuK2A zAcp(acFileName);
    const std::size_t nLength = std::strlen(zAcp);
    if (nLength >= static_cast<std::size_t>(kCkFormatFileNameSize))
      throw kfc::KxuRuntimeErrorWithMsg("Too long file name", kSrc, __LINE__);
    std::memcpy(g_acFormatFileName, static_cast<const char*>(zAcp), nLength + 1);
    return 0;
  }
  KXU_CATCH_STATUS(kName, kSrc)
}

namespace ck_ControlEnvironment_cpp {

int st_GetPair(const double* adFrom, double adTol[2], const char* acName, int iLine) {
  if (adTol == nullptr) {
    ax_ReportError(acName, 1, "Illegal ", kSrc, iLine);
    return 1;
  }
  adTol[0] = adFrom[0];
  adTol[1] = adFrom[1];
  return 0;
}

int st_SetPair(double* adTo, const double adTol[2], const char* acName, int iLine) {
  if (adTol == nullptr) {
    ax_ReportError(acName, 1, "Illegal ", kSrc, iLine);
    return 1;
  }
  adTo[0] = adTol[0];
  adTo[1] = adTol[1];
  return 0;
}

}  // namespace ck_ControlEnvironment_cpp

int ck_GetMeshTolToCheckShellSelfIntersect(double adTol[2]) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetPair(g_adMeshTolShellSelfIntersect, adTol, "ck_GetMeshTolToCheckShellSelfIntersect",
                    __LINE__);
}

int ck_SetMeshTolToCheckShellSelfIntersect(const double adTol[2]) {
  using namespace ck_ControlEnvironment_cpp;
  return st_SetPair(g_adMeshTolShellSelfIntersect, adTol, "ck_SetMeshTolToCheckShellSelfIntersect",
                    __LINE__);
}

int ck_GetMeshTolToCheckShellsInterfere(double adTol[2]) {
  using namespace ck_ControlEnvironment_cpp;
  return st_GetPair(g_adMeshTolShellsInterfere, adTol, "ck_GetMeshTolToCheckShellsInterfere",
                    __LINE__);
}

int ck_SetMeshTolToCheckShellsInterfere(const double adTol[2]) {
  using namespace ck_ControlEnvironment_cpp;
  return st_SetPair(g_adMeshTolShellsInterfere, adTol, "ck_SetMeshTolToCheckShellsInterfere",
                    __LINE__);
}

double ck_GetTolForSmallKnotGap() { return ck_ControlEnvironment_cpp::g_dTolForSmallKnotGap; }

int ck_SetTolForSmallKnotGap(double dTol) {
  ck_ControlEnvironment_cpp::g_dTolForSmallKnotGap = dTol;
  return 0;
}

std::FILE* ck_GetCheckProgressFile() { return ck_ControlEnvironment_cpp::g_pzCheckProgressFile; }

void ck_SetCheckProgressFile(std::FILE* pzFile) {
  ck_ControlEnvironment_cpp::g_pzCheckProgressFile = pzFile;
}

namespace ck_ControlEnvironment_cpp {

// Tolerances 0..15 of the current model, in index order; non-zero at the first failure.
int st_ReadModelTolerances(double* adTol) {
  const _AX_MODEL* const pzModel = ax_GetModel();
  for (int i = 0; i < kModelToleranceNum; ++i) {
    if (ax_GetModelTolerance(pzModel, i, &adTol[i]) != 0) return 1;
  }
  return 0;
}

}  // namespace ck_ControlEnvironment_cpp

int ck_SetDefaultThreshold() {
  using namespace ck_ControlEnvironment_cpp;
  constexpr const char* kName = "ck_SetDefaultThreshold";
  double adTol[kModelToleranceNum] = {};
  if (st_ReadModelTolerances(adTol) != 0) {
    ax_ReportError(kName, 11, "ax_GetModelTolerance", kSrc, __LINE__);
    return 11;
  }
  st_WriteDefaultValues(adTol);
  int32_t iTargetCadId = 0;
  if (ax_GetModelDstCadId(ax_GetModel(), &iTargetCadId) != 0) {
    ax_ReportCalleeError(kName, 0, "ax_GetModelDstCadId", kSrc, __LINE__);
    return 0;
  }
  if (iTargetCadId == kCadIdRaisingFaceAngle && adTol[3] < kMinFaceAngleFor191) {
    g_azRecord[kFacesAcuteConnection - AX_CHECK_CURVE_SHORT].uThreshold.dDouble = kMinFaceAngleFor191;
  }
  return 0;
}
