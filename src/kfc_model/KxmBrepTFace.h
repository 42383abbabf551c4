// The use of a B-rep face in a shell: a member of the shell's ring (the shell
// keeps it) and of the face's ring of uses (it keeps the face).
#pragma once

#include <cstdint>

#include "kfc_model/KxmBrepRelations.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmCompRep;
class KxmCompRepScope;

/// Registered as "KxmBrepTFace" under KxmElement, creatable by name.
class KxmBrepTFace : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ShellRUH = KxmRUHNTo1<KxmBrepShellTFaceRelation>;
  using FaceRUH = KxmRUHNTo1<KxmBrepFaceTFaceRelation>;

  KxmBrepTFace();

  /// The element's contents, then the direction as a compact count.
  void SerializeContents(KxmArchive& ar) override;
  /// The base relations, the shell link, the face link.
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return 7; }
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the face (which may then go) and the shell.
  void OnDeleteElement() override;

  /// The scope of the shell; else that of the face when the face is in a back net.
  KxmSmartPtr<KxmCompRepScope> FindBelongingCompRepScope() const;
  KxmSmartPtr<KxmCompRep> FindBelongingCompRep() const;

  KxmSmartPtr<KxmBrepShell> GetShell() const;
  KxmSmartPtr<KxmBrepFace> GetFace() const;
  ShellRUH& GetShellRUH() { return m_zShellRUH; }
  FaceRUH& GetFaceRUH() { return m_zFaceRUH; }

  /// 1 used along the face's normal, -1 against it, 0 not determined.
  int32_t GetDirection() const { return m_iDirection; }
  /// Announces the change first.
  void SetDirection(int32_t iValue);
  /// Reserved values 0 and 1 (never archived); others throw "iIndex == 0 || iIndex == 1".
  int32_t GetReservedValue(int32_t iIndex) const;
  void SetReservedValue(int32_t iIndex, int32_t iValue);

 protected:
  ~KxmBrepTFace() override;

 private:
  ShellRUH m_zShellRUH{this};
  FaceRUH m_zFaceRUH{this};
  int32_t m_iDirection = 0;
  int32_t m_aiReserved[2] = {0, 0};
};

}  // namespace kfc
