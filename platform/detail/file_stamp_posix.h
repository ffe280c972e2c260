// POSIX only: a file's stamp (its size and the times of its last change), by which a read tells
// that another program changed the file meanwhile.
#pragma once

#include <sys/stat.h>

#include <string>

namespace trevalo {

// Size and the times of the last change of content and of status: a writer cannot help but
// change them (ctime also catches one that sets the modification time back). A rename or a
// change of permissions changes ctime too, and so counts as a change.
bool SameContentStamp(const struct stat& a, const struct stat& b);

// A second change within the same tick of the file system's clock as the file's last one would
// leave its stamp as it was, and a mix of two versions would pass for the file. So a file
// changed that recently is read only once that tick is over and its stamp is still the same;
// any change during the read then gives a new stamp. The wait is bounded (at most the
// granularity, or 20 ms), since the clock of a network file system's server may differ from
// ours. `opened` is the file's status at the open; throws the open error of `path` with
// Texts().fileChanged when the file changed meanwhile.
void WaitForASettledStamp(int fd, const struct stat& opened, const std::string& path);

}  // namespace trevalo
