// A plain data-model object without data of its own, for code above the data
// model that needs an object of the model for something of its own.
#pragma once

#include "kfc_model/KxmObject.h"

namespace kfc {

/// Registered as "KxmObjectWrapper" under KxmObject, creatable by name.
class KxmObjectWrapper : public KxmObject {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KxmObjectWrapper();

 protected:
  ~KxmObjectWrapper() override;
};

}  // namespace kfc
