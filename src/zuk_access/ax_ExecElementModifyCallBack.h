// Runs the element-modify callbacks that the host registered on the model for
// one kind of change, after the kernel raised an element's modification number.
#pragma once

/// Kinds: 0 point, 1 vertex, 2 curve, 3 edge, 4 TSur, 5 surface, 6 face. The
/// callbacks of the kind run in registration order, each with pElement as given
/// and its user data, while the element whose registration is tested (the
/// point's vertex, the curve's edge, the surface's TSur, else the element) is in
/// its body's id table. An element outside any body runs none.
/// Status: 0 (also when no callback is registered); 99 "pzElm != 0" null
/// element, "Unknown Type", a failed lookup named by its callee, "eTypeCheck ==
/// eTypeZuk", or "ax_CheckIndexTable" (the dispatch stops there).
int ax_ExecElementModifyCallBack(void* pElement, int iKind);

/// One modification of an element: both its modification numbers raised, then
/// the callbacks of the kind run on pElement. A failing host callback does not
/// undo the count.
template <class Element>
void ax_CountModification(Element& zElement, void* pElement, int iKind) {
  zElement.SetModifyNumber(zElement.GetModifyNumber() + 1);
  zElement.SetAllModifyNumber(zElement.GetAllModifyNumber() + 1);
  (void)ax_ExecElementModifyCallBack(pElement, iKind);
}
