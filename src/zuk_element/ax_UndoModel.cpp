#include "zuk_element/ax_UndoModel.h"

#include <atomic>
#include <cstdint>

#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_inienv.h"
#include "zuk_env/ax_AxFile.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace ax_UndoModel_cpp {
constexpr const char* kSrc = "src/zuk_element/ax_UndoModel";

// Bit 0: the XML result log blocks undo while it is open, across kernel restarts.
std::atomic<uint32_t> g_uProcessUndoBlock{0};

void st_SetBit(std::atomic<uint32_t>& zWord, int iBit, bool bSet) {
  const uint32_t uMask = uint32_t{1} << iBit;
  if (bSet)
    zWord.fetch_or(uMask, std::memory_order_relaxed);
  else
    zWord.fetch_and(~uMask, std::memory_order_relaxed);
}
}  // namespace ax_UndoModel_cpp

int ax_SetUndoBlocked(int iBlockIndex, int bBlocked) {
  using namespace ax_UndoModel_cpp;
  constexpr const char* kName = "ax_SetUndoBlocked";
  try {
    if (!(0 <= iBlockIndex)) throw kfc::KxuRuntimeError("0 <= iBlockIndex", kSrc, __LINE__);
    if (!(iBlockIndex < 8 * static_cast<int>(sizeof(uint32_t))))
      throw kfc::KxuRuntimeError("iBlockIndex < 8 * sizeof (zAxFile.iUndoBlock)", kSrc, __LINE__);
    st_SetBit(iBlockIndex == 0 ? g_uProcessUndoBlock : zAxFile.iUndoBlock, iBlockIndex, bBlocked != 0);
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}

int ax_IsUndoBlocked(int* pbBlocked) {
  using namespace ax_UndoModel_cpp;
  constexpr const char* kName = "ax_IsUndoBlocked";
  try {
    if (pbBlocked == nullptr) throw kfc::KxuRuntimeError("pbBlocked != NULL", kSrc, __LINE__);
    const bool bProcess = (g_uProcessUndoBlock.load(std::memory_order_relaxed) & 1u) != 0;
    const bool bEnvironment =
        ax_IsKernelInitialized() > 0 && (zAxFile.iUndoBlock.load(std::memory_order_relaxed) & ~1u) != 0;
    *pbBlocked = bProcess || bEnvironment ? 1 : 0;
    return 0;
  }
  KXU_CATCH_RETURN(kName, kSrc, 99)
}
