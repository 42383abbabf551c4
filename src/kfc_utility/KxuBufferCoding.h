// Constants of the keyed buffer coding of temporary model files and package
// headers. The coder and every reader of coded bytes share them: change one
// and files written before can no longer be read.
#pragma once

#include <cstdint>

namespace KxuBufferCoding_h {
// Keystream word of x = key word XOR aligned position:
//   ((x * kMul1 + kAdd1) >> kShift) ^ ((x * kMul2 + kAdd2) & ~((1 << kShift) - 1)) ^ (x & kMask).
// This is obfuscation, not encryption: anyone with the key text can read the bytes.
inline constexpr uint32_t kMul1 = 0x2C1B3C6DU;
inline constexpr uint32_t kAdd1 = 0x297A2D39U;
inline constexpr uint32_t kMul2 = 0x6C078965U;
inline constexpr uint32_t kAdd2 = 0x5BD1E995U;
inline constexpr uint32_t kShift = 12;
inline constexpr uint32_t kMask = 0x1F123BB5U;
}  // namespace KxuBufferCoding_h
