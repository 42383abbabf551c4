#include "zuk_env/ax_AxFile.h"

AxFile zAxFile;

void ax_ResetAxFile() { zAxFile.iUndoBlock.store(0, std::memory_order_relaxed); }
