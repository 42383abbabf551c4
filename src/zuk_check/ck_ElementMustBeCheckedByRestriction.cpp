#include "zuk_check/ck_ElementMustBeCheckedByRestriction.h"

#include <atomic>

#include "zuk_check/ch_StoreFlag.h"

namespace ck_ElementMustBeCheckedByRestriction_cpp {
constexpr const char* kSrc = "src/zuk_check/ck_ElementMustBeCheckedByRestriction";
constexpr const char* kIllegal = "Illegal ";

std::atomic<int> g_iCheckOnlyShowBody{0};
std::atomic<int> g_iCheckOnlyShowElement{0};
std::atomic<int> g_iRestrictionForCurve{0};
std::atomic<int> g_iRestrictionForSurface{0};
std::atomic<int> g_iCheckOnlyElemWithGeomOrigin{0};

}  // namespace ck_ElementMustBeCheckedByRestriction_cpp

int ch_SetFlagCheckOnlyShowBody(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyShowBody, 1, iValue, "ch_SetFlagCheckOnlyShowBody", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyShowBody() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyShowBody.load(std::memory_order_relaxed); }

int ch_SetFlagCheckOnlyShowElement(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyShowElement, 1, iValue, "ch_SetFlagCheckOnlyShowElement", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyShowElement() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyShowElement.load(std::memory_order_relaxed); }

int ch_SetFlagRestrictionForCurve(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iRestrictionForCurve, 2, iValue, "ch_SetFlagRestrictionForCurve", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagRestrictionForCurve() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iRestrictionForCurve.load(std::memory_order_relaxed); }

int ch_SetFlagRestrictionForSurface(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iRestrictionForSurface, 2, iValue, "ch_SetFlagRestrictionForSurface", kIllegal, kSrc, __LINE__);
}
int ch_GetFlagRestrictionForSurface() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iRestrictionForSurface.load(std::memory_order_relaxed); }

int ch_SetFlagCheckOnlyElemWithGeomOrigin(int iValue) {
  using namespace ck_ElementMustBeCheckedByRestriction_cpp;
  return ch_StoreFlag(&g_iCheckOnlyElemWithGeomOrigin, 1, iValue, "ch_SetFlagCheckOnlyElemWithGeomOrigin", "illegal value", kSrc, __LINE__);
}
int ch_GetFlagCheckOnlyElemWithGeomOrigin() { return ck_ElementMustBeCheckedByRestriction_cpp::g_iCheckOnlyElemWithGeomOrigin.load(std::memory_order_relaxed); }
