// The general element log entity of the error records: an element of any kind
// (bodies, attributes, representations, ...) in its kernel and data-model forms.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuString.h"
#include "zuk_file/KfiElementLogEntity.h"

namespace kfc {
class KxmModelSession;
}  // namespace kfc

namespace zuk {

/// The element as a kernel record.
struct st_Yrf2ElementData {
  uint8_t eType = 255;
  kfc::KxuString zIdentification{"", 0};
  int32_t iId = -1;  // -1: not taken
  bool bValid = false;

  /// From the kernel record pElement (null: invalid); the id only with bTakeId.
  /// Throws "ax_GetElementType" when the record's type cannot be read.
  void InitData(void* pElement, bool bTakeId);
  /// A self-closed "ZukEntity" (entityType, zukId above 0, cadId when not empty);
  /// nothing when invalid.
  void Serialize(std::ostream& zStream) const;
};

/// The element as a data-model element.
struct st_Yrf3ElementData {
  kfc::KxuString zType{"", 0};
  int32_t iId = 0;
  bool bValid = false;

  /// Throws "e3_ConvertEntity2TypeString" when the type text cannot be had.
  void InitData(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);
  void Serialize(std::ostream& zStream) const;
};

class st_GeneralElementLogEntity : public KfiElementLogEntity {
 public:
  /// A new entity on pzElement (null allowed); its data stay invalid until
  /// it is written or frozen.
  static std::unique_ptr<st_GeneralElementLogEntity> CreateInstance(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);

  /// Makes pzElement the entity's element and reads both forms of it; the
  /// kernel form only when the element has a kernel record.
  void UpdateElementData(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement);

  /// A version below 3, or an attribute of a representation, is written in
  /// the kernel form, else in the data-model form.
  int32_t OnSerialize(std::ostream& zStream, int32_t iLogVersion) override;
  /// The copy's element is the map's image of this element; without an image an
  /// unfrozen entity first reads its own element. The owner flag is not copied.
  std::unique_ptr<KfiElementLogEntity> OnCopyElementLogEntity(const kfc::KxmElementMap* pzElementMap) override;
  /// Drops a deleted element; without element the frozen flag; else freezes
  /// once (kernel id -1, owner flag for an attribute of a representation), true.
  bool OnConvertPointerToData() override;
  /// Nothing: the entity has no positions.
  void OnTransform(double dTol, const double adMatrix[16]) override;
  /// Whether both name the same element (or neither names one).
  bool OnIsThisElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) override;

  const kfc::KxmSmartPtr<kfc::KxmElement>& GetElement() const { return m_pzElement; }
  const st_Yrf2ElementData& GetYrf2Data() const { return m_zYrf2Data; }
  const st_Yrf3ElementData& GetYrf3Data() const { return m_zYrf3Data; }
  bool IsConverted() const { return m_bConverted; }
  bool IsOwnedByCompRep() const { return m_bOwnedByCompRep; }

 private:
  void DropDeletedElement();

  kfc::KxmSmartPtr<kfc::KxmElement> m_pzElement;
  st_Yrf2ElementData m_zYrf2Data;
  st_Yrf3ElementData m_zYrf3Data;
  bool m_bConverted = false;
  bool m_bOwnedByCompRep = false;
};

/// One error record under the model component of pzSession, for the result log.
/// No result log is initialised in this kernel, so nothing is stored and the
/// status is 0. Status: 0; 99 (null session, a session without model).
int e3_LogErrorInfoInModel(kfc::KxmModelSession* pzSession, int32_t iErrorCode, int32_t nElement,
                           const kfc::KxmSmartPtr<kfc::KxmElement>* apzElement, const char* acMessage);

}  // namespace zuk
