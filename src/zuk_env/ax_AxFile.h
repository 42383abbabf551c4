// The working state of the neutral-file reader, which start-up zeroes; it also
// carries the undo block bits 1 to 31 that the kernel environment owns.
#pragma once

#include <atomic>
#include <cstdint>

struct AxFile {
  std::atomic<uint32_t> iUndoBlock{0};  // bits 1 to 31 block undo while the kernel is up
};

extern AxFile zAxFile;

/// Back to the state of a freshly started kernel.
void ax_ResetAxFile();
