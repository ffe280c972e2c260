#include "ui/win32/shown_line.h"

#include "platform/wide_text_win.h"

namespace trevalo::win {

namespace {

constexpr std::size_t TabColumns = 8;

bool IsContinuationByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::wstring ShownLine(std::string_view line) {
  if (line.size() > MaxShownBytes) {
    std::size_t cut = MaxShownBytes;
    while (cut > 0 && IsContinuationByte(line[cut]))
      --cut;
    line = line.substr(0, cut);
  }
  const std::wstring wide = WideFromUtf8(line);
  std::wstring shown;
  shown.reserve(wide.size());
  for (wchar_t character : wide) {
    if (character == L'\t') {
      shown.append(TabColumns - shown.size() % TabColumns, L' ');
    } else {
      shown.push_back(character == L'\0' ? L' ' : character);
    }
  }
  return shown;
}

}  // namespace trevalo::win
