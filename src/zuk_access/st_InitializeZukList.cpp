#include "zuk_access/st_InitializeZukList.h"

#include <vector>

#include "zuk_access/ax_SearchElementByIdInBody.h"
#include "zuk_list/KliListInterface.h"
#include "zuk_list/ax_FindElementById.h"
#include "zuk_list/ax_GetListInterface.h"
#include "zuk_utility/ax_ErrorUtil.h"

namespace st_InitializeZukList_cpp {
constexpr const char* kSrc = "src/zuk_access/st_InitializeZukList";

/// Number of list types with an element-check function (0..38).
constexpr int kNumCheckIndex = 39;

// Function-local so that registrars in other files may run first.
std::vector<const zuk::KliListInterface*>& Singletons() {
  static std::vector<const zuk::KliListInterface*> s_vecList;
  return s_vecList;
}

using zuk::KliListInterface;

// Entries 8..16 search the body: its index tables for the B-rep kinds, its
// primitive and history lists for 15 and 16.
constexpr AxFncCheckIndex kCheckIndex[kNumCheckIndex] = {
    st_CheckIndexNone,       st_CheckIndexInList<1>,  st_CheckIndexInList<2>,  st_CheckIndexInList<3>,
    st_CheckIndexInList<4>,  st_CheckIndexInList<5>,  st_CheckIndexInList<6>,  st_CheckIndexInList<7>,
    st_CheckIndexInBody<0>,  st_CheckIndexInBody<2>,  st_CheckIndexInBody<4>,  st_CheckIndexInBody<5>,
    st_CheckIndexInBody<6>,  st_CheckIndexInBody<8>,  st_CheckIndexInBody<9>,  st_CheckIndexInBody<12>,
    st_CheckIndexInBody<13>, st_CheckIndexInList<17>, st_CheckIndexInList<18>, st_CheckIndexInList<19>,
    st_CheckIndexInList<20>, st_CheckIndexInList<21>, st_CheckIndexInList<22>, st_CheckIndexInList<23>,
    st_CheckIndexInList<24>, st_CheckIndexInList<25>, st_CheckIndexInList<26>, st_CheckIndexInList<27>,
    st_CheckIndexInList<28>, st_CheckIndexInList<29>, st_CheckIndexInList<30>, st_CheckIndexInList<31>,
    st_CheckIndexInList<32>, st_CheckIndexInList<33>, st_CheckIndexInList<34>, st_CheckIndexInList<35>,
    st_CheckIndexInList<36>, st_CheckIndexInList<37>, st_CheckIndexInList<38>,
};

}  // namespace st_InitializeZukList_cpp

namespace zuk {

KliListSingletonRegistrar::KliListSingletonRegistrar(const KliListInterface* pzList) {
  if (pzList != nullptr) st_InitializeZukList_cpp::Singletons().push_back(pzList);
}

}  // namespace zuk

void st_InitializeZukList() {
  using namespace st_InitializeZukList_cpp;
  ax_InitializeListInterface();
  // No registration reads another, so the order of the singletons does not matter.
  for (const zuk::KliListInterface* const pzList : Singletons())
    ax_SetListInterface(pzList->GetListType(), pzList, nullptr);
  if (const int iStatus = ax_SetAllFncCheckIndex(kNumCheckIndex, kCheckIndex); iStatus != 0)
    ax_ReportCalleeError("st_InitializeZukList", iStatus, "ax_SetAllFncCheckIndex", kSrc, __LINE__);
}
