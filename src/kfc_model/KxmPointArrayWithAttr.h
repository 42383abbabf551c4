// The in-memory storage of a point-set element with optional per-point colour,
// intensity and normal, and its archive record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "kfc_model/KxmMultiPointImpl.h"

namespace kfc {

class KxmArchive;

/// The three flags are fixed at construction (a clone takes them from its
/// source; only loading and SwapPointVec_OnlyForSerialize change them). Every
/// kept attribute has one entry per point (three colour bytes, red, green,
/// blue); an attribute not kept has none.
///
/// Index access past the end throws std::out_of_range "invalid vector<T>
/// subscript", which the operation's boundary turns into a KxuRuntimeError.
class KxmPointArrayWithAttr : public KxmMultiPointImpl {
 public:
  KxmPointArrayWithAttr(bool bHasColor, bool bHasIntensity, bool bHasNormal);
  ~KxmPointArrayWithAttr() override = default;

  uint64_t GetAllPoint(uint64_t nAllocatedPoint, _fw_vec* azPoint) const override;
  /// Appends the point and, for each kept attribute, its default: colour
  /// (0, 0, 0), intensity 1.0, normal (0, 0, 0).
  void AddPoint(const _fw_vec& zPoint) override;
  /// Room for nPoint points and their kept attributes.
  void ReservePoint(uint64_t nPoint) override;
  /// Points by KfxTransformCoord, kept normals by KfxTransformDirection (unit
  /// length); returns this array. A failure leaves points and normals as they were.
  KxmMultiPointImpl* Transform(double dTol, const double adMatrix[16]) override;
  std::unique_ptr<KxmMultiPointImpl> CreateClone() const override;
  uint32_t GetRequiredIndexSizeForZukInternalUse() const override;

  /// Appends the point and, for each kept attribute only, the given value.
  /// Throws "acColor != NULL".
  void AddPointWithAttr(const _fw_vec& zPoint, const uint8_t acColor[3], float fIntensity, const _fw_vec& zNormal);
  /// Gives the storage of all four vectors back; the flags stay.
  void ClearAll();

  uint64_t GetSize() const;
  _fw_vec GetPoint(uint64_t iPoint) const;
  /// Throws "acColor != NULL"; a point past the end or an array without
  /// colours fails as an index past the end.
  void GetColor(uint64_t iPoint, uint8_t acColor[3]) const;
  float GetIntensity(uint64_t iPoint) const;
  _fw_vec GetNormal(uint64_t iPoint) const;
  bool HasColor() const { return m_bHasColor; }
  bool HasIntensity() const { return m_bHasIntensity; }
  bool HasNormal() const { return m_bHasNormal; }

  /// Exchanges the point vector with vecPoint, clears the three flags and gives
  /// the attribute storage back. Loading only: moves points read as a plain
  /// vector in without copying.
  void SwapPointVec_OnlyForSerialize(std::vector<_fw_vec>& vecPoint);

  /// The record: the point vector (compact count, x, y, z doubles), one byte
  /// per flag (colour, intensity, normal), then compact count and colour
  /// bytes, compact count and intensities (32-bit patterns), compact count and
  /// normals. Loading replaces everything only once the whole record has been
  /// read and found consistent: each attribute count must be what the flags
  /// and the point count say ("the attribute counts match the point count").
  void Serialize(KxmArchive& ar);

 private:
  /// Sizes back to the given point count, after a failed append.
  void TruncateTo(std::size_t nPoint);
  /// The point and, for each kept attribute, its value; all or nothing.
  void Append(const _fw_vec& zPoint, const uint8_t acColor[3], float fIntensity, const _fw_vec& zNormal);
  /// Gives the storage of the three attribute vectors back.
  void ReleaseAttributes();

  std::vector<_fw_vec> m_vecPoint;
  bool m_bHasColor;
  bool m_bHasIntensity;
  bool m_bHasNormal;
  std::vector<uint8_t> m_vecColor;
  std::vector<float> m_vecIntensity;
  std::vector<_fw_vec> m_vecNormal;
};

}  // namespace kfc
