// The interface through which a log entity container handles its error records:
// transform them with the model and copy them into another container.
#pragma once

#include <memory>

namespace kfc {
class KxmElementMap;
}

namespace zuk {

/// A record is owned by exactly one container list and deleted through this base.
class KelErrorInfoBase {
 public:
  KelErrorInfoBase() = default;
  KelErrorInfoBase(const KelErrorInfoBase&) = delete;
  KelErrorInfoBase& operator=(const KelErrorInfoBase&) = delete;
  virtual ~KelErrorInfoBase() = default;

  /// Maps the stored coordinates and related elements by the 4 x 4 matrix;
  /// dTol bounds the homogeneous weight.
  virtual void TransformErrorInfo(double dTol, const double adTransform[16]) = 0;
  /// A new, independent record; pzElementMap maps the elements of the source
  /// model to those of the copy (may be null: no element has a copy).
  virtual std::unique_ptr<KelErrorInfoBase> CopyErrorInfo(const kfc::KxmElementMap* pzElementMap) const = 0;
};

}  // namespace zuk
