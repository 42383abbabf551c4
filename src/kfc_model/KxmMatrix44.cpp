// The 4x4 transformation matrix.
#include "kfc_model/KxmMatrix44.h"

#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "kfc_model/KxmArchive.h"

namespace KxmMatrix44_cpp {
constexpr const char* kCannotInverse = "cannot inverse matrix";

// Rotation about a coordinate axis: identity but for the 2x2 block at (i, i),
// (i, j), (j, i), (j, j) = (c, s, -s, c).
kfc::KxmMatrix44 st_PlaneRotation(uint32_t nI, uint32_t nJ, double dCos, double dSin) {
  kfc::KxmMatrix44 zR;
  zR.SetElement(nI, nI, dCos);
  zR.SetElement(nI, nJ, dSin);
  zR.SetElement(nJ, nI, -dSin);
  zR.SetElement(nJ, nJ, dCos);
  return zR;
}

kfc::KxmMatrix44 st_Inverted(const kfc::KxmMatrix44& zM) {
  kfc::KxmMatrix44 zInverse = zM;
  if (!zInverse.Invert()) throw std::runtime_error(kCannotInverse);
  return zInverse;
}
}  // namespace KxmMatrix44_cpp

namespace kfc {

KxmMatrix44::KxmMatrix44(const double adValues[16]) {
  for (int i = 0; i < 16; ++i) m_adValue[i] = adValues[i];
}

void KxmMatrix44::SetIdentity() {
  m_adValue.fill(0.0);
  m_adValue[0] = m_adValue[5] = m_adValue[10] = m_adValue[15] = 1.0;
}

void KxmMatrix44::CopyTo(double adDest[16]) const {
  for (int i = 0; i < 16; ++i) adDest[i] = m_adValue[i];
}

KxmMatrix44 KxmMatrix44::Multiply(const KxmMatrix44& zP, const KxmMatrix44& zQ) {
  KxmMatrix44 zR;
  for (uint32_t i = 0; i < 4; ++i) {
    for (uint32_t j = 0; j < 4; ++j) {
      double dSum = 0.0;
      for (uint32_t k = 0; k < 4; ++k) dSum += zP.GetElement(i, k) * zQ.GetElement(k, j);
      zR.SetElement(i, j, dSum);
    }
  }
  return zR;
}

KxmMatrix44 KxmMatrix44::MultiplyInverse(const KxmMatrix44& zP, const KxmMatrix44& zQ) {
  return Multiply(zP, KxmMatrix44_cpp::st_Inverted(zQ));
}

void KxmMatrix44::MultiplyRight(const KxmMatrix44& zP) { *this = Multiply(*this, zP); }

void KxmMatrix44::DivideRight(const KxmMatrix44& zP) { *this = MultiplyInverse(*this, zP); }

void KxmMatrix44::Scale(double dFactor) { ScaleAxes(dFactor, dFactor, dFactor); }

KxmMatrix44 KxmMatrix44::ScaleCopy(const KxmMatrix44& zP, double dFactor) {
  KxmMatrix44 zR = zP;
  zR.Scale(dFactor);
  return zR;
}

void KxmMatrix44::ScaleDivide(double dFactor) {
  if (std::fabs(dFactor) < kTolerance) return;
  Scale(1.0 / dFactor);
}

KxmMatrix44 KxmMatrix44::ScaleDivideCopy(const KxmMatrix44& zP, double dFactor) {
  KxmMatrix44 zR = zP;
  zR.ScaleDivide(dFactor);
  return zR;
}

KxmMatrix44 KxmMatrix44::InverseScaled(double dFactor, const KxmMatrix44& zP) {
  return KxmMatrix44_cpp::st_Inverted(ScaleCopy(zP, dFactor));
}

void KxmMatrix44::ScaleAxes(double dA, double dB, double dC) {
  for (uint32_t i = 0; i < 4; ++i) {
    m_adValue[4 * i + 0] *= dA;
    m_adValue[4 * i + 1] *= dB;
    m_adValue[4 * i + 2] *= dC;
  }
}

void KxmMatrix44::RotateX(double dAngle) { RotateX(std::cos(dAngle), std::sin(dAngle)); }
void KxmMatrix44::RotateX(double dCos, double dSin) {
  MultiplyRight(KxmMatrix44_cpp::st_PlaneRotation(1, 2, dCos, dSin));
}
void KxmMatrix44::RotateY(double dAngle) { RotateY(std::cos(dAngle), std::sin(dAngle)); }
void KxmMatrix44::RotateY(double dCos, double dSin) {
  MultiplyRight(KxmMatrix44_cpp::st_PlaneRotation(0, 2, dCos, -dSin));
}
void KxmMatrix44::RotateZ(double dAngle) { RotateZ(std::cos(dAngle), std::sin(dAngle)); }
void KxmMatrix44::RotateZ(double dCos, double dSin) {
  MultiplyRight(KxmMatrix44_cpp::st_PlaneRotation(0, 1, dCos, dSin));
}

void KxmMatrix44::RotateAboutAxis(double dAngle, double dX, double dY, double dZ) {
  RotateAboutAxis(std::cos(dAngle), std::sin(dAngle), dX, dY, dZ);
}

void KxmMatrix44::RotateAboutAxis(double dCos, double dSin, double dX, double dY, double dZ) {
  using namespace KxmMatrix44_cpp;
  const double dH = std::sqrt(dX * dX + dY * dY);
  const double dL = std::sqrt(dX * dX + dY * dY + dZ * dZ);
  // A zero axis would divide by zero and fill M with NaN.
  if (dL == 0.0) throw std::invalid_argument("zero rotation axis");
  KxmMatrix44 zA1;
  if (dX != 0.0 || dY != 0.0) zA1.RotateZ(dX / dH, -dY / dH);
  KxmMatrix44 zA2;
  zA2.RotateY(dZ / dL, -dH / dL);
  KxmMatrix44 zR = Multiply(zA1, zA2);
  zR.RotateZ(dCos, dSin);
  zR = Multiply(zR, st_Inverted(zA2));
  zR = Multiply(zR, st_Inverted(zA1));
  MultiplyRight(zR);
}

void KxmMatrix44::RotateVectorToVector(const double adA[3], const double adB[3]) {
  double adU[3] = {adA[0], adA[1], adA[2]};
  double adV[3] = {adB[0], adB[1], adB[2]};
  for (double* const ad : {adU, adV}) {
    const double dLength = std::sqrt(ad[0] * ad[0] + ad[1] * ad[1] + ad[2] * ad[2]);
    if (dLength < DBL_MIN) continue;
    for (int i = 0; i < 3; ++i) ad[i] /= dLength;
  }
  const double adAxis[3] = {adU[1] * adV[2] - adU[2] * adV[1], adU[2] * adV[0] - adU[0] * adV[2],
                            adU[0] * adV[1] - adU[1] * adV[0]};
  const double dSin = std::sqrt(adAxis[0] * adAxis[0] + adAxis[1] * adAxis[1] + adAxis[2] * adAxis[2]);
  if (dSin < kTolerance) return;
  const double dCos = adU[0] * adV[0] + adU[1] * adV[1] + adU[2] * adV[2];
  RotateAboutAxis(dCos, dSin, adAxis[0], adAxis[1], adAxis[2]);
}

bool KxmMatrix44::Invert() {
  double a[4][4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) a[i][j] = m_adValue[4 * i + j];
  double adScale[4];
  int aiPerm[4];
  double dDet = 1.0;
  for (int i = 0; i < 4; ++i) {
    double dMax = 0.0;
    for (int j = 0; j < 4; ++j) dMax = std::fmax(dMax, std::fabs(a[i][j]));
    if (!(dMax >= kTolerance)) return false;
    adScale[i] = 1.0 / dMax;
    aiPerm[i] = i;
  }
  for (int k = 0; k < 4; ++k) {
    int iBest = k;
    double dBest = std::fabs(a[aiPerm[k]][k]) * adScale[aiPerm[k]];
    for (int q = k + 1; q < 4; ++q) {
      const double dValue = std::fabs(a[aiPerm[q]][k]) * adScale[aiPerm[q]];
      if (dValue > dBest) {
        dBest = dValue;
        iBest = q;
      }
    }
    if (iBest != k) {
      std::swap(aiPerm[k], aiPerm[iBest]);
      dDet = -dDet;
    }
    const int iPivotRow = aiPerm[k];
    const double dPivot = a[iPivotRow][k];
    dDet *= dPivot;
    if (!(std::fabs(dPivot) >= kTolerance)) return false;
    for (int q = k + 1; q < 4; ++q) {
      const int iRow = aiPerm[q];
      const double dF = a[iRow][k] / dPivot;
      a[iRow][k] = dF;
      for (int j = k + 1; j < 4; ++j) a[iRow][j] -= dF * a[iPivotRow][j];
    }
  }
  if (!(std::fabs(dDet) >= kTolerance)) return false;
  std::array<double, 16> adInverse{};
  for (int c = 0; c < 4; ++c) {
    double adY[4];
    for (int q = 0; q < 4; ++q) {
      double dSum = (aiPerm[q] == c) ? 1.0 : 0.0;
      for (int j = 0; j < q; ++j) dSum -= a[aiPerm[q]][j] * adY[j];
      adY[q] = dSum;
    }
    double adX[4];
    for (int q = 3; q >= 0; --q) {
      double dSum = adY[q];
      for (int j = q + 1; j < 4; ++j) dSum -= a[aiPerm[q]][j] * adX[j];
      adX[q] = dSum / a[aiPerm[q]][q];
    }
    for (int r = 0; r < 4; ++r) adInverse[4 * r + c] = adX[r];
  }
  m_adValue = adInverse;
  return true;
}

bool KxmMatrix44::IsValid() const {
  for (const double d : m_adValue) {
    // NaN fails every comparison, so it is refused here too.
    if (!(d >= -DBL_MAX && d <= DBL_MAX)) return false;
    if (d != 0.0 && std::fabs(d) < DBL_MIN) return false;
  }
  return true;
}

void KxmMatrix44::Serialize(KxmArchive& ar) {
  for (double& d : m_adValue) {
    if (ar.IsStoring())
      ar.WriteValue<double>(d);
    else
      d = ar.ReadValue<double>();
  }
}

}  // namespace kfc
