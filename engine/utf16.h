// UTF-16 text, as Windows Notepad saves it ("Юникод"), decoded to the program's UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

enum class TByteOrder { LittleEndian, BigEndian };

// The UTF-16 code units of `bytes` (without a byte-order mark), two bytes each in `order`, as
// UTF-8. A surrogate pair gives its one character; a high surrogate without a low one after it,
// and a low surrogate without a high one before it, each give U+FFFD, and so does a last odd
// byte. Every other unit is its character, U+0000 included.
std::string Utf16ToUtf8(std::string_view bytes, TByteOrder order);

}  // namespace trevalo
