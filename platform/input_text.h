// How the bytes of an input file become its text: Unicode files are recognised, every other
// file is read in the code page.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/codepage.h"

namespace trevalo {

// How an input file's bytes are read, decided in this order:
// 1. they begin with EF BB BF: UTF-8 (Utf8WithMark), whatever the code page;
// 2. they begin with FF FE: UTF-16 little-endian; with FE FF: UTF-16 big-endian;
// 3. under a code page other than 65001, all of them form valid UTF-8 (engine/utf8.h: no
//    overlong form, no surrogate, nothing above U+10FFFF) holding at least one byte of 0x80 or
//    above: UTF-8 (Utf8);
// 4. otherwise the code page's text (CodePage).
// A Windows-1251 file of Russian text is practically never valid UTF-8, so it stays CodePage.
enum class TInputEncoding { Utf8WithMark, Utf16LittleEndian, Utf16BigEndian, Utf8, CodePage };
TInputEncoding InputEncodingOf(std::string_view bytes, TCodePage codePage);

// The UTF-8 text of an input file's bytes, read as InputEncodingOf says: a view into the bytes
// when they are the text as they stand (UTF-8, after a mark of three bytes; under 65001 any
// bytes but a mark; under 1251 bytes that are all ASCII), else the decoded text. A byte-order
// mark is never part of the text; UTF-16 is decoded by Utf16ToUtf8 (an unpaired surrogate and a
// last odd byte each become U+FFFD), code-page bytes by AnsiToUtf8.
using TInputText = std::variant<std::string_view, std::string>;
TInputText InputTextOf(std::string_view bytes, TCodePage codePage);

// InputTextOf as one owned text. Takes the bytes by value so that a text that is the bytes as
// they stand reuses their buffer.
std::string DecodeFileText(std::string bytes, TCodePage codePage);

}  // namespace trevalo
