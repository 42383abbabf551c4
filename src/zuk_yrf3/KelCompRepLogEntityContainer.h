// The log entity container of a component representation (the kind that also
// keeps the representation's mass-property and application log caches).
#pragma once

#include "zuk_yrf3/KelLogEntityContainer.h"

namespace zuk {

/// Registered as "KelCompRepLogEntityContainer" (library "ZUK"), creatable by name.
class KelCompRepLogEntityContainer : public KelLogEntityContainer {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KelCompRepLogEntityContainer();

 protected:
  ~KelCompRepLogEntityContainer() override;
};

}  // namespace zuk
