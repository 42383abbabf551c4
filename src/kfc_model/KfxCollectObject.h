// Finds every object reachable from a set of top objects through relations, by
// running the archive's relation serialisation into a file that keeps nothing.
#pragma once

#include <vector>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

/// Decides which of the objects met during a collection stay out of its output.
class KxmCollectObjectFilter {
 public:
  virtual ~KxmCollectObjectFilter() = default;
  /// True when pObject is to be left out of the output; it is still walked through.
  virtual bool IsExcluded(KxmObject* pObject) = 0;
};

/// Puts into *pvecOutput (emptied first) every object reachable from the top
/// objects through relations and generic relations, each once, depth first,
/// each object before the objects it reaches (children in list order, relations
/// in registration order). Objects in vecSkip are neither output nor walked
/// through; objects pzFilter rejects are walked through but not output. Without
/// top objects nothing happens, *pvecOutput included. The walk uses the object
/// family of the first top object; an object whose class that family does not
/// know stops it with KxuNotSupportedException ("Not supported runtime-class"),
/// leaving what was output so far. Throws "pzObejctArray != NULL" for a null output.
void KfxCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                    KxmCollectObjectFilter* pzFilter,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvecOutput);
/// The same without a filter.
void KfxCollectAllObjectInTopObject(const std::vector<KxmSmartPtr<KxmObject>>& vecTopObjects,
                                    const std::vector<KxmSmartPtr<KxmObject>>& vecSkip,
                                    std::vector<KxmSmartPtr<KxmObject>>* pvecOutput);

}  // namespace kfc
