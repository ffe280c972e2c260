// Pieces of a path whose separators are '\', '/' and, after a drive letter, ':'. The same rules
// hold on every platform, so a Windows path reads the same on Linux.
#pragma once

#include <string_view>

namespace trevalo {

// The bytes after the last '\', '/' or ':'; the whole path when it has none.
// "C:\data\survey.idx" gives "survey.idx".
std::string_view FileNameOfPath(std::string_view path);

// The folder part: with i the 1-based position of the last '\', '/' or ':' (0 when none), when
// i > 1, that byte is '\' or '/' and the byte before it is none of '\', '/', ':', take i - 1;
// the result is the first i bytes. "C:\data\survey.idx" gives "C:\data", "C:\survey.idx" gives
// "C:\", "survey.idx" gives "".
std::string_view FolderOfPath(std::string_view path);

// A file name cut before its last '.', unless it has none or that dot is its first byte.
// "survey.old.idx" gives "survey.old", "survey." gives "survey", ".idx" stays ".idx".
std::string_view NameWithoutExtension(std::string_view fileName);

}  // namespace trevalo
