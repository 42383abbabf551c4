// Failure reports of the geometric test and construction module: entries on
// the calling thread's error stack, recorded only while debugging is on.
#pragma once

#include <cstdint>

/// Pushes (pszFunc, lCode, "msg,[file],[line]") when the kernel's debug level
/// is above 0; does nothing otherwise. Message and path are cut, never refused.
void grLog(const char* pszFunc, int32_t lCode, const char* pszMsg, const char* pszFile,
           int32_t lLine);

/// grLog, then (while debugging) the whole stack printed; the stack is emptied
/// in every case, so that a fall-back leaves no stale entries behind.
void grLogAndFlush(const char* pszFunc, int32_t lCode, const char* pszMsg, const char* pszFile,
                   int32_t lLine);
