// The address sanitizer's settings for the fuzz targets. An input allocates a few megabytes at
// most, so a quarantine of 32 MiB still keeps every block an input freed away from what it
// allocates after; with the default 256 MiB each input's blocks were cold memory, often fresh
// pages for the kernel to zero, at thousands of inputs a second.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32";
}
