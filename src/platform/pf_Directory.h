// Folder listing, creation and removal on POSIX paths, standing in for the
// find-file, mkdir, rmdir and stat services that the data-model library uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// Appends the names of the entries of acFolder (files and folders alike, never
/// "." or "..") to *pvecNames, in the order the system returns them.
/// Status: 0 ok; 1 null argument; 2 the folder cannot be read (nothing appended).
int32_t pfListDirectory(const char* acFolder, std::vector<std::string>* pvecNames);

/// True when acPath names a directory (links followed) that the process may write to.
bool pfIsWritableDirectory(const char* acPath);

/// True when acPath itself (not through a link) is a directory owned by the
/// effective user and closed to everyone else.
bool pfIsPrivateDirectory(const char* acPath);

/// Creates the directory acPath with mode 0700.
/// Status: 0 ok; 1 null argument; 2 the name exists already; 3 other failure.
int32_t pfMakeDirectory(const char* acPath);

/// Removes the empty directory acPath. Status: 0 ok; 1 null argument; 2 failed.
int32_t pfRemoveDirectory(const char* acPath);

/// Removes acPath with everything below it. A symbolic link is removed as a
/// link, never followed, also when one is swapped in while the walk runs.
/// Entries that cannot be removed stay; the walk goes on after them.
/// Status: 0 all removed; 1 null argument; 2 nothing there; 3 something stayed.
int32_t pfRemoveTree(const char* acPath);
