// Text helpers of the attribute functions: blocks handed to callers, bounded
// copies into caller buffers and line splitting, all in the default encoding.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kfc {

/// A new zero-terminated copy from KfxCallocMemory, owned by the caller.
char* KfxNewTextBlock(const std::string& strText);

/// Copies acText into acBuffer of nBufferSize bytes (nothing for size 0):
/// as many whole characters as fit before the terminator, the rest of the
/// buffer zero-filled, so a caller's buffer is never overrun and a
/// multi-byte character never split.
void KfxCopyTextBounded(const char* acText, char* acBuffer, std::size_t nBufferSize);

/// The pieces of acText between line feeds, in order; an empty text, and a
/// final line feed, give an empty piece. The search steps over whole
/// characters of the default encoding.
std::vector<std::string> KfxSplitAtLineFeed(const char* acText);

}  // namespace kfc
