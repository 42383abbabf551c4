// Choosing the kernel's temporary directory at start-up, and the process's
// private directory below it that holds the temporary data files.
#pragma once

#include <string>

/// Takes acDirectory (ANSI code page) as the temporary directory when it is a
/// directory the process may write to. Returns whether it was taken; a taken
/// directory too long to store leaves the stored one as it was.
bool st_SetTempDirectoryWithAcpString(const char* acDirectory);

/// Chooses the temporary directory: the given one (default encoding), else the
/// first usable of DF_ZUK_TEMP_DIR, TEMP, TMP and TMPDIR, else the folder of the
/// model's file to write (no access test), else HOMEDRIVE + HOMEPATH, else "".
/// Status: 0; 99 when an error was caught.
int ax_PrepareTempDirectory(const char* acDirectory);

/// The private directory (mode 0700, made once per process with a name nobody
/// can foresee) in which the kernel creates its temporary data files, below the
/// stored temporary directory or, while that is empty, below the system's
/// temporary folder, never at the file-system root.
/// Status: 0; 1 null argument; 2 the directory cannot be made (reported).
int ax_GetPrivateTempDirectory(std::string* pstrPath);

/// Removes the private directory with everything in it (links are never
/// followed) and forgets it; nothing to do when none was made. Always 0.
int ax_RemovePrivateTempDirectory();
