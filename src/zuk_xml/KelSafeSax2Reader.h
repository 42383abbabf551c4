// The one way this module makes a SAX2 reader: one that reads nothing but the
// document it is given, so input from outside can never make it fetch or open more.
#pragma once

#include <memory>

#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace zuk {

/// A SAX2 reader with the parser's defaults, except that external DTDs are not
/// loaded, every external entity resolves to empty text, and the parser never
/// falls back to its own resolution (so no URL is ever opened) even when a caller
/// installs an entity resolver that answers null. The platform must be initialised.
std::unique_ptr<xercesc::SAX2XMLReader> KelCreateSafeSax2Reader();

/// Drops the platform's network accessor; called after every platform
/// initialisation so that no URL can be fetched even by a reader made elsewhere.
void KelDropNetAccessor();

}  // namespace zuk
