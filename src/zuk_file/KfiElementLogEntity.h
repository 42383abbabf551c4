// An element log entity: names one model element inside a result-log record,
// live while the element exists and frozen into stored data before it goes.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>

#include "kfc_model/KxmElement.h"
#include "kfc_model/KxmSmartPtr.h"

namespace kfc {
class KxmElementMap;
}  // namespace kfc

namespace zuk {

/// Abstract, without data; owners delete entities through the virtual destructor.
class KfiElementLogEntity {
 public:
  KfiElementLogEntity() = default;
  KfiElementLogEntity(const KfiElementLogEntity&) = delete;
  KfiElementLogEntity& operator=(const KfiElementLogEntity&) = delete;
  virtual ~KfiElementLogEntity();

  /// OnSerialize, with any exception logged and turned into 99.
  int32_t Serialize(std::ostream& zStream, int32_t iLogVersion);

  /// Writes the entity. Status: 0 written or nothing to write; 1 no element; 99.
  virtual int32_t OnSerialize(std::ostream& zStream, int32_t iLogVersion) = 0;
  /// A new entity for a copy of the model, owned by the caller.
  virtual std::unique_ptr<KfiElementLogEntity> OnCopyElementLogEntity(const kfc::KxmElementMap* pzElementMap) = 0;
  /// Freezes the element's data; false when the entity describes nothing.
  virtual bool OnConvertPointerToData() = 0;
  virtual void OnTransform(double dTol, const double adMatrix[16]) = 0;
  virtual bool OnIsThisElement(const kfc::KxmSmartPtr<kfc::KxmElement>& pzElement) = 0;
};

/// The title of a kernel element type code: "Vertex", "Edge", "Uv", "Surface",
/// "Loop", "Face", "Shell", "Volume", "Body", "Attribute", "Assembly",
/// "Instance", else "Unknown", into 17 bytes at acText (zero-filled).
/// Status: 0; -1 for the model (11), acText untouched.
int ax_ConvertEntityType2TypeString(uint8_t eType, char* acText);

}  // namespace zuk
