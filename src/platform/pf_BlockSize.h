// The length of a heap block, for records whose counts are kept apart from
// their arrays and so cannot be trusted to bound an index.
#pragma once

#include <cstddef>

/// The bytes usable in a block from calloc/malloc (ax_calloc, KfxCallocMemory):
/// at least the size asked for, never beyond the block. 0 for null. The block
/// must be a live heap block.
std::size_t pfGetBlockSize(const void* pBlock);
