#include "geometry_core/nh_VectorOperation.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include "geometry_core/nh_EnvDecimal.h"

namespace nh_VectorOperation_cpp {

constexpr unsigned kSse2Bit = 1u << 26;

/// EDX bit 26 of leaf 1; 0 on processors without cpuid.
int32_t st_HasSse2() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return 0;
  return (edx & kSse2Bit) != 0 ? 1 : 0;
#else
  return 0;
#endif
}

}  // namespace nh_VectorOperation_cpp

void st_GetVectorOperationFlags(int32_t* first, int32_t* second) {
  if (first == nullptr || second == nullptr) return;
  *first = 0;
  *second = 0;
  if (nhGetEnvDecimal("XQ_NOT_USE_VECTOR_OPERATION") == 1) return;
  *second = nh_VectorOperation_cpp::st_HasSse2();
}
