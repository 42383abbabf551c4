// The interface of an object outside the data model (a selection in a host
// program) that an alien selection can be bound to.
#pragma once

#include <string>

#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmAlienSelection;
class KxmArchive;

/// Implemented by the host; the data model never creates one. A selectable is
/// bound to at most one selection at a time (KxmAlienSelection::Bind), and
/// each side then points at the other without holding it.
class KxmAlienSelectable {
 public:
  KxmAlienSelectable() = default;
  KxmAlienSelectable(const KxmAlienSelectable&) = delete;
  KxmAlienSelectable& operator=(const KxmAlienSelectable&) = delete;
  /// A selectable still bound here leaves its selection without being told,
  /// so that the selection never calls an object that is gone. An implementer
  /// that wants OnUnbind unbinds in its own destructor.
  virtual ~KxmAlienSelectable();

  /// The text that the selection keeps, in the process's default encoding.
  virtual std::string GetAlienKey() = 0;
  /// This selectable was just unbound from pzSelection; both links are
  /// already cleared. Called from the selection's destructor too, so the
  /// selection must not be taken into a counted pointer here.
  virtual void OnUnbind(KxmAlienSelection* pzSelection) = 0;
  /// Called with the archive before the bound selection writes its own
  /// contents. Selections are always read back unbound (from files and undo
  /// mementos alike), so nobody reads what is written here: a selectable that
  /// writes into the archive makes it unreadable.
  virtual void OnSerialize(KxmArchive& ar) = 0;
  /// The bound selection is being transformed by the 4 x 4 matrix.
  virtual void OnTransform(double dZeroTol, const double adTransform[16]) = 0;
  /// The bound selection was cloned into another manager as pzNewSelection,
  /// which is unbound; binding it is this selectable's choice.
  virtual void OnCreateClone(const KxmSmartPtr<KxmAlienSelection>& pzNewSelection) = 0;

  /// The selection this selectable is bound to; null when unbound. Kept by
  /// the selection.
  KxmAlienSelection* m_pzSelection = nullptr;
};

}  // namespace kfc
