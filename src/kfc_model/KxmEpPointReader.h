// The pull interface through which the out-of-core point storage is built:
// the builder asks what a source delivers, then reads its points in batches.
#pragma once

#include <cstdint>

namespace kfc {

/// Calling order of the builder: HasNormal and HasColor once, GetSize once,
/// Read until the end flag comes back true, GetBoundingBox once, then HasIndex
/// once per point while the points are filed.
class KxmEpPointReader {
 public:
  KxmEpPointReader() = default;
  KxmEpPointReader(const KxmEpPointReader&) = delete;
  KxmEpPointReader& operator=(const KxmEpPointReader&) = delete;
  virtual ~KxmEpPointReader() = default;

  /// Read delivers normals.
  virtual bool HasNormal() const = 0;
  /// Read delivers colours.
  virtual bool HasColor() const = 0;
  /// The index Read delivered for the point at this position of the batch is
  /// kept as the point's source index.
  virtual bool HasIndex(uint32_t /*iPositionInBatch*/) const { return false; }
  /// The point count; negative when the reader cannot tell.
  virtual int64_t GetSize() const = 0;
  /// Minimum x, y, z, maximum x, y, z (in and out); true when the reader has
  /// written the box of all its points.
  virtual bool GetBoundingBox(float /*afBox*/[6]) const { return false; }
  /// The next batch. *pnCount: requested in, delivered out. Positions and
  /// normals are three floats per point, colours four bytes, indices one per
  /// point; the first three may be null, the indices and the end flag not.
  /// False when the source cannot deliver (or a required pointer is null).
  virtual bool Read(uint32_t* pnCount, float* afPosition, float* afNormal, uint8_t* acColor, uint64_t* aiIndex,
                    bool* pbEnd) = 0;
};

}  // namespace kfc
