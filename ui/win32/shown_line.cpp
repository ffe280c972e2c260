#include "ui/win32/shown_line.h"

#include "platform/wide_text_win.h"

namespace trevalo::win {

namespace {

constexpr std::size_t kTabColumns = 8;

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::wstring ShownLine(std::string_view line) {
  if (line.size() > kMaxShownBytes) {
    std::size_t cut = kMaxShownBytes;
    while (cut > 0 && IsContinuationByte(line[cut]))
      --cut;
    line = line.substr(0, cut);
  }
  const std::wstring wide = WideFromUtf8(line);
  std::wstring shown;
  shown.reserve(wide.size());
  for (wchar_t character : wide) {
    if (character == L'\t') {
      shown.append(kTabColumns - shown.size() % kTabColumns, L' ');
    } else {
      shown.push_back(character == L'\0' ? L' ' : character);
    }
  }
  return shown;
}

}  // namespace trevalo::win
