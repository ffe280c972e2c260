// Windows path forms as plain UTF-8 text. Built on every system, so they are tested on Linux as
// well as under Wine; only the Windows build uses them for its file operations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trevalo {

// The extended-length form of a full Windows path, which lifts the limit of 260 characters:
// "C:\a\b.txt" gives "\\?\C:\a\b.txt" and "\\server\share\a" gives "\\?\UNC\server\share\a".
// The path must be full and already normalised as GetFullPathNameW makes it (backslashes, no
// "." or "..", no trailing dots or spaces), since the system takes the extended form literally.
// A path already in that form ("\\?\"), a device path ("\\.\") and any other text (a relative
// path) are returned unchanged.
std::string ExtendedLengthPath(std::string_view fullPath);

// The classic form of an extended-length path, undoing ExtendedLengthPath: "\\?\C:\a" gives
// "C:\a" and "\\?\UNC\server\share\a" gives "\\server\share\a", for the programs that
// take no other (the common file dialogs). Any other text is returned unchanged.
std::string ClassicPath(std::string_view path);

// The folders from the top of the path's volume down to the path itself, each in the path's own
// extended-length form, for making them one by one: "\\?\C:\a\b" gives "\\?\C:\a" and
// "\\?\C:\a\b"; the volume ("\\?\C:\", "\\?\UNC\server\share") is none of them. Empty
// names (doubled or trailing backslashes) are skipped. A path in no extended-length form is
// given back alone.
std::vector<std::string> FoldersDownTo(std::string_view extendedPath);

// True when the path's file name is one Windows keeps for a device: CON, PRN, AUX, NUL,
// COM1-COM9, LPT1-LPT9 (and COM or LPT with ¹, ² or ³), in any letter case, alone or followed
// by spaces, an extension or a stream ("aux.txt", "NUL .tar.gz", "con:x"). Windows opens the
// device for such a name in any folder.
bool IsReservedDeviceName(std::string_view path);

}  // namespace trevalo
