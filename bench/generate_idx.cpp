// trevalo-generate-idx: writes a realistic IDX file of a chosen size for benchmarks.
// Usage: trevalo-generate-idx OUTPUT MEBIBYTES [CLASS]   (CLASS of every row, default FIX)
#include <charconv>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "bench/idx_generator.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::cerr << "Usage: trevalo-generate-idx OUTPUT MEBIBYTES [CLASS]\n";
    return 2;
  }
  const std::string_view sizeText = argv[2];
  std::size_t mebibytes = 0;
  const auto [end, error] =
      std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), mebibytes);
  if (error != std::errc() || end != sizeText.data() + sizeText.size() || mebibytes == 0) {
    std::cerr << "MEBIBYTES must be a positive whole number.\n";
    return 2;
  }
  const trevalo::TGeneratedIdx idx =
      trevalo::GenerateIdx(mebibytes << 20, argc == 4 ? argv[3] : "FIX");
  std::ofstream out(argv[1], std::ios::binary);
  out.write(idx.text.data(), static_cast<std::streamsize>(idx.text.size()));
  out.close();
  if (!out) {
    std::cerr << "Cannot write " << argv[1] << ".\n";
    return 2;
  }
  std::cout << argv[1] << ": " << idx.text.size() << " bytes, " << idx.rows << " rows\n";
  return 0;
}
