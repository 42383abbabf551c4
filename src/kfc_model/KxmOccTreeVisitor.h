// Depth-first walk over the occurrence trees of a model, with the transforms of
// the instances on the current path; the base of every collector and verifier.
#pragma once

#include <array>
#include <set>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxuNonCopyable.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmModelSession;
class KxmOccInst;
class KxmOccurrence;

/// Each occurrence is reached once per visitor: the visited set is never
/// cleared, so a second walk with the same visitor skips what the first reached.
/// A false answer of OnOccurrenceFound or OnOccInstFound stops the whole walk;
/// every occurrence accepted by OnOccurrenceFound gets exactly one
/// OnOccurrenceFinished, after its children, on every way out (also a stop or an
/// exception further down).
class KxmOccTreeVisitor : public KxuNonCopyable {
 public:
  KxmOccTreeVisitor();
  ~KxmOccTreeVisitor() override;

  virtual bool OnOccurrenceFound(const KxmSmartPtr<KxmOccurrence>& pzOcc) = 0;
  virtual bool OnOccInstFound(const KxmSmartPtr<KxmOccInst>& pzInst) = 0;
  /// The product of the transforms on the current path, outermost first, into
  /// adTransform (row-major). Throws "adTransform != NULL". Returns 0.
  virtual int GetInheritedMatrix(double adTransform[16]);
  virtual void OnOccurrenceFinished(const KxmSmartPtr<KxmOccurrence>& pzOcc);
  /// False skips the occurrence's child instances only.
  virtual bool IsToVisitChildren(const KxmSmartPtr<KxmOccurrence>& pzOcc);

  /// Walks every top occurrence tree of the session's model, each from its model
  /// top instance. True when the walk ran to its end.
  bool Visit(const KxuRefCountPtr<KxmModelSession>& pzSession);
  /// Walks one occurrence and everything below it. True when finished or
  /// skipped. Throws "! pzOcc.IsNull()".
  bool VisitOccurrence(const KxmSmartPtr<KxmOccurrence>& pzOcc);

 protected:
  std::set<const KxmOccurrence*> m_VisitedOccurrences;  // not counted
  std::vector<std::array<double, 16>> m_TransformStack;   // row-major 4 x 4
  bool m_bVisitBaseOccurrence = true;
};

/// For visitors that react to occurrences only: every instance is passed through.
class KxmOccTreeOccurrenceVisitor : public KxmOccTreeVisitor {
 public:
  bool OnOccInstFound(const KxmSmartPtr<KxmOccInst>& pzInst) override;
};

}  // namespace kfc
