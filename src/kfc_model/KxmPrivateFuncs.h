// Library-internal functions that other modules of the data model call in the
// middle of their own work, such as creating an object while an archive is read.
#pragma once

#include <cstdint>

namespace kfc {

class KxmObject;
class KxmObjectFamily;
class KxmObjectHeader;

/// A new object of the family's class with id iClassId (following the class's
/// replacements), with its family set and a new header (without a UUID when
/// bNoNewUuid). No post-creation hook runs: the caller runs it when the object
/// is complete. Throws "pzFamily != NULL", "!pzRuntimeClassTable.IsNull()",
/// the table's lookup errors and "pzObjectBase != NULL" when nothing is made.
/// Given an existing header, the object takes its place in it instead (told
/// through OnReplaceObjectInHeader with the header's previous object). The
/// session's model-event listeners hear of the new object (event 0).
KxmObject* KfxCreateObjectWithoutThrowPostCreate(KxmObjectFamily* pzFamily, uint32_t iClassId,
                                                 KxmObjectHeader* pzHeader, bool bNoNewUuid);

}  // namespace kfc
