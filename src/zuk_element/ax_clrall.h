// Kernel shut-down: closes the model's files and the status file, frees every
// assembly, instance and body in both element forms, deletes the data-model
// model and the model record, so that the kernel can be started again.
#pragma once

#include "kfc_model/KxmSmartPtr.h"
#include "zuk_access/ax_AssemblyRecord.h"
#include "zuk_access/ax_BodyRecord.h"
#include "zuk_access/ax_ModelRecord.h"
#include "zuk_list/ax_ElementHandle.h"

namespace kfc {
class KxmCompRep;
}

/// Undoes ax_inienv; nothing on a kernel that was never started. Failures of
/// single steps are reported and the next step runs.
/// Status: 0, or the code of the failed listing of the model's bodies.
int ax_clrall();

/// Frees every assembly and instance record of the model. With bDeleteYrf3 the
/// data-model elements go too; without it they stay (with their links to the
/// freed records cleared) and the instances leave their bodies' lists.
/// Status: the result of ax_GetAllAssembly; 12 "ax_GetAllAsmInst"; 13 "push
/// back KxmAsmInstPtr"; 14 "ax_GetModelAllAssembly".
int st_FreeAllAssemblies(int bDeleteYrf3);
/// st_FreeAllAssemblies keeping the data-model elements.
int ax_FreeAllYrf2Assemblies();
/// st_FreeAllAssemblies deleting the data-model elements.
int ax_FreeAllAssemblies();
/// With bDeleteYrf3, deletes the instance's occurrence instance; then frees
/// the instance record and clears *ppzInstance. Status: 0; 99.
int st_FreeAsmInst(_AX_INSTANCE** ppzInstance, int bDeleteYrf3);

/// Clears the body's representation scope and, unless the representation is a
/// B-rep one, the body's kernel records. Status: 0; 99.
int ax_ClearBodyAllElements(_AX_BODY* pzBody);
/// Clears the body's kernel records: meshes, primitives, histories, index
/// tables, preview. Status: 0; 99.
int ax_ClearBodyYrf2Elements(_AX_BODY* pzBody);
/// Raises an error (reported under its own name) on failure.
void st_ClearBodyYrf2Elements(_AX_BODY* pzBody);
/// Deletes the body's representation and occurrence (its occurrence tree when
/// the occurrence is a root). Status: 0; 99 ("pzBody != 0", a failed getter).
int ax_DeleteBodyYrf3Element(_AX_BODY* pzBody);
/// Deletes the assembly's occurrence (or tree) and component. Status: 0; 99.
int ax_DeleteAssemblyYrf3Element(_AX_ASSEMBLY* pzAssembly);
/// Frees the kernel records of every component of the data-model model and
/// keeps the data-model model. Status: 0; 99.
int ax_ClearZukBodyAndZukAssembly(_AX_MODEL* pzModel);
/// Removes the body's curve and surface data files where they exist.
void ax_DeleteBodyTempDataFile(const _AX_BODY* pzBody);

/// Terminate the index tables of a body (live, then stored), an assembly or the
/// model. Status: the last getter's result for a body; 0 or the failed getter's
/// code for an assembly or the model.
int ax_FreeIndexInBody(_AX_BODY* pzBody);
int ax_FreeIndexInAssembly(_AX_ASSEMBLY* pzAssembly);
int ax_FreeIndexInModel(_AX_MODEL* pzModel);

/// The model's assemblies (list 35) in an array the caller frees with ax_free.
/// Status: that of ax_GetAllElement.
int ax_GetModelAllAssembly(_AX_MODEL* pzModel, int* pnAssembly, _AX_ASSEMBLY*** papAssembly);
