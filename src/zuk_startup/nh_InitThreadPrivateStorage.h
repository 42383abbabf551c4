// Start-up of the geometry core's per-thread storage: runs by itself from a
// static initialiser that precedes every other one, and finalises at exit.
#pragma once

/// Installs the storage implementation (a record per thread when the operating
/// system supports it, else one shared record), initialises it and registers its
/// finalisation at process exit. A storage that is already installed is kept.
void nhInitThreadPrivateStorage();
