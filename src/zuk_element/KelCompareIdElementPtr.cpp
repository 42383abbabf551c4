// Orderings of element handles by element id.
#include "zuk_element/KelCompareIdElementPtr.h"

#include "kfc_utility/KxuException.h"
#include "zuk_element/ax_GetElementBody.h"
#include "zuk_list/ax_getidx.h"

namespace KelCompareIdElementPtr_cpp {
constexpr const char* kSrc = "src/zuk_element/KelCompareIdElementPtr";
}  // namespace KelCompareIdElementPtr_cpp

namespace zuk {

int32_t KelCompareIdElementPtr::GetKey(const void* pzElem) {
  using namespace KelCompareIdElementPtr_cpp;
  if (pzElem == nullptr) return -1;
  int iId = 0;
  if (!(ax_getidx(pzElem, &iId) == 0)) throw kfc::KxuRuntimeError("ax_getidx( pzElem, &iId ) == 0", kSrc, __LINE__);
  return iId;
}

std::pair<int32_t, int32_t> KelCompareBodyIdElementPtr::GetKey(void* pzElem) {
  using namespace KelCompareIdElementPtr_cpp;
  if (pzElem == nullptr) return {-1, -1};
  _AX_BODY* pzBody = nullptr;
  // Negative answers (no body, a model attribute) leave the body null.
  if (!(ax_GetElementBody(pzElem, &pzBody) <= 0))
    throw kfc::KxuRuntimeError("ax_GetElementBody( pzElem, &pzBody ) == 0", kSrc, __LINE__);
  return {KelCompareIdElementPtr::GetKey(pzBody), KelCompareIdElementPtr::GetKey(pzElem)};
}

}  // namespace zuk
