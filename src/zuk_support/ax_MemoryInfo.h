// The process's memory use as counters and as the one-line text that status
// lines and logs carry.
#pragma once

#include <cstdint>
#include <string>

/// Stores the byte counts asked for (each address may be null): working set,
/// page-file use, peak working set, peak page-file use.
/// Status: 0 ok; 2 the query failed ("s_pGetProcessMemoryInfo", reported only
/// with bReport), the outputs untouched.
int st_GetMemoryInfo(uint64_t* pnWorkingSet, uint64_t* pnPagefile, uint64_t* pnPeakWorkingSet,
                     uint64_t* pnPeakPagefile, bool bReport);

/// st_GetMemoryInfo with reports.
int st_GetMemoryInfoReported(uint64_t* pnWorkingSet, uint64_t* pnPagefile, uint64_t* pnPeakWorkingSet,
                             uint64_t* pnPeakPagefile);

/// Working set and page-file use cut to 32 bits; unchanged when the query fails.
void st_GetMemoryInfoInt(int32_t* plWorkingSet, int32_t* plPagefile);

/// *pstrText := "wss: %.3lf MB pagefile: %.3lf MB peak_pagefile: %.3lf MB" in
/// units of 2^20 bytes; zeros when the query fails. Never throws.
void ax_GetMemoryInfoString2(std::string* pstrText);
