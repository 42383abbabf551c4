// Library-internal functions that other modules of the data model call in the
// middle of their own work, such as creating an object while an archive is read.
#pragma once

#include <cstdint>
#include <map>

#include "kfc_model/KxmHatchingPattern.h"
#include "kfc_model/KxmSmartPtr.h"
#include "kfc_utility/KxuRefCountPtr.h"

namespace kfc {

class KxmElementMap;
class KxmElementOwner;
class KxmModelSession;
class KxmObject;
class KxmObjectFamily;
class KxmObjectHeader;

/// Source pattern to the pattern that stands for it in another session. The
/// keys are only compared, never followed.
using KxmHatchingPatternMap = std::map<const KxmHatchingPattern*, KxmHatchingPatternPtr>;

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

/// After pzNewPointee was cloned from pzOriginalPointee: for every alias of the
/// original's scope that designates an element, the element's copy (from
/// zMap) takes over the element references to it. Throws
/// "! pzOriginalPointee.IsNull()", "! pzNewPointee.IsNull()",
/// "pzOriginalPointee->IsAliasLoaded()", "pzNewPointee->IsAliasLoaded()" and,
/// for a designated element without a copy, "! pzDstElm.IsNull()".
void KfxCopyElementReferenceOfPointerElementProperty(const KxmSmartPtr<KxmElementOwner>& pzOriginalPointee,
                                                     const KxmSmartPtr<KxmElementOwner>& pzNewPointee,
                                                     const KxmElementMap& zMap);

/// Registers every material colour of the source session in the destination
/// session (hash-key order, equal keys in source id order). Both session
/// references are released at the end.
void KfxMergeMaterialColor(KxuRefCountPtr<KxmModelSession> pzSourceSession,
                           KxuRefCountPtr<KxmModelSession> pzDestinationSession);

/// Enters every pattern of the source model into mapPatterns, mapped to the
/// destination model's pattern of the same name and content, or to a copy made
/// in the destination when it has none. Both session references are released
/// at the end.
void KfxMergeHatchingPatternContainer(KxuRefCountPtr<KxmModelSession> pzSourceSession,
                                      KxuRefCountPtr<KxmModelSession> pzDestinationSession,
                                      KxmHatchingPatternMap& mapPatterns);

/// Rewrites the hatching-pattern properties of an element that moves into the
/// family pzDestinationFamily: each takes the mapped pattern (the same pattern
/// when the map is empty or does not hold it), and the element takes the
/// family. Objects that are no elements, and elements without such
/// properties, stay as they are.
void KfxOverWriteHatchingPatternProperty(const KxmSmartPtr<KxmObject>& pzObject, KxmObjectFamily* pzDestinationFamily,
                                         const KxmHatchingPatternMap& mapPatterns);

}  // namespace kfc
