// Creation of the data-model side at start-up: a model session over a runtime-
// class table that knows the kernel's classes, with the kernel's plug-ins.
#pragma once

#include "kfc_model/KxmModelSession.h"
#include "kfc_model/KxmRuntimeClassTable.h"
#include "kfc_utility/KxuRefCountPtr.h"

/// Makes a model session over pzTable (a new table with the library's classes
/// and the assembly classes when null), adds the kernel-side classes to the
/// table and registers the kernel's object plug-in on every element class (the
/// attribute plug-in on the attribute class). The table reference is released
/// before return.
/// Status: 0 with the session in *ppzSession (what it held is released); 1
/// "NULL pointer" for a null ppzSession; 99 exception (logged, *ppzSession
/// unchanged).
int ax_CreateYrf3Model(kfc::KxuRefCountPtr<kfc::KxmRuntimeClassTable> pzTable,
                       kfc::KxuRefCountPtr<kfc::KxmModelSession>* ppzSession);
