// A B-rep face: the ring of its uses (T-faces, which keep it), the ring of its
// loops, its place on a trimmed surface, its back-net node and kernel values.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmCompRepChildElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepFace" under KxmCompRepChildElement, creatable by name.
class KxmBrepFace : public KxmCompRepChildElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using TFaceRing = KxmRUH1ToN<KxmBrepFaceTFaceRelation>;
  using LoopRing = KxmRUH1ToN<KxmBrepFaceLoopRelation>;
  using TSurfaceRUH = KxmRUHNTo1<KxmBrepTSurfaceFaceRelation>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepFace>>;

  KxmBrepFace();

  /// The element's contents; in memento archives the two modify numbers.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, T-faces, loops, trimmed-surface link, then the
  /// back-net node (memento archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 6; }
  /// Deletes the loops and the T-faces, leaves the back net, then the child element's steps.
  void OnDeleteElement() override;

  // The ring of uses. Throws "!pzTFace.IsNull()", "IsSetTFace(pzTFace)"; the
  // insert also "!IsIsolatedFace()".
  void InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void RemoveAllTFace();
  bool IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const;
  void SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  TFaceRing& GetTFaceRing() { return m_zTFaceRing; }

  // The loop ring (no type checks). Throws "!pzLoop.IsNull()", "IsSetLoop(pzLoop)".
  void InsertLoop(const KxmSmartPtr<KxmBrepLoop>& pzPos, const KxmSmartPtr<KxmBrepLoop>& pzLoop);
  void RemoveLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
  void RemoveAllLoop();
  bool IsSetLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop) const;
  void SetFirstLoopAsRing(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
  LoopRing& GetLoopRing() { return m_zLoopRing; }
  uint64_t GetLoopCount() const { return m_zLoopRing.GetSize(); }
  /// The first loop of type 0 in ring order, or null.
  KxmSmartPtr<KxmBrepLoop> GetOuterLoop() const;
  bool IsSetOuterLoop() const { return !GetOuterLoop().IsNull(); }
  /// Removes the current outer loop, then links this one first. Throws
  /// "!pzOuterLoop.IsNull()", "pzOuterLoop->IsOuter()". Returns true.
  bool SetOuterLoop(const KxmSmartPtr<KxmBrepLoop>& pzOuterLoop);
  /// Appends an inner loop. Throws "!pzLoop.IsNull()", "pzLoop->IsInner()".
  void AddInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);
  /// False when there is no outer loop; else removes it.
  bool RemoveOuterLoop();
  /// Throws "!pzLoop.IsNull()", "pzLoop->IsInner()", then as RemoveLoop.
  void RemoveInnerLoop(const KxmSmartPtr<KxmBrepLoop>& pzLoop);

  /// Leaves its trimmed surface, if any.
  void RemoveFromTSurface();
  KxmSmartPtr<KxmBrepTSurface> GetTSurface() const;
  TSurfaceRUH& GetTSurfaceRUH() { return m_zTSurfaceRUH; }
  /// The face is directly a child element of a scope.
  bool IsIsolatedFace() const { return GetOwnerScopeRUH().IsPairSet(); }

  /// The scope the element belongs to (back net first); null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// Stored in memento archives only; the setters announce the change.
  int32_t GetModifyNumber() const { return m_iModifyNumber; }
  void SetModifyNumber(int32_t iValue);
  int32_t GetAllModifyNumber() const { return m_iAllModifyNumber; }
  void SetAllModifyNumber(int32_t iValue);
  int32_t GetTrimStatus() const { return m_iTrimStatus; }
  void SetTrimStatus(int32_t iValue) { m_iTrimStatus = iValue; }
  int32_t GetCreateStatus() const { return m_iCreateStatus; }
  void SetCreateStatus(int32_t iValue) { m_iCreateStatus = iValue; }
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);
  /// The kernel's mesh of the face; set hands over its ownership (the object
  /// plug-in frees it when the face goes).
  void* GetMeshData() const { return m_pMeshData; }
  void SetMeshData(void* pMeshData) { m_pMeshData = pMeshData; }

 protected:
  /// Frees the mesh data through the plug-in; a failure is logged.
  ~KxmBrepFace() override;

 private:
  TFaceRing m_zTFaceRing{this};
  LoopRing m_zLoopRing{this};
  TSurfaceRUH m_zTSurfaceRUH{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iModifyNumber = 0;
  int32_t m_iAllModifyNumber = 0;
  int32_t m_iTrimStatus = 0;
  int32_t m_iCreateStatus = 0;
  int32_t m_aiReserved[2] = {0, 0};
  void* m_pMeshData = nullptr;
};

}  // namespace kfc
