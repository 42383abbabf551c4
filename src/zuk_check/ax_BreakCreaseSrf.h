// The crease breaking of the whole current model: every loaded body's trimmed
// surfaces are broken along the iso lines where they crease.
#pragma once

/// ax_BreakCreaseSrfInBody on every loaded body of the current model, in list
/// order. Result: that of the body walk (ax_DoForAllLoadedBodyInModel): 0; the
/// first non-zero body result, which ends the walk; 99 when the body list
/// cannot be walked.
int ax_BreakCreaseSrf();
