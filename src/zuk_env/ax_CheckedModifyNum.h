// The modification baseline of the checks: kernel start-up resets it, the repair
// passes raise it, and a check looks only at elements modified after it.
#pragma once

/// The baseline; -1 (everything counts as modified) after kernel start-up.
int ax_GetCheckedModifyNum();
/// Sets the baseline; repair passes set the current number to re-check only what they change.
void ax_SetCheckedModifyNum(int iModifyNum);
