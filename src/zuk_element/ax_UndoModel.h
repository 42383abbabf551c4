// Model undo as the kernel offers it; so far the block bits by which other parts
// of the kernel forbid enabling undo.
#pragma once

/// Sets (bBlocked not 0) or clears block bit iBlockIndex (0 to 31). Bit 0 is
/// process-wide and survives start-up and shut-down; bits 1 to 31 belong to the
/// kernel environment and are cleared by start-up. Status: 0; 99 for an index
/// outside 0 to 31 (reported, nothing changed).
int ax_SetUndoBlocked(int iBlockIndex, int bBlocked);
/// Always 0; *pbBlocked = 1 when bit 0 is set, or when the kernel is initialised
/// and any of bits 1 to 31 is set, else 0. Null: 99 ("pbBlocked != NULL").
int ax_IsUndoBlocked(int* pbBlocked);
