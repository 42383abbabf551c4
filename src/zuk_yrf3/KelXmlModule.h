// The kernel's calls into the XML module: loaded from the program's own folder
// when the first XML work starts, so programs that read no XML never load Xerces-C.
#pragma once

#include <cstdint>
#include <string>

namespace zuk {

/// Initialises the Xerces-C platform, loading the module first when needed.
/// 0 ok; 1 the module cannot be loaded; 2 the parser refused. On failure
/// *pstrMessage (may be null) gets the loader's or the parser's message.
int KelXmlPlatformInitialize(const char* acLocale, std::string* pstrMessage);
/// Undoes one successful KelXmlPlatformInitialize.
void KelXmlPlatformTerminate();
/// True while the platform is initialised; false when the module was never loaded.
bool KelXmlPlatformIsInitialized();

/// Parses a local file with external entities and DTDs left unread. 0 well-formed;
/// 1 not well-formed or unreadable; 2 the platform is not initialised. The
/// parser's message goes to *pstrMessage (may be null).
int KelXmlCheckFile(const char* acPath, std::string* pstrMessage);

/// Platform initialisations and terminations passed to Xerces-C so far in this process.
struct KelXmlPlatformCounts {
  int64_t nInitialize;
  int64_t nTerminate;
};
KelXmlPlatformCounts KelGetXmlPlatformCounts();

}  // namespace zuk
