// The plain in-memory storage of a point-set element: one vector of points,
// with the archive record that the element writes inside its own contents.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kfc_model/KxmMultiPointImpl.h"

namespace kfc {

class KxmArchive;

class KxmPointArray : public KxmMultiPointImpl {
 public:
  KxmPointArray() = default;
  ~KxmPointArray() override = default;

  uint64_t GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const override;
  void AddPoint(const _fw_vec& zPoint) override;
  void ReservePoint(uint64_t nPoint) override;
  /// Every point in place by KfxTransformCoord; returns this array. A failure
  /// leaves the points as they were.
  KxmMultiPointImpl* Transform(double dTol, const double adMatrix[16]) override;
  std::unique_ptr<KxmMultiPointImpl> CreateClone() const override;
  uint32_t GetRequiredIndexSizeForZukInternalUse() const override;

  /// Gives the point storage back (a cleared array holds no capacity).
  void ClearAll();
  const std::vector<_fw_vec>& GetPointVector() const { return m_vecPoint; }

  /// The record: compact count n, then n points (x, y, z doubles). Loading
  /// replaces the points only once the whole record has been read.
  void Serialize(KxmArchive& ar);

  // Shared with the attributed array and the point-set element.

  /// The point-vector form of the record. Loading grows the vector as points
  /// arrive, so a damaged count ends at the end of the data, not in an
  /// allocation; more than 2^32 - 1 points cannot be stored.
  static void WritePointVector(KxmArchive& ar, const std::vector<_fw_vec>& vecPoint);
  static std::vector<_fw_vec> ReadPointVector(KxmArchive& ar);
  /// The copy step of GetAllPoint. Throws "nAllocatedPoint == 0 || azPoint != NULL".
  static uint64_t CopyPoints(const std::vector<_fw_vec>& vecPoint, uint64_t nAllocatedPoint, _fw_vec* azPoint,
                             const char* acSrc, int32_t iLine);
  /// Transforms copies of the points; the caller installs them.
  static std::vector<_fw_vec> TransformPoints(const std::vector<_fw_vec>& vecPoint, double dTol,
                                              const double adMatrix[16]);

 private:
  std::vector<_fw_vec> m_vecPoint;
};

}  // namespace kfc
