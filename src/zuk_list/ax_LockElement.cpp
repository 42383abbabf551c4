// The kernel's lock on a data-model element.
#include "zuk_list/ax_LockElement.h"

#include "kfc_utility/KxuException.h"

namespace ax_LockElement_cpp {
constexpr const char* kSrc = "src/zuk_list/ax_LockElement";

kfc::KxmObjectHeader* HeaderOf(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement) {
  kfc::KxmObjectHeader* const pzHeader = pzElement.GetHeader();
  if (pzHeader == nullptr) throw kfc::KxuRuntimeErrorWithMsg("doesn't have ObjectHeader", kSrc, __LINE__);
  return pzHeader;
}
}  // namespace ax_LockElement_cpp

int ax_LockElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement) {
  using namespace ax_LockElement_cpp;
  try {
    // Lock() takes the reference and sets the bit in one atomic step, so two
    // threads cannot both take it.
    HeaderOf(pzElement)->Lock();
    return 0;
  }
  KXU_CATCH_STATUS("ax_LockElement", kSrc)
}

int ax_UnlockElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement) {
  using namespace ax_LockElement_cpp;
  try {
    HeaderOf(pzElement)->Unlock();
    return 0;
  }
  KXU_CATCH_STATUS("ax_UnlockElement", kSrc)
}

int ax_UnlockAllElement(const kfc::KxmSmartPtr<kfc::KxmObject>& pzElement) {
  using namespace ax_LockElement_cpp;
  try {
    HeaderOf(pzElement)->Unlock();
    return 0;
  }
  KXU_CATCH_STATUS("ax_UnlockAllElement", kSrc)
}
