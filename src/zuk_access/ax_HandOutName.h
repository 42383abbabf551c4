// How the name getters of assemblies and instances hand a name to the caller:
// into an optional buffer and an optional length, "" and 0 when unnamed.
#pragma once

#include <string>

/// With acBuffer and nBuffer > 0, the name (multibyte, cut to the buffer) or
/// "" when bNamed is false; with pnLength, the name's length or 0. Non-zero
/// only when copying into the buffer failed.
int ax_HandOutName(bool bNamed, const std::string& strName, int nBuffer, int* pnLength, char* acBuffer);
