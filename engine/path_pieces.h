// Pieces of a path. Windows separates with '\', '/' and, after a drive letter, ':'; Linux and
// other POSIX systems only with '/', since '\' and ':' are ordinary file-name characters there.
#pragma once

#include <string_view>

namespace trevalo {

enum class TPathStyle { Windows, Posix };

// The style of the system the program is built for.
#ifdef _WIN32
inline constexpr TPathStyle NativePathStyle = TPathStyle::Windows;
#else
inline constexpr TPathStyle NativePathStyle = TPathStyle::Posix;
#endif

// The path up to and including its last separator, the folder where the system looks for the
// name after it; empty when the path has none. "/data/survey.idx" gives "/data/", "/survey.idx"
// gives "/", "survey.idx" gives "". FileNameOfPath and FolderOfPath both cut here.
std::string_view FolderPrefixOfPath(std::string_view path, TPathStyle style = NativePathStyle);

// The bytes after the last separator; the whole path when it has none.
// Windows: "C:\data\survey.idx" gives "survey.idx"; POSIX: "a:b\c.idx" stays "a:b\c.idx".
std::string_view FileNameOfPath(std::string_view path, TPathStyle style = NativePathStyle);

// The folder part: with i the 1-based position of the last separator (0 when none), when
// i > 1, that byte is '\' or '/' and the byte before it is no separator, take i - 1; the result
// is the first i bytes. "C:\data\survey.idx" gives "C:\data", "C:\survey.idx" gives "C:\",
// "/survey.idx" gives "/", "survey.idx" gives "".
std::string_view FolderOfPath(std::string_view path, TPathStyle style = NativePathStyle);

// A file name cut before its last '.', unless it has none or that dot is its first byte.
// "survey.old.idx" gives "survey.old", "survey." gives "survey", ".idx" stays ".idx".
std::string_view NameWithoutExtension(std::string_view fileName);

}  // namespace trevalo
