// The storage interface behind a point-set element: in-memory point arrays
// (with or without per-point attributes) or an out-of-core point cloud.
#pragma once

#include <cstdint>
#include <memory>

#include "kfc_model/KxmPolygonSet.h"

namespace kfc {

/// Abstract, without data. Points are _fw_vec (x, y, z).
class KxmMultiPointImpl {
 public:
  KxmMultiPointImpl() = default;
  KxmMultiPointImpl(const KxmMultiPointImpl&) = delete;
  KxmMultiPointImpl& operator=(const KxmMultiPointImpl&) = delete;
  virtual ~KxmMultiPointImpl() = default;

  /// Copies the first min(nAllocatedPoint, count) points; returns the count.
  /// A capacity of 0 with a null buffer asks for the count alone; a capacity
  /// above 0 with a null buffer fails.
  virtual uint64_t GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const = 0;
  virtual void AddPoint(const _fw_vec& zPoint) = 0;
  /// Room for nPoint points; never shrinks, never changes the contents.
  virtual void ReservePoint(uint64_t nPoint) = 0;
  /// Maps the points (and normals) by the 4 x 4 matrix. Returns the storage
  /// that now holds the result: this one, or a new one the caller takes over.
  virtual KxmMultiPointImpl* Transform(double dTol, const double adMatrix[16]) = 0;
  /// A new, independent storage of the same class and contents.
  virtual std::unique_ptr<KxmMultiPointImpl> CreateClone() const = 0;
  /// Bits of the point count (0 for none).
  virtual uint32_t GetRequiredIndexSizeForZukInternalUse() const = 0;
};

}  // namespace kfc
