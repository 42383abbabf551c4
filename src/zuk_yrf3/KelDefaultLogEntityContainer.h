// The log entity container of every element owner that is not a component
// representation; it adds nothing to the common part.
#pragma once

#include "zuk_yrf3/KelLogEntityContainer.h"

namespace zuk {

/// Registered as "KelDefaultLogEntityContainer" (library "ZUK"), creatable by name.
class KelDefaultLogEntityContainer : public KelLogEntityContainer {
  KXM_DECLARE_RUNTIME_CLASS()

 public:
  KelDefaultLogEntityContainer();

 protected:
  ~KelDefaultLogEntityContainer() override;
};

}  // namespace zuk
