// The attribute element: a typed element kept in an owner's scope, carrying the
// version-2 data slots and keyword properties of the neutral file's attributes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kfc_model/KxmAttributeYrf2PropertyUtil.h"
#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmElementOwnerScope.h"
#include "kfc_model/KxmRUHNTo1.h"

namespace kfc {

class KxmComponent;
class KxmElementMap;
class KxmElementOwner;
class KxmGenericRUHListRelation;
class KxmImportedElementBase;
class KxmModelSession;

/// Bytes of a raw data record: up to 88 bytes of data and a terminating zero.
constexpr int32_t KXM_LEN_EACH_RECORD_ALLOC = 89;
/// The kernel's element type code of attributes.
constexpr uint8_t AX_ATTRIBUTE_TYPE = 14;

/// Registered as "KxmAttribute" under KxmElement; the factory makes an empty
/// attribute (type 0, no data, no properties, no owner).
///
/// Data slot i holds either a raw record of 89 bytes or a text, kept as the
/// element's text property "$YRF2Data/$<i>"; setting one form removes the other.
/// Slots from the data length up to the allocation length are reserved, not in
/// use. Version-2 properties are (key, content) pairs in insertion order;
/// duplicates are allowed.
///
/// Element properties are named lists of referenced elements, kept as generic
/// relations under the key's meaning code; an element of another owner is
/// referred to through an imported element of this attribute's owner.
///
/// Failed preconditions throw KxuRuntimeError with the failed expression, before
/// anything changes; every operation reports under "KxmAttribute::<name>".
class KxmAttribute : public KxmElement {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  using ScopeRUH = KxmRUHNTo1<KxmScopeAttributeRelation>;
  using Yrf2Property = std::pair<KxuString, KxuString>;

  KxmAttribute();

  // ---- hooks -----------------------------------------------------------------

  /// Element contents, type, version-2 properties, data length and, in raw
  /// archives only, the raw records.
  void SerializeContents(KxmArchive& ar) override;
  /// Element relations, then the scope link (carried by raw archives only).
  void SerializeRelations(KxmArchive& ar) override;
  uint8_t GetElementTypeCode() const override { return AX_ATTRIBUTE_TYPE; }
  bool IsPersistIdSupported() const override { return true; }
  /// False for type 0 and the working types 1000000 to 1000101.
  bool IsObjectWithPersistId() const override;
  KxmSmartPtr<KxmElementOwnerScope> GetElementOwnerScope() const override;
  /// Leaves the scope (which counts it out), then the element's own step.
  void OnDeleteElement() override;
  /// The container's type; else 5 for an element property; else 0.
  KxmEnumPropertyType OnGetPropertyTypeForZukInternalUse(const KxmPropertyKey& zKey) const override;
  /// The container's property, else every relation of the element property.
  bool OnRemovePropertyForZukInternalUse(const KxmPropertyKey& zKey) override;
  /// The raw records and version-2 properties of another attribute; their number.
  int32_t CopyPropertiesOutOfValueMapFrom(const KxmSmartPtr<KxmElement>& pzSourceElement) override;
  /// Transforms the positions and directions the type keeps in text; failures
  /// are reported and end only the step they happen in.
  void OnPostTransformProperties(double dZeroTol, const double adMatrix[16]) override;

  // ---- type --------------------------------------------------------------------

  /// Stores the type; an attribute that now carries a persistent id and has
  /// none gets one.
  void SetAttributeType(int32_t iType);
  int32_t GetAttributeType() const { return static_cast<int32_t>(m_nAttributeType); }
  /// "invalid attribute type" when the type has no base length.
  int32_t GetYrf2DataLenBase() const;

  // ---- data slots ----------------------------------------------------------------

  int32_t GetYrf2DataLength() const { return m_nDataLength; }
  int32_t GetYrf2DataAllocationLength() const { return m_nDataAllocLength; }
  /// Grows the slots to n; never shrinks.
  void ReserveYrf2Data(int32_t n);
  /// "0 <= iNewDataLength"; slots from n on lose their value. Growing reserves nothing.
  void ResizeYrf2Data(int32_t iNewDataLength);
  /// A new zero-filled record in slot i, which must have none.
  void AllocYrf2DataAt(int32_t i);
  /// Every record, every slot text and the slots themselves; both lengths 0.
  void FreeYrf2Data();
  /// The text form of slot i; "0 <= i", "i < GetYrf2DataAllocationLength()".
  void SetYrf2DataAt(int32_t i, const std::string& strText);
  /// The raw form: nChar bytes and a zero. "pcData != NULL", "0 <= i",
  /// "i < GetYrf2DataAllocationLength()", "0 <= nChar", "nChar < KXM_LEN_EACH_RECORD_ALLOC".
  void SetYrf2DataBinaryAt(int32_t i, const char* pcData, int32_t nChar);
  /// The text of slot i; "bFound" when it has none (raw records included).
  std::string GetYrf2DataAt(int32_t i) const;
  /// The raw record of slot i (89 bytes), null when it has none.
  const char* GetYrf2DataBinaryAt(int32_t i) const;
  bool HasYrf2DataAt(int32_t i) const;
  /// Appends the texts after the data length.
  void AddYrf2Data(const std::vector<std::string>& vecTexts);

  // ---- version-2 properties --------------------------------------------------------

  int32_t GetYrf2PropertyCount() const { return static_cast<int32_t>(m_vecYrf2Properties.size()); }
  /// "acKey != NULL", "acContent != NULL", "Too long key" (above 20 bytes).
  void AddYrf2Property(const char* acKey, const char* acContent, int32_t iMode);
  void AddYrf2PropertyRawDataForZukInternalUse(const KxuString& strKey, const KxuString& strContent);
  std::vector<int32_t> FindYrf2Property(const char* acKey) const;
  void GetYrf2PropertyRawDataAtForZukInternalUse(int32_t i, KxuString* pstrKey, KxuString* pstrContent) const;
  void GetYrf2PropertyAt(int32_t i, int32_t iPad, KxuString* pstrKey, KxuString* pstrContent) const;
  /// "zProp.first == strKey".
  void SetYrf2PropertyAt(int32_t i, const char* acKey, const char* acContent, int32_t iMode);
  /// Arrays of new zero-terminated strings (KfxCallocMemory), freed by the
  /// caller; none without properties. Nothing stays allocated on a failure.
  void GetAllYrf2Property(int32_t iPad, int32_t* pnCount, char*** pppcKeys, char*** pppcContents) const;
  /// "pvecAcpText != NULL"; the properties in the neutral file's line form.
  void GetAllYrf2PropertyAsYrf2DataFormat(std::vector<std::string>* pvecAcpText) const;
  /// Replaces the properties by those of the lines; lines that end early throw
  /// "it != itEnd", keeping the properties read before.
  void SetAllYrf2PropertyByYrf2DataFormat(const std::vector<std::string>& vecAcpText);

  // ---- element properties ------------------------------------------------------------

  /// Appends a reference to the element under the key; the relation made, or
  /// null when the element is referred to already. "pzElement.IsNull()" for null.
  KxmGenericRUHListRelation* InsertElementProperty(const KxmPropertyKey& zKey, const KxmSmartPtr<KxmElement>& pzElement);
  /// The same, before the relation of pzPosition under the key (null: at the end).
  KxmGenericRUHListRelation* InsertElementProperty(const KxmPropertyKey& zKey, const KxmSmartPtr<KxmElement>& pzPosition,
                                                   const KxmSmartPtr<KxmElement>& pzElement);
  /// The relations under the key, in order; false when there is none.
  bool GetElementProperty(const KxmPropertyKey& zKey, int32_t* pnCount,
                          std::vector<KxmGenericRUHListRelation*>* pvecRelations) const;
  /// The referenced elements, imported elements resolved through their alias.
  bool GetElementPropertyAsElement(const KxmPropertyKey& zKey, int32_t* pnCount,
                                   std::vector<KxmSmartPtr<KxmElement>>* pvecElements) const;
  /// Re-creates in pzOwner the reference pzImported made, and inserts it.
  bool AddElementReference(const KxmPropertyKey& zKey, const KxmSmartPtr<KxmImportedElementBase>& pzImported,
                           const KxmSmartPtr<KxmElementOwner>& pzOwner, const KxmElementMap* pzElementMap);
  /// Every element property of pzSource, with its elements mapped.
  void CopyAttrUseRelationsFrom(const KxmSmartPtr<KxmAttribute>& pzSource, const KxmElementMap* pzElementMap);

  // ---- owner -------------------------------------------------------------------------

  ScopeRUH& GetScopeRUH() { return m_zScopeRUH; }
  /// Leaves the owner's scope, which lets go of its reference (the attribute
  /// dies unless somebody else holds it). Nothing when in no scope.
  void DetachFromElementOwner();
  /// The model component of the session's model: the owner of model attributes.
  static KxmSmartPtr<KxmElement> GetModelComponentElement(KxmModelSession* pzModelSession);

 protected:
  /// Frees the records and slots, then the element.
  ~KxmAttribute() override;

 private:
  /// The meaning code of an element-property key (relation-key category).
  int32_t GetElementPropertyCode(const KxmPropertyKey& zKey) const;
  void CheckSlotIndex(int32_t i, int iLine) const;
  /// Removes the text form of slot i; true when there was one.
  bool RemoveSlotText(int32_t i);

  ScopeRUH m_zScopeRUH{this};
  uint32_t m_nAttributeType = 0;
  int32_t m_nDataAllocLength = 0;
  int32_t m_nDataLength = 0;
  std::vector<std::unique_ptr<char[]>> m_vecData;
  std::vector<Yrf2Property> m_vecYrf2Properties;
};

using KxmAttributePtr = KxmSmartPtr<KxmAttribute>;

}  // namespace kfc
