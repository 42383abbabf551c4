// The open-loop recovery of the whole current model: every loaded body's faces
// get the vertices of coincident loop corners merged.
#pragma once

/// ax_RecoverOpenLoopInBody on every loaded body of the current model, in list
/// order. Result: that of the body walk (ax_DoForAllLoadedBodyInModel): 0; the
/// first non-zero body result, which ends the walk; 99 when the body list
/// cannot be walked.
int ax_RecoverOpenLoop();
