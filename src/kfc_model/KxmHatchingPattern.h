// A hatching pattern of a model: families of parallel lines that fill a region,
// numbered by an id within its model's hatching-pattern container.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kfc_model/KxmSymbolDefinable.h"
#include "kfc_utility/KxuRefCountPointeeBase.h"
#include "kfc_utility/KxuRefCountPtr.h"
#include "kfc_utility/KxuString.h"

namespace kfc {

class KxmArchive;
class KxmMaterialColor;
class KxmModelSession;

/// Held by counted pointers. A pattern is made by its container for the
/// container's session and stays attached to that session until the container
/// removes it. Its symbol is "HatchingPattern:" and its id.
///
/// Subpatterns and line patterns are addressed by their 0-based position; a
/// position outside its vector fails with "invalid vector<T> subscript".
class KxmHatchingPattern : public KxuRefCountPointeeBase, public KxmSymbolDefinable {
 public:
  /// One line repeated at every pitch; no strokes: a solid line.
  struct LinePattern {
    double dU = 0.0;
    double dV = 0.0;
    std::vector<std::pair<double, double>> vecStrokes;
  };
  /// One family of parallel lines; the colour is compared by identity.
  struct Subpattern {
    double dAngle = 0.0;  // radians, in [-pi, pi)
    double dPitch = 0.0;
    double dOffset = 0.0;
    const KxmMaterialColor* pzColor = nullptr;  // not counted
    std::vector<LinePattern> vecLines;
  };

  /// Id 0, empty name, attached to pzModelSession (null: detached).
  explicit KxmHatchingPattern(KxmModelSession* pzModelSession);
  ~KxmHatchingPattern() noexcept override;

  void Init(int32_t iId, const char* acName);

  int32_t GetId() const { return m_iId; }
  const KxuString& GetName() const { return m_strName; }
  KxmModelSession* GetModelSession() const { return m_pzModelSession; }
  /// True while the pattern is attached to a session.
  bool IsValid() const { return m_pzModelSession != nullptr; }
  /// The container detaches a pattern it lets go.
  void SetModelSessionForKfcInternalUse(KxmModelSession* pzModelSession) { m_pzModelSession = pzModelSession; }

  // ---- symbol ----------------------------------------------------------------

  int32_t GetSymbolType() const override { return KxmSymbolDefinable::HatchingPattern; }
  /// The id as decimal text.
  KxuString OnGetSymbolPostfix() const override;

  // ---- content ---------------------------------------------------------------

  /// Brings the angle into [-pi, pi), then requires
  /// "- PI - ZERO_TOL < dAngle && dAngle < PI + ZERO_TOL" and "dPitch > 0";
  /// the index of the new subpattern.
  int32_t AddSubpattern(double dAngle, double dPitch, double dOffset, const KxmMaterialColor* pzColor);
  int32_t AddSolidLine(int32_t iSubpattern, double dV);
  /// "!zStrokes.empty()".
  int32_t AddDashLine(int32_t iSubpattern, double dU, double dV, const std::vector<std::pair<double, double>>& zStrokes);
  /// "nStroke > 0", then "aadStroke != NULL".
  int32_t AddDashLine(int32_t iSubpattern, double dU, double dV, int32_t nStroke, const double (*aadStroke)[2]);
  /// Replaces the subpatterns by copies of pzOriginal's; id, name and session stay.
  void CopyPatternFrom(const KxuRefCountPtr<KxmHatchingPattern>& pzOriginal);

  int32_t GetSubpatternCount() const { return static_cast<int32_t>(m_vecSubpatterns.size()); }
  const Subpattern& GetSubpattern(int32_t iSubpattern) const;
  const LinePattern& GetLinePattern(int32_t iSubpattern, int32_t iLine) const;
  int32_t GetLinePatternCount(int32_t iSubpattern) const;
  double GetLinePatternU(int32_t iSubpattern, int32_t iLine) const;
  double GetLinePatternV(int32_t iSubpattern, int32_t iLine) const;
  std::vector<std::pair<double, double>> GetStrokeArray(int32_t iSubpattern, int32_t iLine) const;
  /// A line pattern without strokes.
  bool IsSolidLine(int32_t iSubpattern, int32_t iLine) const;

  /// Same subpatterns, lines and strokes, numbers within 1e-12 and the same
  /// colour objects; id, name and session take no part. "!pzPattern.IsNull()".
  bool IsSamePattern(const KxuRefCountPtr<KxmHatchingPattern>& pzPattern) const;

  /// Id, name, then the subpatterns with their lines and strokes. Colours go as
  /// void pointers, so they must have been mapped in the archive before.
  void Serialize(KxmArchive& ar);

 private:
  Subpattern& Sub(int32_t iSubpattern);

  int32_t m_iId = 0;
  KxuString m_strName;
  std::vector<Subpattern> m_vecSubpatterns;
  KxmModelSession* m_pzModelSession;  // not counted
};

using KxmHatchingPatternPtr = KxuRefCountPtr<KxmHatchingPattern>;

}  // namespace kfc
