// The process-wide check control table: per category id whether it runs, its
// thresholds, its check and log writer; beside it the format file name and overrides.
#pragma once

#include <cstdio>

#include "zuk_check/ck_CheckCategory.h"
#include "zuk_list/ax_ElementHandle.h"

/// Threshold type of a control record; it fixes the form of the check function.
enum CkThresholdType : int {
  CK_THRESHOLD_NONE = 0,
  CK_THRESHOLD_LONG = 1,
  CK_THRESHOLD_DOUBLE = 2,
  CK_THRESHOLD_LONG_ARRAY = 3,
  CK_THRESHOLD_DOUBLE_ARRAY = 4,
};

/// Most elements a threshold array holds.
constexpr int kCkMaxThresholdNum = 4;

// Body-level checks, one form per threshold type: 0 ok, 99 interrupted, else failed.
using fpChkNone = int (*)(_AX_BODY* pzBody);
using fpChkLong = int (*)(_AX_BODY* pzBody, int iThreshold);
using fpChkDouble = int (*)(_AX_BODY* pzBody, double dThreshold);
using fpChkLongArray = int (*)(_AX_BODY* pzBody, const int* aiThreshold);
using fpChkDoubleArray = int (*)(_AX_BODY* pzBody, const double* adThreshold);
/// Writes the check log lines of one check-error attribute to the open log file.
using fpWriteLog = int (*)(_AX_ATTRIBUTE* pzAttribute, std::FILE* pzLogFile);

/// One record per category id, at index id - 100.
struct CheckControlRecord {
  int iCheckSwitch;    // 0 off, else on
  int iSkipSwitch;     // 0 run, else skip
  int iThresholdType;  // CkThresholdType
  int nThreshold;      // array elements; array types only
  union {
    int iLong;
    double dDouble;
    int aiLong[kCkMaxThresholdNum];
    double adDouble[kCkMaxThresholdNum];
  } uThreshold;
  union {
    fpChkNone pfNone;
    fpChkLong pfLong;
    fpChkDouble pfDouble;
    fpChkLongArray pfLongArray;
    fpChkDoubleArray pfDoubleArray;
  } uCheck;               // the member of the record's type; null when nothing runs
  fpWriteLog pfWriteLog;  // null when the category writes no log
};
static_assert(sizeof(CheckControlRecord::uThreshold) == 32, "thresholds take 32 bytes");

// Every function below that takes a category id answers 1 "ID is out of range" for
// an id outside 100..220 before it looks at anything else.

/// Fills the table once (force 0) or again (force not 0): types, counts and
/// functions; every switch off; default thresholds from the current model; format
/// file "ZukCheck.msg"; option and restriction flags, mesh tolerances and the
/// knot-gap override reset. Always 0.
int ck_InitControlData2(int bForce);
/// ck_InitControlData2(0).
int ck_InitControlData();

/// Severity of a category, 1 to 3 (3 the gravest). Status: 0; 1 range; 2 null output.
int ck_GetCategorySeverity(int iId, int* piSeverity);

// Switches. Getters: 2 "NULL pointer". Setters store any value.
int ck_GetCheckSwitch(int iId, int* piSwitch);
int ck_SetCheckSwitch(int iId, int iSwitch);
int ck_GetCheckSkipSwitch(int iId, int* piSwitch);
int ck_SetCheckSkipSwitch(int iId, int iSwitch);

/// The record's CkThresholdType. Status: 0; 1 range; 2 null output.
int ck_GetThresholdType(int iId, int* piType);
/// 0 for NONE, 1 for LONG and DOUBLE, the count for the arrays.
/// Status: 0; 1 range; 2 null output; 3 a type outside 0..4.
int ck_GetThresholdNum(int iId, int* piNum);

// Threshold values, only of the record's own type. Getters: 2 null output, 3 type
// mismatch. Array getters copy and array setters store count elements.
int ck_GetThresholdLong(int iId, int* piValue);
int ck_GetThresholdDouble(int iId, double* pdValue);
int ck_GetThresholdLongArray(int iId, int* aiValue);
int ck_GetThresholdDoubleArray(int iId, double* adValue);
/// Status: 0; 1 range; 2 the record is not LONG.
int ck_SetThresholdLong(int iId, int iValue);
/// Status: 0; 1 range; 2 the record is not DOUBLE.
int ck_SetThresholdDouble(int iId, double dValue);
/// Status: 0; 1 range; 2 null array; 3 the record is not LONG ARRAY.
int ck_SetThresholdLongArray(int iId, const int* aiValue);
/// Status: 0; 1 range; 2 null array; 3 the record is not DOUBLE ARRAY.
int ck_SetThresholdDoubleArray(int iId, const double* adValue);

// Check functions, null included. Status: 0; 1 range; 2 null output; 3 type mismatch.
int ck_GetCheckFuncWithThresholdNone(int iId, fpChkNone* ppfCheck);
int ck_GetCheckFuncWithThresholdLong(int iId, fpChkLong* ppfCheck);
int ck_GetCheckFuncWithThresholdDouble(int iId, fpChkDouble* ppfCheck);
int ck_GetCheckFuncWithThresholdLongArray(int iId, fpChkLongArray* ppfCheck);
int ck_GetCheckFuncWithThresholdDoubleArray(int iId, fpChkDoubleArray* ppfCheck);
/// The log writer, null included. Status: 0; 1 range; 2 null output.
int ck_GetFuncToWriteLog(int iId, fpWriteLog* ppfWriteLog);

/// The record of id 100; the record of id i is at index i - 100.
CheckControlRecord* ck_GetControlData();

/// Rewrites every threshold value from the current model's tolerances 0..15 and
/// target system. Status: 0; 11 a tolerance could not be read (nothing written).
/// A target system that cannot be read only skips the rule of category 129.
int ck_SetDefaultThreshold();

/// Size of the format file name buffer: 259 bytes and the terminator.
constexpr int kCkFormatFileNameSize = 260;
/// Copies the format file name (default encoding) into acFileName, 260 bytes,
/// always terminated. Status: 0; 99 null buffer.
int ck_GetFormatFileName(char* acFileName);
/// Replaces the format file name (default encoding); the old one stays on failure.
/// Status: 0; 99 null name, 260 bytes or more in the ANSI code page, or a failed conversion.
int ck_SetFormatFileName(const char* acFileName);

// Meshing tolerances of the shell self-intersection and shell interference checks,
// used only when both members are positive. Status: 0; 1 "Illegal " for a null pair.
int ck_GetMeshTolToCheckShellSelfIntersect(double adTol[2]);
int ck_SetMeshTolToCheckShellSelfIntersect(const double adTol[2]);
int ck_GetMeshTolToCheckShellsInterfere(double adTol[2]);
int ck_SetMeshTolToCheckShellsInterfere(const double adTol[2]);

/// Knot-gap tolerance override of categories 164 and 169; used when 0 or more.
double ck_GetTolForSmallKnotGap();
int ck_SetTolForSmallKnotGap(double dTol);

/// File the dispatcher writes a progress line to after each category; may be null.
std::FILE* ck_GetCheckProgressFile();
void ck_SetCheckProgressFile(std::FILE* pzFile);
