// A hatching pattern: identity, subpatterns with their line patterns, the
// comparison of two patterns and the archive form.
#include "kfc_model/KxmHatchingPattern.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "kfc_model/KxmArchive.h"
#include "kfc_model/KxmPropertyValue.h"
#include "kfc_utility/KxuException.h"

namespace KxmHatchingPattern_cpp {
constexpr const char* kSrc = "src/kfc_model/KxmHatchingPattern";
constexpr double PI = std::numbers::pi;
// Angle tolerance in radians around the [-pi, pi) range, absolute: what is left
// of a normalised angle's rounding.
constexpr double ZERO_TOL = 1e-12;
// Two patterns are the same when every angle, pitch, offset, U, V and stroke
// value differs by less than this, absolute (pattern units and radians).
constexpr double kSameTol = 1e-12;
// A count read from an archive reserves no more than this ahead; the rest grows
// as the entries actually arrive.
constexpr uint32_t kMaxReserve = 1024;

void st_Check(bool bCondition, const char* acCondition, int iLine) {
  if (!bCondition) throw kfc::KxuRuntimeError(acCondition, kSrc, iLine);
}

template <class T>
T& st_At(std::vector<T>& vec, int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= vec.size()) throw std::out_of_range("invalid vector<T> subscript");
  return vec[static_cast<std::size_t>(i)];
}

template <class T>
const T& st_At(const std::vector<T>& vec, int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= vec.size()) throw std::out_of_range("invalid vector<T> subscript");
  return vec[static_cast<std::size_t>(i)];
}

bool st_Near(double a, double b) { return std::fabs(a - b) < kSameTol; }

bool st_SameLine(const kfc::KxmHatchingPattern::LinePattern& a, const kfc::KxmHatchingPattern::LinePattern& b) {
  if (!st_Near(a.dU, b.dU) || !st_Near(a.dV, b.dV)) return false;
  if (a.vecStrokes.size() != b.vecStrokes.size()) return false;
  for (std::size_t i = 0; i < a.vecStrokes.size(); ++i) {
    if (!st_Near(a.vecStrokes[i].first, b.vecStrokes[i].first)) return false;
    if (!st_Near(a.vecStrokes[i].second, b.vecStrokes[i].second)) return false;
  }
  return true;
}

bool st_SameSubpattern(const kfc::KxmHatchingPattern::Subpattern& a, const kfc::KxmHatchingPattern::Subpattern& b) {
  if (!st_Near(a.dAngle, b.dAngle) || !st_Near(a.dPitch, b.dPitch) || !st_Near(a.dOffset, b.dOffset)) return false;
  if (a.pzColor != b.pzColor) return false;
  if (a.vecLines.size() != b.vecLines.size()) return false;
  for (std::size_t i = 0; i < a.vecLines.size(); ++i) {
    if (!st_SameLine(a.vecLines[i], b.vecLines[i])) return false;
  }
  return true;
}

int32_t st_LastIndex(std::size_t nSize) { return static_cast<int32_t>(nSize) - 1; }

// A vector that grows as entries arrive, so that a damaged count sizes nothing.
template <class T>
void st_ReadVector(kfc::KxmArchive& ar, std::vector<T>& vec, void (*pfnRead)(kfc::KxmArchive&, T&)) {
  const uint32_t nCount = ar.ReadCompactCount();
  std::vector<T> vecRead;
  vecRead.reserve(std::min(nCount, kMaxReserve));
  for (uint32_t i = 0; i < nCount; ++i) pfnRead(ar, vecRead.emplace_back());
  vec = std::move(vecRead);
}

void st_ReadStroke(kfc::KxmArchive& ar, std::pair<double, double>& zStroke) {
  zStroke.first = ar.ReadValue<double>();
  zStroke.second = ar.ReadValue<double>();
}

void st_ReadLine(kfc::KxmArchive& ar, kfc::KxmHatchingPattern::LinePattern& zLine) {
  zLine.dU = ar.ReadValue<double>();
  zLine.dV = ar.ReadValue<double>();
  st_ReadVector(ar, zLine.vecStrokes, &st_ReadStroke);
}

void st_ReadSubpattern(kfc::KxmArchive& ar, kfc::KxmHatchingPattern::Subpattern& zSub) {
  zSub.dAngle = ar.ReadValue<double>();
  zSub.dPitch = ar.ReadValue<double>();
  zSub.dOffset = ar.ReadValue<double>();
  void* const pColor = ar.ReadVoidPointerOfKind(kfc::KxmPropertyValue::GetColorPointerKindForKfcInternalUse());
  // A colour the reader could not recreate leaves the family without one.
  zSub.pzColor = pColor == kfc::KxmUnknownPointer<void>() ? nullptr : static_cast<const kfc::KxmMaterialColor*>(pColor);
  st_ReadVector(ar, zSub.vecLines, &st_ReadLine);
}
}  // namespace KxmHatchingPattern_cpp

namespace kfc {

KxmHatchingPattern::KxmHatchingPattern(KxmModelSession* pzModelSession)
    : m_strName("", KxuString::GetDefaultEncoding()), m_pzModelSession(pzModelSession) {}

KxmHatchingPattern::~KxmHatchingPattern() noexcept = default;

void KxmHatchingPattern::Init(int32_t iId, const char* acName) {
  using namespace KxmHatchingPattern_cpp;
  try {
    st_Check(acName != nullptr, "acName != NULL", __LINE__);
    m_iId = iId;
    m_strName = KxuString(acName, KxuString::GetDefaultEncoding());
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::Init", kSrc)
}

KxuString KxmHatchingPattern::OnGetSymbolPostfix() const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return MakeSymbolPostfix(m_iId);
  }
  KXU_CATCH_RETHROW_AT("KxmHatchingPattern::OnGetSymbolPostfix", kSrc, 324)
}

KxmHatchingPattern::Subpattern& KxmHatchingPattern::Sub(int32_t iSubpattern) {
  return KxmHatchingPattern_cpp::st_At(m_vecSubpatterns, iSubpattern);
}

int32_t KxmHatchingPattern::AddSubpattern(double dAngle, double dPitch, double dOffset,
                                          const KxmMaterialColor* pzColor) {
  using namespace KxmHatchingPattern_cpp;
  try {
    if (dAngle < -PI || dAngle >= PI) dAngle -= 2.0 * PI * std::floor((dAngle + PI) / (2.0 * PI));
    st_Check(-PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL, "- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL",
             __LINE__);
    st_Check(dPitch > 0, "dPitch > 0", __LINE__);
    Subpattern zSub;
    zSub.dAngle = dAngle;
    zSub.dPitch = dPitch;
    zSub.dOffset = dOffset;
    zSub.pzColor = pzColor;
    m_vecSubpatterns.push_back(std::move(zSub));
    return st_LastIndex(m_vecSubpatterns.size());
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::AddSubpattern", kSrc)
}

int32_t KxmHatchingPattern::AddSolidLine(int32_t iSubpattern, double dV) {
  using namespace KxmHatchingPattern_cpp;
  try {
    Subpattern& zSub = Sub(iSubpattern);
    LinePattern zLine;
    zLine.dV = dV;
    zSub.vecLines.push_back(std::move(zLine));
    return st_LastIndex(zSub.vecLines.size());
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::AddSolidLine", kSrc)
}

int32_t KxmHatchingPattern::AddDashLine(int32_t iSubpattern, double dU, double dV,
                                        const std::vector<std::pair<double, double>>& zStrokes) {
  using namespace KxmHatchingPattern_cpp;
  try {
    st_Check(!zStrokes.empty(), "!zStrokes.empty()", __LINE__);
    Subpattern& zSub = Sub(iSubpattern);
    LinePattern zLine;
    zLine.dU = dU;
    zLine.dV = dV;
    zLine.vecStrokes = zStrokes;
    zSub.vecLines.push_back(std::move(zLine));
    return st_LastIndex(zSub.vecLines.size());
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::AddDashLine", kSrc)
}

int32_t KxmHatchingPattern::AddDashLine(int32_t iSubpattern, double dU, double dV, int32_t nStroke,
                                        const double (*aadStroke)[2]) {
  using namespace KxmHatchingPattern_cpp;
  try {
    st_Check(nStroke > 0, "nStroke > 0", __LINE__);
    st_Check(aadStroke != nullptr, "aadStroke != NULL", __LINE__);
    std::vector<std::pair<double, double>> vecStrokes;
    vecStrokes.reserve(static_cast<std::size_t>(nStroke));
    for (int32_t i = 0; i < nStroke; ++i) vecStrokes.emplace_back(aadStroke[i][0], aadStroke[i][1]);
    return AddDashLine(iSubpattern, dU, dV, vecStrokes);
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::AddDashLine", kSrc)
}

void KxmHatchingPattern::CopyPatternFrom(const KxuRefCountPtr<KxmHatchingPattern>& pzOriginal) {
  using namespace KxmHatchingPattern_cpp;
  try {
    st_Check(!pzOriginal.IsNull(), "!pzOriginal.IsNull()", __LINE__);
    if (pzOriginal.Get() == this) return;
    m_vecSubpatterns = pzOriginal->m_vecSubpatterns;
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::CopyPatternFrom", kSrc)
}

const KxmHatchingPattern::Subpattern& KxmHatchingPattern::GetSubpattern(int32_t iSubpattern) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return st_At(m_vecSubpatterns, iSubpattern);
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetSubpattern", kSrc)
}

const KxmHatchingPattern::LinePattern& KxmHatchingPattern::GetLinePattern(int32_t iSubpattern, int32_t iLine) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return st_At(st_At(m_vecSubpatterns, iSubpattern).vecLines, iLine);
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetLinePattern", kSrc)
}

int32_t KxmHatchingPattern::GetLinePatternCount(int32_t iSubpattern) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return static_cast<int32_t>(st_At(m_vecSubpatterns, iSubpattern).vecLines.size());
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetLinePatternCount", kSrc)
}

double KxmHatchingPattern::GetLinePatternU(int32_t iSubpattern, int32_t iLine) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return GetLinePattern(iSubpattern, iLine).dU;
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetLinePatternU", kSrc)
}

double KxmHatchingPattern::GetLinePatternV(int32_t iSubpattern, int32_t iLine) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return GetLinePattern(iSubpattern, iLine).dV;
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetLinePatternV", kSrc)
}

std::vector<std::pair<double, double>> KxmHatchingPattern::GetStrokeArray(int32_t iSubpattern, int32_t iLine) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return GetLinePattern(iSubpattern, iLine).vecStrokes;
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::GetStrokeArray", kSrc)
}

bool KxmHatchingPattern::IsSolidLine(int32_t iSubpattern, int32_t iLine) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    return GetLinePattern(iSubpattern, iLine).vecStrokes.empty();
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::IsSolidLine", kSrc)
}

bool KxmHatchingPattern::IsSamePattern(const KxuRefCountPtr<KxmHatchingPattern>& pzPattern) const {
  using namespace KxmHatchingPattern_cpp;
  try {
    st_Check(!pzPattern.IsNull(), "!pzPattern.IsNull()", __LINE__);
    const std::vector<Subpattern>& vecOther = pzPattern->m_vecSubpatterns;
    if (m_vecSubpatterns.size() != vecOther.size()) return false;
    for (std::size_t i = 0; i < vecOther.size(); ++i) {
      if (!st_SameSubpattern(m_vecSubpatterns[i], vecOther[i])) return false;
    }
    return true;
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::IsSamePattern", kSrc)
}

void KxmHatchingPattern::Serialize(KxmArchive& ar) {
  using namespace KxmHatchingPattern_cpp;
  try {
    if (ar.IsStoring()) {
      ar.WriteCompactCount(static_cast<uint32_t>(m_iId));
      ar << m_strName;
      ar.WriteCompactCount(static_cast<uint32_t>(m_vecSubpatterns.size()));
      for (const Subpattern& zSub : m_vecSubpatterns) {
        ar.WriteValue<double>(zSub.dAngle);
        ar.WriteValue<double>(zSub.dPitch);
        ar.WriteValue<double>(zSub.dOffset);
        ar.WriteVoidPointer(zSub.pzColor);
        ar.WriteCompactCount(static_cast<uint32_t>(zSub.vecLines.size()));
        for (const LinePattern& zLine : zSub.vecLines) {
          ar.WriteValue<double>(zLine.dU);
          ar.WriteValue<double>(zLine.dV);
          ar.WriteCompactCount(static_cast<uint32_t>(zLine.vecStrokes.size()));
          for (const auto& [dFirst, dSecond] : zLine.vecStrokes) {
            ar.WriteValue<double>(dFirst);
            ar.WriteValue<double>(dSecond);
          }
        }
      }
      return;
    }
    m_iId = static_cast<int32_t>(ar.ReadCompactCount());
    ar >> m_strName;
    st_ReadVector(ar, m_vecSubpatterns, &st_ReadSubpattern);
  }
  KXU_CATCH_RETHROW("KxmHatchingPattern::Serialize", kSrc)
}

}  // namespace kfc
