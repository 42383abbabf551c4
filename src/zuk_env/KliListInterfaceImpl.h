// The common base of the list objects over data-model relations: the three
// do-for-all loops and the swap that keeps both members alive while they move.
#pragma once

#include "zuk_list/KliListInterface.h"

namespace zuk {

/// The three loop forms over any list object, shared by every list class.
/// Each saves the current body before a walk over the model's body list (type
/// 31) and puts it back afterwards; the checking form only when the saved body
/// is still in the model. Results: 0; the first non-zero step result after the
/// error-mode rule; the failed callee's code when the snapshot cannot be had.
/// With bKeepMember (members are data-model object headers) the live walk holds
/// a reference on the member whose step runs, so that a step that releases it
/// leaves its next link readable.
int KliDoForAllLive(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                    int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd,
                    bool bKeepMember = false);
int KliDoForAllByTable(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                       int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd);
/// Members whose stored id is 0 or below cannot be found again and are skipped,
/// as are members their list's check function no longer finds.
int KliDoForAllByTableCheck(const KliListInterface& zList, void* pOwner, int iLoadMode, KliElementFunc pfFunc,
                            int iErrorMode, void* pUserData, int iProgressStart, int iProgressEnd);

/// Stateless like every list object; the subclasses fill the navigation and
/// edit operations of one list type.
class KliListInterfaceImplBase : public KliListInterface {
 public:
  /// Live walk from the first member around the ring; the next member is read
  /// after the step, so the step must not unlink the element it is given.
  int DoForAllWithDataPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                         int iProgressStart, int iProgressEnd) const override;
  /// Walk over a snapshot of the members.
  int DoForAllWithDataByTablePB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode, void* pUserData,
                                int iProgressStart, int iProgressEnd) const override;
  /// Snapshot walk that finds each member again before its step and skips the
  /// ones that are gone; list types 1..7 check the data-model objects instead.
  int DoForAllWithDataByTableCheckPB(void* pOwner, int iLoadMode, KliElementFunc pfFunc, int iErrorMode,
                                     void* pUserData, int iProgressStart, int iProgressEnd) const override;

  /// KliListInterface::Swap with a reference on both members' objects for the
  /// whole exchange: a member held only by its list survives being taken out.
  void Swap(void* pzLink0, void* pzLink1) const override;
};

}  // namespace zuk
