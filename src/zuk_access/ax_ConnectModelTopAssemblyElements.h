// Generic relations from the model component to the model's top assemblies and
// bodies, which the undo machinery needs to reach them, made and removed.
#pragma once

#include "zuk_access/ax_ModelRecord.h"

// Guarded frame: 0, or 99 after the report. The first failure ends the walk;
// elements visited before it stay linked or unlinked. Linking is idempotent and
// unlinking an element that is not linked is no error.

/// Over the top occurrence trees: the assembly ("$ZukUndo/ModelTopAssembly")
/// and the body ("$ZukUndo/ModelTopBody") related to each root occurrence.
int ax_ConnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel);
int ax_DisconnectModelTopAssemblyElementsForUndo(_AX_MODEL* pzModel);
/// Over the body records of the model: each data-model body ("$ZukUndo/ModelTopBody").
int ax_ConnectModelBodyElementsForUndo(_AX_MODEL* pzModel);
int ax_DisconnectModelBodyElementsForUndo(_AX_MODEL* pzModel);
