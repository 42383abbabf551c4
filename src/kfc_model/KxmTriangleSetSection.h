// The data-model element that stands for one section of a triangle set's
// out-of-core storage, so that sections take part in archiving and deletion.
#pragma once

#include <cstdint>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {

class KxmPolygonVolume;

/// Registered as "KxmTriangleSetSection" under KxmElement, creatable by name.
/// It records the section index it stands for (-1 until combined) and the
/// polygon volume whose triangle set holds the section. The out-of-core
/// storage is not part of this library yet: no section is ever combined, and
/// the section's own data is not archived.
class KxmTriangleSetSection : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmTriangleSetSection();

  /// The element's contents; in memento archives the storage key; the section
  /// index as a compact count.
  void SerializeContents(KxmArchive& ar) override;
  /// The element's contents, then the owning volume as an object reference
  /// (one of another class is refused by the typed reference).
  void SerializeSmartPtrs(KxmArchive& ar) override;
  /// A section has no element owner.
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  void OnDeleteElement() override;

  KxmPolygonVolume* GetPolygonVolume() const { return m_pzVolume; }
  /// Not counted: the volume owns the triangle set that holds the sections.
  void SetPolygonVolume(KxmPolygonVolume* pzVolume) { m_pzVolume = pzVolume; }
  int32_t GetSectionIndex() const { return m_iSectionIndex; }

 protected:
  ~KxmTriangleSetSection() override;

 private:
  KxmPolygonVolume* m_pzVolume = nullptr;
  int32_t m_iSectionIndex = -1;
  int32_t m_iStorageKey = 0;
};

}  // namespace kfc
