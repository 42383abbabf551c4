// Growth of a caller-owned array from ax_calloc: a larger zero-filled block
// that keeps the old contents.
#pragma once

#include <cstddef>

/// Status: 0 and *ppBlock the new block (the old one freed); 1 null ppBlock;
/// 2 nNewCount not above nOldCount (block untouched); 3 no memory or a size
/// that overflows (block untouched). The caller passes a valid block whenever
/// nOldCount is above 0.
int ax_realloc(std::size_t nOldCount, std::size_t nSize, std::size_t nNewCount, void** ppBlock);
