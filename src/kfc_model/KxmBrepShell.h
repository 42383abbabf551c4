// A B-rep shell: a member of its volume's ring, the ring of its T-faces (the
// faces used in it), its node in the scope's back net and its kernel values.
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmCompRepBackNet.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmRUH1ToN.h"
#include "kfc_model/KxmRUHNTo1.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepShell" under KxmElement, creatable by name.
class KxmBrepShell : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using VolumeRUH = KxmRUHNTo1<KxmBrepVolumeShellRelation>;
  using TFaceRing = KxmRUH1ToN<KxmBrepShellTFaceRelation>;
  using BackNetRUH = KxmRUHNTo1<KxmBackNetRelation<KxmBrepShell>>;

  KxmBrepShell();

  /// The element's contents, then the closure code and the two further values.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, the volume link, the T-faces, then the back-net node
  /// (memento archives, or schema 50 and above).
  void SerializeRelations(KxmArchive& ar) override;
  /// Under the back-net condition, the plug-in's attach hook of the kind.
  void OnPostSerialize(KxmArchive& ar) override;
  /// The base step, then the plug-in's detach hook of the kind.
  void OnPreDeleteThisWithoutThrowEvent() override;
  /// FindBelongingCompRepScope as an element-owner scope.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  uint8_t GetElementTypeCode() const override { return 8; }
  bool IsPersistIdSupported() const override { return true; }
  /// Deletes the T-faces, leaves the volume and the back net, then the element's step.
  void OnDeleteElement() override;

  // The T-face ring. Throws "!pzTFace.IsNull()" and "IsSetTFace(pzTFace)".
  void InsertTFace(const KxmSmartPtr<KxmBrepTFace>& pzPos, const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void AddTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void RemoveTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  void RemoveAllTFace();
  bool IsSetTFace(const KxmSmartPtr<KxmBrepTFace>& pzTFace) const;
  void SetFirstTFaceAsRing(const KxmSmartPtr<KxmBrepTFace>& pzTFace);
  TFaceRing& GetTFaceRing() { return m_zTFaceRing; }
  uint64_t GetTFaceCount() const { return m_zTFaceRing.GetSize(); }

  KxmSmartPtr<KxmBrepVolume> GetVolume() const;
  VolumeRUH& GetVolumeRUH() { return m_zVolumeRUH; }
  /// The scope the element belongs to (back net first); null when none.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  /// The owner representation of that scope; null when none.
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;
  /// The back net that the back-net node names; null while unlinked.
  KxmCompRepBackNet* GetCompRepBackNet() const;
  BackNetRUH& GetBackNetRUH() { return m_zBackNetRUH; }

  /// 0 closed, 1 open, -1 not determined.
  int32_t GetClosureCode() const { return m_iClosureCode; }
  /// Announces the change first (as do the setters of the stored values).
  void SetClosureCode(int32_t iValue);
  int32_t GetStoredValue1() const { return m_iStoredValue1; }
  void SetStoredValue1(int32_t iValue);
  int32_t GetStoredValue2() const { return m_iStoredValue2; }
  void SetStoredValue2(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepShell() override;

 private:
  VolumeRUH m_zVolumeRUH{this};
  TFaceRing m_zTFaceRing{this};
  BackNetRUH m_zBackNetRUH{this};
  int32_t m_iClosureCode = -1;
  int32_t m_iStoredValue1 = -1;
  int32_t m_iStoredValue2 = -1;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
