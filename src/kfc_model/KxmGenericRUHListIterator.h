// Walk over the generic relations of one element: hook by hook in ascending
// meaning code, master relations before slave relations, yielding the other ends.
#pragma once

#include <cstdint>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmElement;
class KxmGenericRUHList;
class KxmGenericRUHListRelation;
class KxmGenericRUHListRelationHook;

/// A small value that callers copy freely. It may be limited to master or slave
/// relations and to one meaning code (0: every code). It points at relations
/// without holding them: it is valid only while they are not removed.
///
///   for (auto it = pList->GetWholeBeginIterator(true, true),
///             end = KxmGenericRUHListIterator::GetEndIterator(pList, true, true, 0);
///        !(it == end); ++it)
///     Use(*it);   // the element at the other end
///
/// Every operation reports failures under "KxmGenericRUHListIterator::<name>"
/// and rethrows.
class KxmGenericRUHListIterator {
 public:
  KxmGenericRUHListIterator() = default;
  KxmGenericRUHListIterator(KxmGenericRUHList* pzGenericRUHList, KxmGenericRUHListRelation* pzCurrent,
                            bool bCurrentIsMaster, bool bIncludeMaster, bool bIncludeSlave, int32_t nMeaningCode);

  /// The end of a walk with these flags and code: no current relation.
  static KxmGenericRUHListIterator GetEndIterator(KxmGenericRUHList* pzGenericRUHList, bool bIncludeMaster,
                                                  bool bIncludeSlave, int32_t nMeaningCode);

  /// The element at the other end of the current relation: its slave when the
  /// relation was reached as master, else its master. Throws "m_pzCurrent != NULL".
  KxmSmartPtr<KxmElement> operator*() const;
  /// Same relation and, unless both are at the end, the same side. The list, the
  /// code and the include flags are not compared.
  bool operator==(const KxmGenericRUHListIterator& other) const;
  /// Next visited relation, or the end. Throws "m_pzGenericRUHList != NULL" and
  /// "m_pzCurrent != NULL".
  KxmGenericRUHListIterator& operator++();
  /// Previous visited relation; from the end, the last one of the walked side
  /// (with both sides included: the last slave relation of the last hook that
  /// has one). Throws "m_pzGenericRUHList != NULL".
  KxmGenericRUHListIterator& operator--();

  /// Meaning code of the hook that holds the current relation on the walked side.
  int32_t GetCurrentMeaningCode() const;
  /// The next (previous) relation in the same list of the same hook, wrapping
  /// around; never the end.
  KxmGenericRUHListIterator GetNextInSameSideInSameMeaningCodeAsRing() const;
  KxmGenericRUHListIterator GetPrevInSameSideInSameMeaningCodeAsRing() const;

  KxmGenericRUHList* GetGenericRUHList() const { return m_pzGenericRUHList; }
  /// Null at the end.
  KxmGenericRUHListRelation* GetCurrentRelation() const { return m_pzCurrent; }
  bool IsCurrentMaster() const { return m_bCurrentIsMaster; }
  int32_t GetMeaningCode() const { return m_nMeaningCode; }

 private:
  // The hook whose list of the walked side holds the current relation.
  KxmGenericRUHListRelationHook* CurrentHook() const;
  // Steps over to the first (bForward) or last relation of the following
  // (preceding) hooks; stays at the end when none has one.
  void EnterNeighbourHooks(KxmGenericRUHListRelationHook* pzFromHook, bool bForward);
  void CheckList() const;
  void CheckCurrent() const;

  KxmGenericRUHList* m_pzGenericRUHList = nullptr;
  KxmGenericRUHListRelation* m_pzCurrent = nullptr;
  int32_t m_nMeaningCode = 0;
  bool m_bCurrentIsMaster = false;
  bool m_bIncludeMaster = false;
  bool m_bIncludeSlave = false;
};

}  // namespace kfc
