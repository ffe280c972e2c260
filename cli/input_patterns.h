// The INPUT files a command line names. A POSIX shell expands patterns before the program runs;
// cmd.exe passes `*.idx` on as it is, and Windows programs expand it themselves.
#pragma once

#include <string>
#include <vector>

namespace trevalo {

// What an INPUT as written stands for. On Windows, when the last part of the path (after the last
// '\', '/' or ':') holds '*' or '?', the files that match it (FindFirstFileW; files only, no
// folders), in name order (ignoring case, as NTFS lists them), each with the folder part as
// written; a pattern that matches nothing stays as given, and then fails to open. Otherwise, and
// on POSIX always, the INPUT itself.
std::vector<std::string> ExpandInputPattern(const std::string& input);

}  // namespace trevalo
