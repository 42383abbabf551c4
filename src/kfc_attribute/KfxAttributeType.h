// Attribute type numbers that the attribute function interface itself tells apart.
#pragma once

#include <cstdint>

namespace kfc {

constexpr int32_t AX_NOTE = 6;
constexpr int32_t AX_USER_ATTR = 23;
constexpr int32_t AX_CAMERA = 26;
constexpr int32_t AX_CAMERA_FOLDER = 30005;
constexpr int32_t AX_CAPTURE = 30026;

}  // namespace kfc
