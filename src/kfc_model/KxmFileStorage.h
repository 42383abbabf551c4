// The file storage that keeps whole files under file ids for an owner's
// attached-file map; held through counted pointers.
#pragma once

#include "kfc_utility/KxuRefCountPointeeBase.h"

namespace kfc {

/// Base of the storages (in memory, in a temporary directory) that create and
/// hold the stored files of an attached-file map.
class KxmFileStorage : public KxuRefCountPointeeBase {
 public:
  ~KxmFileStorage() override = default;
};

}  // namespace kfc
