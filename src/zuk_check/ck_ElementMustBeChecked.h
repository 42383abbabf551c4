// The modification baseline of the checks: an element counts as modified, and is
// checked again, when its modification number is above it.
#pragma once

/// The baseline; -1 (everything counts as modified) after kernel start-up.
int ax_GetCheckedModifyNum();
/// Sets the baseline; repair passes set the current number to re-check only what they change.
void ax_SetCheckedModifyNum(int iModifyNum);
