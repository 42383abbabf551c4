// Running one function over every loaded body of a model.
#pragma once

/// The function run on each body, with the caller's number.
using AxBodyFuncWithInt = int (*)(void* pBody, int iData);

/// Calls pfFunc(body, iData) on every loaded body of the model's body list
/// (list type 31) in list order, each body current while it runs; the current
/// body is kept. Result: 0; the first non-zero result of pfFunc, which ends the
/// walk; 1 for a null function; 99 when the list cannot be walked.
int ax_DoForAllLoadedBodyInModel(void* pModel, AxBodyFuncWithInt pfFunc, int iData);
