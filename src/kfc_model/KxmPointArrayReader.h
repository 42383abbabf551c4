// Point readers over the in-memory point arrays: they feed the points of a
// point-set element to the out-of-core point storage when it changes form.
#pragma once

#include <cstdint>

#include "kfc_model/KxmEpPointReader.h"

namespace kfc {

class KxmPointArray;
class KxmPointArrayWithAttr;

/// Short-lived: the array is not owned and must not change while it is read.
/// Read delivers the next min(requested, left) points, narrowed to float, with
/// their positions in the array as indices; a request of 0 only sets the end
/// flag once everything was delivered. Colours are four bytes per point, the
/// fourth always 255; without colours (0, 0, 0, 255), without normals (0, 0, 0).
class LC_PointCloudReaderFromArray : public KxmEpPointReader {
 public:
  explicit LC_PointCloudReaderFromArray(const KxmPointArray* pzArray) : m_pzArray(pzArray) {}

  bool HasNormal() const override { return false; }
  bool HasColor() const override { return false; }
  int64_t GetSize() const override;
  bool Read(uint32_t* pnCount, float* afPosition, float* afNormal, uint8_t* acColor, uint64_t* aiIndex,
            bool* pbEnd) override;

 private:
  const KxmPointArray* m_pzArray;
  uint64_t m_nDelivered = 0;
};

class LC_PointCloudReaderFromArrayAttr : public KxmEpPointReader {
 public:
  explicit LC_PointCloudReaderFromArrayAttr(const KxmPointArrayWithAttr* pzArray) : m_pzArray(pzArray) {}

  bool HasNormal() const override;
  bool HasColor() const override;
  int64_t GetSize() const override;
  bool Read(uint32_t* pnCount, float* afPosition, float* afNormal, uint8_t* acColor, uint64_t* aiIndex,
            bool* pbEnd) override;

 private:
  const KxmPointArrayWithAttr* m_pzArray;
  uint64_t m_nDelivered = 0;
};

}  // namespace kfc
