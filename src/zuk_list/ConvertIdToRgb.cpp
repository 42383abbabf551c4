// Decoding of YRF2 colour ids.
#include "zuk_list/ConvertIdToRgb.h"

namespace ConvertIdToRgb_cpp {
constexpr uint32_t kMaxEncodedId = 1030400;  // 100 + 100*10201 + 100*101 + 100
constexpr int32_t kFirstEncodedId = 100;
constexpr int32_t kNumFixedColor = 13;
constexpr int32_t kComponentBase = 101;  // each percentage is one base-101 digit
constexpr int32_t kFixedColors[kNumFixedColor][3] = {
    {0, 0, 0},     {100, 100, 100}, {100, 0, 0},   {0, 100, 0},   {0, 0, 100},
    {100, 100, 0}, {0, 100, 100},   {100, 0, 100}, {100, 65, 0},  {0, 39, 0},
    {53, 81, 92},  {100, 75, 80},   {93, 51, 93},
};
}  // namespace ConvertIdToRgb_cpp

int ConvertIdToRgb(int32_t iColorId, int32_t aiRgb[3]) {
  using namespace ConvertIdToRgb_cpp;
  if (aiRgb == nullptr) return 1;
  aiRgb[0] = aiRgb[1] = aiRgb[2] = -1;
  // Taken unsigned, every negative id lies above the encoded range too.
  if (static_cast<uint32_t>(iColorId) > kMaxEncodedId) return 1;
  if (iColorId < kNumFixedColor) {
    for (int i = 0; i < 3; ++i) aiRgb[i] = kFixedColors[iColorId][i];
    return 0;
  }
  if (iColorId < kFirstEncodedId) return 1;
  const int32_t iValue = iColorId - kFirstEncodedId;
  aiRgb[0] = iValue / (kComponentBase * kComponentBase);
  aiRgb[1] = (iValue % (kComponentBase * kComponentBase)) / kComponentBase;
  aiRgb[2] = iValue % kComponentBase;
  return 0;
}
