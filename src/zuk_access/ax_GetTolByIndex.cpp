// Tolerance of the current model by index.
#include "zuk_access/ax_GetTolByIndex.h"

#include "zuk_access/ax_GetModel.h"
#include "zuk_access/ax_GetModelData.h"

int ax_GetTolByIndex(int32_t iIndex, double* pdTol) { return ax_GetModelTolerance(ax_GetModel(), iIndex, pdTol); }
