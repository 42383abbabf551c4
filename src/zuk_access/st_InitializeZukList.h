// Start-up registration of the list objects in the list access table and of
// the element-check functions of list types 0..38.
#pragma once

namespace zuk {
class KliListInterface;

/// A list singleton announces itself by a static object of this class beside
/// it; st_InitializeZukList then stores it under the type it reports.
class KliListSingletonRegistrar {
 public:
  explicit KliListSingletonRegistrar(const KliListInterface* pzList);
};

}  // namespace zuk

/// Empties the list access table, stores every announced list singleton under
/// its GetListType, and installs the element-check functions of list types
/// 0..38. A failure of the check-table installation is logged; start-up goes on.
void st_InitializeZukList();
