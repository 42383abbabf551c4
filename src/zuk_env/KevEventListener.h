// The kernel's listener of data-model events that the model record owns: it
// carries the model's XML reader options and collects what a read creates.
#pragma once

#include <cstdint>
#include <vector>

#include "kfc_model/KxmSmartPtr.h"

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
/// listener owns neither the vectors nor what it appends to them.
class KevEventListener {
 public:
  using ComponentVector = std::vector<kfc::KxmSmartPtr<kfc::KxmComponent>>;
  using ElementVector = std::vector<kfc::KxmSmartPtr<kfc::KxmElement>>;

  KevEventListener() = default;
  KevEventListener(const KevEventListener&) = delete;
  KevEventListener& operator=(const KevEventListener&) = delete;
  virtual ~KevEventListener();

  /// Calls the component callback when set and records the component when a
  /// read vector is set. The id is not used.
  virtual void OnCreateComponent(int32_t iComponentId, const kfc::KxmSmartPtr<kfc::KxmComponent>& pzComponent);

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
