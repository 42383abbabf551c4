// File names between the default encoding and the ANSI code page, converted
// only when the conversion keeps the name: a name is refused, never altered.
#pragma once

#include <string>

#include "kfc_utility/KxuString.h"

namespace kfc {

/// Puts the ANSI code page form of strName in *pstrAcp and returns true, or
/// returns false (*pstrAcp unchanged) when that form would name another file: a
/// character that the code page lacks, bytes invalid in the name's encoding, or
/// an embedded zero byte.
bool KfxGetExactAcpName(const KxuString& strName, std::string* pstrAcp);

/// The reverse: strAcp in the default encoding, or false when it would not
/// convert back to the same bytes.
bool KfxGetExactDefaultName(const std::string& strAcp, std::string* pstrName);

}  // namespace kfc
