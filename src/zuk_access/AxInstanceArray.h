// An array of instance handles handed over by an accessor, freed with its
// holder, and the step from an instance to the assembly it places.
#pragma once

#include "zuk_list/ax_ElementHandle.h"

namespace zuk {

/// Filled through &nCount and &apInstance by the accessors that hand out
/// ax_calloc'd instance arrays.
struct AxInstanceArray {
  int nCount = 0;
  _AX_INSTANCE** apInstance = nullptr;

  AxInstanceArray() = default;
  AxInstanceArray(const AxInstanceArray&) = delete;
  AxInstanceArray& operator=(const AxInstanceArray&) = delete;
  ~AxInstanceArray();

  /// The assembly that instance i places: *ppzAssembly is null when it places
  /// a body or nothing. Non-zero: the failing status of ax_GetInstanceContent.
  int GetPlacedAssembly(int i, _AX_ASSEMBLY** ppzAssembly) const;
};

}  // namespace zuk
