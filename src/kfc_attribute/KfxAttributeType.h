// Attribute type numbers that the attribute function interface itself tells apart.
#pragma once

#include <cstdint>

namespace kfc {

constexpr int32_t AX_NOTE = 6;
constexpr int32_t AX_USER_ATTR = 23;

}  // namespace kfc
