// trevalo-read-floor: the least a conversion must do with a file, as a yardstick for
// bench/run-floor: map the file (already in memory once this returns), cut it into line views
// by the loader's rules (CR LF, LF, CR) and count them. Prints the number of lines.
// Usage: trevalo-read-floor FILE
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: trevalo-read-floor FILE\n";
    return 2;
  }
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status;
  if (fd < 0 || ::fstat(fd, &status) != 0) {
    std::cerr << "Cannot open " << argv[1] << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  const auto size = static_cast<std::size_t>(status.st_size);
  const void* const map =
      size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (map == MAP_FAILED) {
    std::cerr << "Cannot map " << argv[1] << ": " << std::strerror(errno) << "\n";
    return 2;
  }
  const std::string_view text(static_cast<const char*>(map), size);
  // The next CR and the next LF, each found with memchr and remembered until passed.
  const auto next = [&](std::size_t from, char c) {
    const void* hit = std::memchr(text.data() + from, c, text.size() - from);
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data())
               : text.size();
  };
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  std::size_t nextCr = next(0, '\r');
  std::size_t nextLf = next(0, '\n');
  while (pos < text.size()) {
    if (nextCr < pos) nextCr = next(pos, '\r');
    if (nextLf < pos) nextLf = next(pos, '\n');
    const std::size_t end = std::min(nextCr, nextLf);
    lines.push_back(text.substr(pos, end - pos));
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  std::cout << lines.size() << "\n";
  return 0;
}
