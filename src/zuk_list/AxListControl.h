// The control an owner record keeps for one of its record lists: where the
// ring of members starts and how many there are.
#pragma once

#include <cstdint>

/// The first member (null while empty) and the member count. Members are
/// chained through the link control in their own records.
struct AxListControl {
  void* pFirst;
  int32_t nElement;
};
