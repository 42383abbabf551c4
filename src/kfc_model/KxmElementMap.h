// The source-to-copy map that copy operations fill while they copy a piece of
// the model and read when they re-link the copies.
#pragma once

#include <cstddef>
#include <map>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAttribute;
class KxmCompRep;
class KxmOccInst;
class KxmOccTree;
class KxmOccurrence;

/// Ordered by the source's object header. Both sides are held while the pair
/// is in the map. One source maps to one copy: inserting the same pair again
/// changes nothing, another copy for a mapped source fails with
/// "itFound->second == pzValue" and leaves the map unchanged.
class KxmElementMap {
 public:
  KxmElementMap();
  KxmElementMap(const KxmElementMap&) = delete;
  KxmElementMap& operator=(const KxmElementMap&) = delete;
  virtual ~KxmElementMap();

  /// Throws "!pzKey.IsNull()" and "!pzValue.IsNull()".
  virtual void InsertElement(const KxmSmartPtr<KxmElement>& pzSource, const KxmSmartPtr<KxmElement>& pzCopy);
  /// The copy, or null.
  virtual KxmSmartPtr<KxmElement> FindElement(const KxmSmartPtr<KxmElement>& pzSource) const;

  /// Typed forms: the same rule on the element pointers. A typed find answers
  /// null when the copy is of another class. Templates so that the element
  /// classes stay out of this header; the defaults name the usual class.
  template <class T = KxmAttribute>
  void InsertAttribute(const KxmSmartPtr<T>& pzSource, const KxmSmartPtr<T>& pzCopy) {
    InsertElement(KxmSmartPtr<KxmElement>(pzSource), KxmSmartPtr<KxmElement>(pzCopy));
  }
  template <class T = KxmOccInst>
  void InsertOccInst(const KxmSmartPtr<T>& pzSource, const KxmSmartPtr<T>& pzCopy) {
    InsertElement(KxmSmartPtr<KxmElement>(pzSource), KxmSmartPtr<KxmElement>(pzCopy));
  }
  template <class T = KxmOccurrence>
  void InsertOccurrence(const KxmSmartPtr<T>& pzSource, const KxmSmartPtr<T>& pzCopy) {
    InsertElement(KxmSmartPtr<KxmElement>(pzSource), KxmSmartPtr<KxmElement>(pzCopy));
  }
  template <class T = KxmCompRep>
  void InsertCompRep(const KxmSmartPtr<T>& pzSource, const KxmSmartPtr<T>& pzCopy) {
    InsertElement(KxmSmartPtr<KxmElement>(pzSource), KxmSmartPtr<KxmElement>(pzCopy));
  }
  template <class T = KxmOccTree>
  void InsertOccTree(const KxmSmartPtr<T>& pzSource, const KxmSmartPtr<T>& pzCopy) {
    InsertElement(KxmSmartPtr<KxmElement>(pzSource), KxmSmartPtr<KxmElement>(pzCopy));
  }
  template <class T = KxmAttribute>
  KxmSmartPtr<T> FindAttribute(const KxmSmartPtr<KxmElement>& pzSource) const {
    return FindTyped<T>(pzSource);
  }
  template <class T = KxmOccInst>
  KxmSmartPtr<T> FindOccInst(const KxmSmartPtr<KxmElement>& pzSource) const {
    return FindTyped<T>(pzSource);
  }
  template <class T>
  KxmSmartPtr<T> FindTyped(const KxmSmartPtr<KxmElement>& pzSource) const {
    const KxmSmartPtr<KxmElement> pzCopy = FindElement(pzSource);
    if (pzCopy.IsNull() || !pzCopy->IsKindOf(T::StaticRuntimeClass())) return nullptr;
    return KxmSmartPtr<T>(static_cast<T*>(pzCopy.GetPointer()));
  }

  std::size_t GetSize() const { return m_mapElements.size(); }

 private:
  std::map<KxmSmartPtr<KxmElement>, KxmSmartPtr<KxmElement>> m_mapElements;
};

}  // namespace kfc
