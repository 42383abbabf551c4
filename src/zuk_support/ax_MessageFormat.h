// Check-message formats from a format file: an index of message numbers built
// when the file is opened, and lookups that read one message's lines from it.
#pragma once

/// Size of the buffer every caller of ax_GetMessageFormat passes.
constexpr int kAxMessageFormatSize = 1024;

/// Opens and indexes the format file acFileName (default encoding); nothing when
/// one is open already. Status: 0 ok; 51 missing or not a file; 52 cannot be
/// opened or has no first line; 53 no memory for the index; 54 the index could
/// not be built (the file stays open, so a second call answers 0).
int ax_OpenMessageFormatFile(const char* acFileName);

/// Indexes the open file from its current position: one entry per line that
/// starts with a non-zero number, for the text after the line's first comma.
/// Status: 0 done; 21 the index could not grow; 31 a numbered line without comma;
/// 32 no memory for an entry; 41 nothing indexed; 99 exception (reported).
int st_ReadAndCreateIndexTable();

/// Fills acBuffer (kAxMessageFormatSize bytes) with the format of message iMsgNo:
/// its first line and its continuation lines (blanks, a comma, text), each ended
/// by its line break; with bKeepLineBreak 0 only up to the first line break. A
/// text longer than the buffer is cut. Statuses other than 0 and 99 are not
/// reported: the caller then uses its built-in format.
/// Status: 0 ok; 71 no file open; 72 number 0; 73 empty index; 11 below the first
/// entry; 12 above the last; 13 not indexed; 74 cannot position; 75 nothing read;
/// 99 exception, null acBuffer included (reported).
int ax_GetMessageFormat(int iMsgNo, int bKeepLineBreak, char* acBuffer);

/// Forgets the index and closes the file. Status: 0 (also when none is open);
/// 61 closing failed (the file is forgotten all the same).
int ax_CloseMessageFormatFile();
