// Folder-local table of the check categories as the parameter file sees them: code,
// description, severity and default thresholds per id (not the checks' own thresholds).
#pragma once

#include "zuk_check/ck_CheckCategory.h"

namespace zuk {

/// One default threshold: kind, quantity code and the value in the form its kind uses.
struct CkDefaultThreshold {
  int iKind = 0;
  int iQuantity = 0;
  int32_t aiValue[2] = {0, 0};  // integer constant, or tolerance indices
  double dValue = 0.0;          // real constant, or the raised floor of kind 5
};

struct CkCategoryRow {
  int iId;
  const char* acCode;         // at most 9 characters; empty when the category has none
  const char* acDescription;  // at most 38 characters; empty when it has none
  int iSeverity;              // 1 to 3, 3 the gravest
  int nThreshold;             // 0 to 2
  CkDefaultThreshold azThreshold[2];
};

/// The row of iId, which the caller has range-checked; never null for a valid id.
const CkCategoryRow& ck_GetCategoryRow(int iId);

}  // namespace zuk
