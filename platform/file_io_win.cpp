#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_error_text.h"
#include "platform/file_identity_win.h"
#include "platform/file_io.h"
#include "platform/system_path_win.h"
#include "platform/wide_text_win.h"
#include "platform/windows_path.h"

namespace trevalo {
namespace {

constexpr DWORD ReadPiece = 1 << 20;
constexpr DWORD WritePiece = 1 << 24;
// Keeps "~NAME.PID.N.tmp" within the limit of 255 UTF-16 units of a file name.
constexpr std::size_t TempNameStemUnits = 200;

// Owns a handle from CreateFileW and closes it once.
class THandle {
 public:
  explicit THandle(HANDLE handle) : handle_(handle) {}
  THandle(const THandle&) = delete;
  THandle& operator=(const THandle&) = delete;
  ~THandle() { Close(); }

  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return handle_; }
  void Close() { Reset(INVALID_HANDLE_VALUE); }
  void Reset(HANDLE handle) {
    if (valid()) CloseHandle(handle_);
    handle_ = handle;
  }

 private:
  HANDLE handle_;
};

// A new, empty file beside the target (same folder, so the final rename stays on one volume),
// open for writing. Deleted on every path that does not hand it over to the target.
class TTemporaryFile {
 public:
  // Throws the create error for `userPath` when no such file can be made.
  TTemporaryFile(const std::wstring& target, const std::string& userPath);
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  ~TTemporaryFile() {
    file_.Close();
    if (!released_) DeleteFileW(path_.c_str());
  }

  HANDLE handle() const { return file_.get(); }
  const std::wstring& path() const { return path_; }
  void Close() { file_.Close(); }
  void Release() { released_ = true; }

 private:
  THandle file_{INVALID_HANDLE_VALUE};
  std::wstring path_;
  bool released_ = false;
};

TFileError OpenError(const std::string& path, std::string_view reason) {
  return TFileError(OpenFileErrorText(path, reason));
}

TFileError OpenError(const std::string& path, DWORD errorCode) {
  return OpenError(path, win::SystemErrorText(errorCode));
}

TFileError CreateError(const std::string& path, DWORD errorCode) {
  return TFileError(CreateFileErrorText(path, win::SystemErrorText(errorCode)));
}

TFileError WriteError() {
  return TFileError(std::string(StreamWriteErrorText));
}

void WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), WritePiece));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) {
      throw WriteError();
    }
    bytes.remove_prefix(written);
  }
}

// The path of the file behind an open handle, links resolved ("\\?\C:\..." form).
std::wstring FinalPath(HANDLE file) {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = GetFinalPathNameByHandleW(file, path.data(), path.size(), FILE_NAME_NORMALIZED);
  if (length >= path.size()) {
    path.resize(length);
    length = GetFinalPathNameByHandleW(file, path.data(), path.size(), FILE_NAME_NORMALIZED);
  }
  path.resize(length < path.size() ? length : 0);
  return path;
}

TTemporaryFile::TTemporaryFile(const std::wstring& target, const std::string& userPath) {
  const std::size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? L"" : target.substr(0, slash + 1);
  std::wstring name = slash == std::wstring::npos ? target : target.substr(slash + 1);
  if (name.size() > TempNameStemUnits) {
    // Not between the two halves of a surrogate pair.
    const bool splitsPair =
        name[TempNameStemUnits - 1] >= 0xD800 && name[TempNameStemUnits - 1] <= 0xDBFF;
    name.resize(TempNameStemUnits - (splitsPair ? 1 : 0));
  }
  const std::wstring stem = folder + L"~" + name + L"." + std::to_wstring(GetCurrentProcessId());
  for (unsigned attempt = 0;; ++attempt) {
    path_ = stem + L"." + std::to_wstring(attempt) + L".tmp";
    file_.Reset(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file_.valid()) return;
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_EXISTS || attempt == 99) throw CreateError(userPath, error);
  }
}

// Memory for bytes still to be read, not filled first.
class TReadBuffer {
 public:
  explicit TReadBuffer(std::size_t capacity) : data_(new char[capacity]), capacity_(capacity) {}

  char* data() const { return data_.get(); }
  std::size_t capacity() const { return capacity_; }

  // Twice the room, the first `filled` bytes kept.
  void Grow(std::size_t filled) {
    std::unique_ptr<char[]> larger(new char[2 * capacity_]);
    std::memcpy(larger.get(), data_.get(), filled);
    data_ = std::move(larger);
    capacity_ *= 2;
  }

  TFileBytes Release(std::size_t size) {
    if (size == 0) return {};
    return TFileBytes(data_.release(), size, [](char* bytes, std::size_t) { delete[] bytes; });
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t capacity_;
};

// Reads up to `room` bytes, fewer only at the end of the input; returns how many.
std::size_t ReadUpTo(HANDLE file, char* into, std::size_t room, const std::string& path) {
  std::size_t filled = 0;
  while (filled < room) {
    const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(room - filled, ReadPiece));
    DWORD read = 0;
    if (!ReadFile(file, into + filled, piece, &read, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) break;
      throw OpenError(path, error);
    }
    if (read == 0) break;
    filled += read;
  }
  return filled;
}

// A disk file of known size: exactly that many bytes, then its end. The share mode keeps
// writers out, so a difference means the file system itself changed it.
TFileBytes ReadSizedFile(HANDLE file, std::size_t size, const std::string& path) {
  TReadBuffer buffer(size);
  const std::size_t filled = ReadUpTo(file, buffer.data(), size, path);
  char probe;
  if (filled != size || ReadUpTo(file, &probe, 1, path) != 0) {
    throw OpenError(path, FileChangedReason);
  }
  return buffer.Release(size);
}

// An input of unknown size (pipe, console, device), to its end, up to MaxStreamBytes.
TFileBytes ReadStream(HANDLE file, const std::string& path) {
  TReadBuffer buffer(std::size_t{64} << 10);
  std::size_t filled = 0;
  for (;;) {
    filled += ReadUpTo(file, buffer.data() + filled, buffer.capacity() - filled, path);
    if (filled < buffer.capacity()) return buffer.Release(filled);
    if (filled == MaxStreamBytes) break;
    buffer.Grow(filled);
  }
  char probe;
  if (ReadUpTo(file, &probe, 1, path) != 0) {
    throw OpenError(path, EndlessInputReason);
  }
  return buffer.Release(filled);
}

}  // namespace

TFileBytes ReadWholeFile(const std::string& path) {
  // Opening a device such as AUX would wait for it, or read a console.
  if (IsReservedDeviceName(path)) throw OpenError(path, ReservedDeviceNameReason);
  // Share reading only: while we read, no other program may write the file.
  const THandle file(CreateFileW(win::SystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                 nullptr, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
  if (!file.valid()) throw OpenError(path, GetLastError());
  try {
    LARGE_INTEGER size{};
    if (GetFileType(file.get()) == FILE_TYPE_DISK && GetFileSizeEx(file.get(), &size) &&
        size.QuadPart > 0) {
      if (static_cast<unsigned long long>(size.QuadPart) > PTRDIFF_MAX) throw std::bad_alloc();
      return ReadSizedFile(file.get(), static_cast<std::size_t>(size.QuadPart), path);
    }
    return ReadStream(file.get(), path);
  } catch (const std::bad_alloc&) {
    throw OpenError(path, NotEnoughMemoryText);
  } catch (const std::length_error&) {
    throw OpenError(path, NotEnoughMemoryText);
  }
}

void WriteWholeFile(const std::string& path, std::string_view bytes,
                    const TReplaceCheck& mayReplace) {
  // A device name would write to a port or a printer, and a file made under it through the
  // extended-length path could not be opened by other programs.
  if (IsReservedDeviceName(path)) {
    throw TFileError(CreateFileErrorText(path, ReservedDeviceNameReason));
  }
  const std::wstring widePath = win::SystemPath(path);
  // An existing target must be writable (not read-only, not locked by another program) before
  // anything is done; a pipe is written through this very handle.
  std::wstring target = widePath;
  bool targetExists = false;
  {
    THandle existing(CreateFileW(widePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!existing.valid()) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND) throw CreateError(path, error);
    } else if (GetFileType(existing.get()) != FILE_TYPE_DISK) {
      WriteAll(existing.get(), bytes);
      return;
    } else {
      targetExists = true;
      if (mayReplace) {
        if (const std::optional<TFileIdentity> identity = win::IdentityOfOpenFile(existing.get()))
          mayReplace(*identity);
      }
      const std::wstring finalPath = FinalPath(existing.get());
      if (!finalPath.empty()) target = finalPath;
    }
  }

  TTemporaryFile temporary(target, path);
  WriteAll(temporary.handle(), bytes);
  if (!FlushFileBuffers(temporary.handle())) throw WriteError();
  temporary.Close();

  // ReplaceFileW keeps the old file's attributes and permissions; where it cannot work (some
  // file systems), a plain replacing rename does.
  const bool replaced =
      targetExists && ReplaceFileW(target.c_str(), temporary.path().c_str(), nullptr,
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
  if (!replaced && !MoveFileExW(temporary.path().c_str(), target.c_str(),
                                MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw CreateError(path, GetLastError());
  }
  temporary.Release();
}

void RemoveTemporaryFileOnSignals() {}

void IgnoreWriteFailureSignals() {}

}  // namespace trevalo
