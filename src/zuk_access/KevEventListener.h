// The kernel's listener of data-model events that the model record owns: it keeps
// the log entity containers in step with element-owner copies and transforms,
// carries the model's XML reader options and collects what a read creates.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmZukElementOwnerEventListener.h"
#include "zuk_yrf3/KelYrf3XmlReaderEventListener.h"

namespace kfc {
class KxmComponent;
class KxmElement;
class KxmObject;
}  // namespace kfc

namespace zuk {

/// The model's XML reader options, copied in and out as one block.
struct KevYrf3ReaderOption {
  int32_t iFirst = 1;
  int32_t iSecond = 1;
  /// Called with each component the reader creates; null: none.
  void (*pfnComponentCallBack)(kfc::KxmObject* pzComponent) = nullptr;
  uint64_t nWord = 0;
  int32_t iThird = 1;
};

/// Lives in the model record's data-model link. The read functions point the
/// two vectors at their own for the length of a read and clear them after; the
/// listener owns neither the vectors nor what it appends to them. The handlers
/// that can fail log under their own names and rethrow to the code that raised
/// the event.
class KevEventListener : public kfc::KxmZukElementOwnerEventListener, public KelYrf3XmlReaderEventListener {
 public:
  using ComponentVector = std::vector<kfc::KxmSmartPtr<kfc::KxmComponent>>;
  using ElementVector = std::vector<kfc::KxmSmartPtr<kfc::KxmElement>>;

  KevEventListener() = default;
  ~KevEventListener() override;

  /// Copies the source's log entity container into the owner's, which is made
  /// when missing; nothing when the source has none.
  void OnPostCopyAllAttribute(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner,
                              const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzSource,
                              kfc::KxmElementMap* pzElementMap) override;
  /// Transforms the owner's log entity container, when it has one.
  void OnPostTransformAllAttribute(const kfc::KxmSmartPtr<kfc::KxmElementOwner>& pzOwner, double dScale,
                                   const double adTransform[16]) override;
  /// Calls the component callback when set and records the component when a
  /// read vector is set. The id is not used.
  void OnCreateComponent(int32_t iComponentId, const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent) override;
  /// An attribute of the model component is entered, with id -1, among the
  /// unindexed elements of the current model's index table and recorded when a
  /// read vector is set; attributes of other components are left alone.
  void OnCreateComponentAttribute(const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent,
                                  const kfc::KxmSmartPtr<kfc::KxmElement>& pzAttribute) override;

  KevYrf3ReaderOption& GetReaderOption() { return m_zReaderOption; }
  const KevYrf3ReaderOption& GetReaderOption() const { return m_zReaderOption; }

  void SetCreatedAttributeVector(ElementVector* pvecAttributes) { m_pvecCreatedAttributes = pvecAttributes; }
  void SetCreatedComponentVector(ComponentVector* pvecComponents) { m_pvecCreatedComponents = pvecComponents; }
  ElementVector* GetCreatedAttributeVector() const { return m_pvecCreatedAttributes; }
  ComponentVector* GetCreatedComponentVector() const { return m_pvecCreatedComponents; }

 private:
  KevYrf3ReaderOption m_zReaderOption;
  ElementVector* m_pvecCreatedAttributes = nullptr;
  ComponentVector* m_pvecCreatedComponents = nullptr;
};

}  // namespace zuk
