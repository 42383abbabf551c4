// A B-rep volume of a component representation: the ring of its shells, its
// node in the scope's back net and the kernel's values of the volume.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;
class KxuRefCountPointeeBase;

/// Registered as "KxmBrepVolume" under KxmCompRepChildElement, creatable by name.
class KxmBrepVolume : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ShellRing = KxmRUH1ToN<KxmBrepVolumeShellRelation>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepVolume>>;

  KxmBrepVolume();

  /// The element's contents, then the unloaded-volume number (32-bit).
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, the shells, then the back-net node (memento
  /// archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's volume attach hook.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The element's step, then the plug-in's volume detach hook.
  void OnPreDeleteThisWithoutThrowEvent() override;
  uint8_t GetElementTypeCode() const override { return 9; }
  /// Deletes the shells, leaves the back net, then the child element's own steps.
  void OnDeleteElement() override;
  bool IsBrepVolume() const override { return true; }

  // The shell ring. Throws "!pzShell.IsNull()" for a null shell and
  // "IsSetShell(pzShell)" for one outside this ring.
  /// Links the shell just before pzPos (a shell of this volume), or at the end
  /// for null; a shell of this volume keeps its place; one of another volume moves.
  void InsertShell(const KxmSmartPtr<KxmBrepShell>& pzPos, const KxmSmartPtr<KxmBrepShell>& pzShell);
  void AddShell(const KxmSmartPtr<KxmBrepShell>& pzShell);
  /// Unlinks and releases the shell.
  void RemoveShell(const KxmSmartPtr<KxmBrepShell>& pzShell);
  void RemoveAllShell();
  bool IsSetShell(const KxmSmartPtr<KxmBrepShell>& pzShell) const;
  /// Rotates the ring so that it starts at the shell.
  void SetFirstShellAsRing(const KxmSmartPtr<KxmBrepShell>& pzShell);
  ShellRing& GetShellRing() { return m_zShellRing; }
  uint64_t GetShellCount() const { return m_zShellRing.GetSize(); }

  /// The scope that lists the volume as a child; null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// The number of the volume while its B-rep data is not loaded; -1 otherwise.
  int32_t GetUnloadedVolumeNumber() const { return m_iUnloadedVolumeNumber; }
  /// Announces the change first.
  void SetUnloadedVolumeNumber(int32_t iNumber);
  /// Reserved values 0 and 1; others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);
  /// The kernel's BSP tree of the volume, shared; null when none.
  const KxuRefCountPtr<KxuRefCountPointeeBase>& GetBspTree() const { return m_pzBspTree; }
  /// Replaces (and releases) the previous tree.
  void SetBspTree(const KxuRefCountPtr<KxuRefCountPointeeBase>& pzTree) { m_pzBspTree = pzTree; }

 protected:
  ~KxmBrepVolume() override;

 private:
  ShellRing m_zShellRing{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iUnloadedVolumeNumber = -1;
  int32_t m_aiReserved[2] = {0, 0};
  KxuRefCountPtr<KxuRefCountPointeeBase> m_pzBspTree;
};

}  // namespace kfc
