/*
 * Fills font descriptions scaled to a DPI, turns each into an owned handle, and throws when
 * Windows gives none. The label takes its face name from the message font, so that one is read
 * first.
 */
#include "ui/win32/view_fonts_win.h"

#include <cwchar>
#include <stdexcept>

#include "ui/win32/design_win.h"
#include "ui/win32/dpi_win.h"

namespace trevalo::win {

namespace {

TFont CreateFontOrThrow(const LOGFONTW& font) {
  TFont handle(CreateFontIndirectW(&font));
  if (!handle) throw std::runtime_error("Unable to create a font");
  return handle;
}

}  // namespace

TViewFonts MakeViewFonts(UINT dpi) {
  TViewFonts fonts;
  const LOGFONTW message = MessageFont(dpi);
  fonts.ui = CreateFontOrThrow(message);

  // The label's font: 13 pixels high at 96 DPI, variable pitch, draft quality, Russian letters,
  // in the system's face.
  LOGFONTW label{};
  label.lfHeight = -Scale(13, dpi);
  label.lfWeight = FW_NORMAL;
  label.lfCharSet = RUSSIAN_CHARSET;
  label.lfQuality = DRAFT_QUALITY;
  label.lfPitchAndFamily = VARIABLE_PITCH;
  std::wcsncpy(label.lfFaceName, message.lfFaceName, LF_FACESIZE);
  fonts.label = CreateFontOrThrow(label);

  LOGFONTW fixed{};
  // Ten points in pixels, negative to mean character height rather than cell height: 13 at 96 DPI,
  // 20 at 144.
  fixed.lfHeight = -MulDiv(10, static_cast<int>(dpi), 72);
  fixed.lfWeight = FW_NORMAL;
  fixed.lfCharSet = DEFAULT_CHARSET;
  // Should Consolas be absent, these steer Windows to another fixed-pitch face.
  fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  std::wcsncpy(fixed.lfFaceName, L"Consolas", LF_FACESIZE);
  fonts.fixed = CreateFontOrThrow(fixed);
  return fonts;
}

void SetFont(HWND window, HFONT font) {
  if (window) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace trevalo::win
