// The kernel's assembly record _AX_ASSEMBLY: its place in the model's assembly
// list, its attribute index table and its data-model assembly.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "kfc_model/KxmYrf2ElementHeadInfo.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_IndexTable.h"

namespace kfc {
class KxmAssembly;
}

/// Made with new and deleted by ax_FreeAssembly; value-initialise it
/// (new _AX_ASSEMBLY{}) so that the plain fields start at zero.
struct _AX_ASSEMBLY {
  kfc::KxmYrf2ElementHeadInfo zHead;
  /// Place in the model's assembly list (list type 35).
  AxLinkControl zModelLink;
  _AX_INDEX_TABLE zAttrIndexTable;
  /// One counted reference; the KxmAssembly points back at the record.
  kfc::KxmSmartPtr<kfc::KxmAssembly> pzKxmAssembly;
};
