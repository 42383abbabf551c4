// A 4x4 homogeneous transformation matrix of doubles, row-major (element (i, j)
// is number 4i + j): rotations, scalings, products, inversion and validity.
#pragma once

#include <array>
#include <cstdint>

namespace kfc {

class KxmArchive;

/// "M := M x R" below means the product with R on the right. The singularity
/// tests use the fixed tolerance kTolerance.
class KxmMatrix44 {
 public:
  /// Pivots, row maxima and the determinant below this count as zero (absolute:
  /// the matrices are transformations of model coordinates).
  static constexpr double kTolerance = 1e-15;

  /// The identity.
  KxmMatrix44() { SetIdentity(); }
  /// From 16 numbers in row-major order.
  explicit KxmMatrix44(const double adValues[16]);

  void SetIdentity();
  double GetElement(uint32_t nRow, uint32_t nColumn) const { return m_adValue[4 * nRow + nColumn]; }
  void SetElement(uint32_t nRow, uint32_t nColumn, double dValue) { m_adValue[4 * nRow + nColumn] = dValue; }
  const double* GetData() const { return m_adValue.data(); }
  void CopyTo(double adDest[16]) const;

  /// P x Q.
  static KxmMatrix44 Multiply(const KxmMatrix44& zP, const KxmMatrix44& zQ);
  /// P x Q^-1; throws std::runtime_error "cannot inverse matrix" for a singular Q.
  static KxmMatrix44 MultiplyInverse(const KxmMatrix44& zP, const KxmMatrix44& zQ);
  void MultiplyRight(const KxmMatrix44& zP);
  /// M := M x P^-1; "cannot inverse matrix" for a singular P (M unchanged).
  void DivideRight(const KxmMatrix44& zP);

  /// M := M x diag(s, s, s, 1).
  void Scale(double dFactor);
  static KxmMatrix44 ScaleCopy(const KxmMatrix44& zP, double dFactor);
  static KxmMatrix44 ScaleCopy(double dFactor, const KxmMatrix44& zP) { return ScaleCopy(zP, dFactor); }
  /// M := M x diag(1/s, 1/s, 1/s, 1); nothing when |s| < kTolerance.
  void ScaleDivide(double dFactor);
  static KxmMatrix44 ScaleDivideCopy(const KxmMatrix44& zP, double dFactor);
  /// (P scaled by s)^-1; "cannot inverse matrix" when singular.
  static KxmMatrix44 InverseScaled(double dFactor, const KxmMatrix44& zP);
  /// M := M x diag(a, b, c, 1).
  void ScaleAxes(double dA, double dB, double dC);

  void RotateX(double dAngle);
  void RotateX(double dCos, double dSin);
  void RotateY(double dAngle);
  void RotateY(double dCos, double dSin);
  void RotateZ(double dAngle);
  void RotateZ(double dCos, double dSin);
  /// Rotation about the axis (x, y, z) through the origin; a zero axis throws
  /// std::invalid_argument "zero rotation axis" and leaves M unchanged.
  void RotateAboutAxis(double dAngle, double dX, double dY, double dZ);
  void RotateAboutAxis(double dCos, double dSin, double dX, double dY, double dZ);
  /// The rotation that turns direction a into b; nothing for parallel or
  /// opposite directions.
  void RotateVectorToVector(const double adA[3], const double adB[3]);

  /// LU inversion with scaled partial pivoting; false (M unchanged) when singular.
  bool Invert();
  /// False when an element is infinite, NaN, or a non-zero number below the
  /// smallest normal double in magnitude.
  bool IsValid() const;

  /// The 16 doubles in order.
  void Serialize(KxmArchive& ar);

  bool operator==(const KxmMatrix44& other) const = default;

 private:
  std::array<double, 16> m_adValue{};
};

}  // namespace kfc
