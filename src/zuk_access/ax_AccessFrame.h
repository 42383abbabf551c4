// Shared pieces of the access functions' call frames: the bounded text output
// into a caller's buffer and the growth of caller-owned arrays.
#pragma once

#include <cstdint>
#include <string>

namespace zuk {

/// Copies strText and its terminator into the nCapacity bytes at acBuffer when
/// it fits (length below nCapacity). Otherwise copies nothing and throws
/// KxuRuntimeErrorWithMsg "%dBytes_owerwrite" with the bytes that do not fit.
void CopyTextToBoundedBuffer(const std::string& strText, int32_t nCapacity, char* acBuffer,
                             const char* acSourcePath, int32_t iLine);

}  // namespace zuk
