#include "ui/win32/form_view_win.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <stdexcept>

#include "platform/wide_text_win.h"
#include "ui/win32/dpi_win.h"
#include "ui/win32/status_line_win.h"
#include "workflow/form1.h"
#include "workflow/guarded_call.h"

namespace trevalo::win {

namespace {

constexpr DWORD MainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD PreviewStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD PreviewTextStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                                   ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL;
// The icon of trevalo.exe's resources; programs without it (the tests) get the system's.
constexpr int IconResource = 1;

HINSTANCE Instance() {
  return GetModuleHandleW(nullptr);
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(Instance(), name, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = Instance();
  windowClass.hIcon = LoadIconW(Instance(), MAKEINTRESOURCEW(IconResource));
  if (!windowClass.hIcon) windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  if (!RegisterClassExW(&windowClass)) throw std::runtime_error(SystemErrorText(GetLastError()));
}

HWND CreateOrThrow(DWORD exStyle, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                   RECT place, HWND parent, HMENU menuOrId, void* parameter) {
  HWND window = CreateWindowExW(exStyle, windowClass, text.c_str(), style, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, parent,
                                menuOrId, Instance(), parameter);
  if (!window) throw std::runtime_error(SystemErrorText(GetLastError()));
  return window;
}

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

// A frame of `width` x `height` at `left`, `top`, shrunk and moved so that it lies inside `area`.
RECT PlaceInside(int left, int top, int width, int height, const RECT& area) {
  width = std::min<int>(width, area.right - area.left);
  height = std::min<int>(height, area.bottom - area.top);
  left = std::max<int>(area.left, std::min<int>(left, area.right - width));
  top = std::max<int>(area.top, std::min<int>(top, area.bottom - height));
  return {left, top, left + width, top + height};
}

void SetFont(HWND window, HFONT font) {
  if (window) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

HFONT CreateFontOrThrow(const LOGFONTW& font) {
  HFONT handle = CreateFontIndirectW(&font);
  if (!handle) throw std::runtime_error("Unable to create a font");
  return handle;
}

}  // namespace

TWin32FormView::TWin32FormView(TDialogs& errors, bool endsProgram)
    : errors_(errors), endsProgram_(endsProgram) {
  RegisterWindowClass(MainClass, &TWin32FormView::MainProc);
  RegisterWindowClass(PanelClass, &TWin32FormView::PanelProc);
  RegisterWindowClass(PreviewClass, &TWin32FormView::PreviewProc);
  // Made at the designed place first, so that its DPI is that of the monitor there.
  const RECT place{DesignLeft, DesignTop, DesignLeft + DesignClientWidth,
                   DesignTop + DesignClientHeight};
  CreateOrThrow(0, MainClass, WideFromUtf8(DesignTitle), MainStyle, place, nullptr, nullptr, this);
  try {
    dpi_ = WindowDpi(window_);
    MakeFonts();
    CreateControls();
    PlaceInWorkArea();
    Layout();
    DragAcceptFiles(window_, TRUE);
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
}

TWin32FormView::~TWin32FormView() {
  if (window_) DestroyWindow(window_);
  for (HFONT font : {uiFont_, labelFont_, fixedFont_}) {
    if (font) DeleteObject(font);
  }
}

HWND TWin32FormView::Control(TControlId id) const {
  return controls_[id - idLabel1];
}

void TWin32FormView::CreateControls() {
  for (const TControlDesign& part : MainWindowDesign()) {
    const HWND parent = part.dock == TDock::panel ? Control(idPanel1) : window_;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | part.style;
    if (!part.enabled) style |= WS_DISABLED;
    DWORD exStyle = 0;
    if (part.id == idPanel1) exStyle = WS_EX_CONTROLPARENT;  // Tab goes on into its buttons
    if (part.id == idMemo1) exStyle = WS_EX_CLIENTEDGE;
    HWND control =
        CreateOrThrow(exStyle, part.windowClass, WideFromUtf8(part.caption), style, {}, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)), nullptr);
    controls_[part.id - idLabel1] = control;
    SetFont(control, part.id == idLabel1 ? labelFont_ : part.id == idMemo1 ? fixedFont_ : uiFont_);
    if (part.checked) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
  }
  const HWND memo = Control(idMemo1);
  ListView_SetExtendedListViewStyle(memo, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  ListView_InsertColumn(memo, 0, &column);
  fileView_ = std::make_unique<TWin32FileView>(memo, errors_);
  fileView_->SetFont(fixedFont_, Scale(FileViewMargin, dpi_));
  statusTip_ = MakeStatusTip(window_, Control(idLabel1));
}

void TWin32FormView::MakeFonts() {
  const HFONT old[] = {uiFont_, labelFont_, fixedFont_};
  const LOGFONTW message = MessageFont(dpi_);
  uiFont_ = CreateFontOrThrow(message);

  // The label's font: 13 pixels high at 96 DPI, variable pitch, draft quality, Russian letters,
  // in the system's face.
  LOGFONTW label{};
  label.lfHeight = -Scale(13, dpi_);
  label.lfWeight = FW_NORMAL;
  label.lfCharSet = RUSSIAN_CHARSET;
  label.lfQuality = DRAFT_QUALITY;
  label.lfPitchAndFamily = VARIABLE_PITCH;
  std::wcsncpy(label.lfFaceName, message.lfFaceName, LF_FACESIZE);
  labelFont_ = CreateFontOrThrow(label);

  LOGFONTW fixed{};
  fixed.lfHeight = -MulDiv(10, static_cast<int>(dpi_), 72);
  fixed.lfWeight = FW_NORMAL;
  fixed.lfCharSet = DEFAULT_CHARSET;
  fixed.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  std::wcsncpy(fixed.lfFaceName, L"Consolas", LF_FACESIZE);
  fixedFont_ = CreateFontOrThrow(fixed);

  for (const TControlDesign& part : MainWindowDesign()) {
    SetFont(Control(part.id), part.id == idLabel1  ? labelFont_
                              : part.id == idMemo1 ? fixedFont_
                                                   : uiFont_);
  }
  SetFont(previewText_, fixedFont_);
  if (fileView_) fileView_->SetFont(fixedFont_, Scale(FileViewMargin, dpi_));
  for (HFONT font : old) {
    if (font) DeleteObject(font);
  }
}

void TWin32FormView::PlaceInWorkArea() {
  const RECT client{0, 0, Scale(DesignClientWidth, dpi_), Scale(DesignClientHeight, dpi_)};
  const RECT frame = FrameAroundClient(client, MainStyle, 0, dpi_);
  const RECT place = PlaceInside(DesignLeft, DesignTop, frame.right - frame.left,
                                 frame.bottom - frame.top, WorkAreaOf(window_));
  SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
               place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32FormView::Layout() {
  if (!Control(idChkExportFIX)) return;  // still being made
  RECT client;
  GetClientRect(window_, &client);
  for (const TControlDesign& part : MainWindowDesign()) {
    const RECT place = PlaceOf(part, client);
    SetWindowPos(Control(part.id), nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The file view's one column is at least as wide as the view beside its vertical scroll bar.
  RECT memo;
  GetWindowRect(Control(idMemo1), &memo);
  fileView_->SetViewWidth(memo.right - memo.left - 2 * SystemMetric(SM_CXEDGE, dpi_) -
                          SystemMetric(SM_CXVSCROLL, dpi_));
  // The status line shortens its path to its new width.
  InvalidateRect(Control(idLabel1), nullptr, TRUE);
  UpdateStatusTip(statusTip_, Control(idLabel1));
}

RECT TWin32FormView::PlaceOf(const TControlDesign& part, const RECT& client) const {
  const int left = Scale(part.left, dpi_);
  const int top = Scale(part.top, dpi_);
  RECT place{left, top, left + Scale(part.width, dpi_), top + Scale(part.height, dpi_)};
  if (part.dock == TDock::top || part.dock == TDock::bottom) {
    const int height = Scale(part.height, dpi_);
    place = {0, part.dock == TDock::top ? 0 : client.bottom - height, client.right,
             part.dock == TDock::top ? height : client.bottom};
  }
  if (part.id == idMemo1) {
    // Memo1 keeps its designed place and size in a window at least as large as designed, where
    // it reaches into the panel's empty top strip. A smaller window (a small screen at 125 %, or
    // the user's choice) would hide its bottom, horizontal scroll bar included, under the panel,
    // and its vertical scroll bar beyond the right edge: it then ends as far into the panel's top
    // and at the right edge.
    const int panel = DesignOf(idPanel1).height;
    const int reach = part.top + part.height - (DesignClientHeight - panel);
    place.bottom = std::min<LONG>(place.bottom, client.bottom - Scale(panel - reach, dpi_));
    place.right = std::min(place.right, client.right);
    place.bottom = std::max(place.bottom, place.top);
    place.right = std::max(place.right, place.left);
  }
  // The design's check box widths suit an 8-point face; a larger font would cut the caption.
  if ((part.style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    SIZE ideal{};
    if (Button_GetIdealSize(Control(part.id), &ideal)) {
      place.right = std::max<LONG>(place.right, place.left + ideal.cx);
    }
  }
  return place;
}

void TWin32FormView::Show(int showCommand) {
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
  SetFocus(Control(idMemo1));
}

int TWin32FormView::RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Tab and the arrow keys move the focus between the controls as in a dialog.
    if (window_ && IsDialogMessageW(window_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

// --- The window procedures: each message to one small function -------------------------------

LRESULT CALLBACK TWin32FormView::MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TWin32FormView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TWin32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  // No exception may pass through the system's code that called us.
  LRESULT result = 0;
  RunGuarded(self->errors_, [&] { result = self->HandleMain(message, wParam, lParam); });
  return result;
}

LRESULT TWin32FormView::HandleMain(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM:
      if (wParam != idLabel1) break;
      DrawStatusLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SIZE:
      Layout();
      return 0;
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam) != WA_INACTIVE);
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_SETTINGCHANGE:
      OnSettingChange(reinterpret_cast<const wchar_t*>(lParam));
      break;
    case WM_SETCURSOR:
      if (OnSetCursor()) return TRUE;
      break;
    case WM_DESTROY:
      if (endsProgram_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      window_ = nullptr;
      controls_ = {};
      statusTip_ = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Panel1 passes its buttons' notifications on to the main window.
LRESULT CALLBACK TWin32FormView::PanelProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_COMMAND || message == WM_NOTIFY) {
    return SendMessageW(GetParent(window), message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK TWin32FormView::PreviewProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TWin32FormView*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->preview_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TWin32FormView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;
  RunGuarded(self->errors_, [&] { result = self->HandlePreview(message, wParam, lParam); });
  return result;
}

LRESULT TWin32FormView::HandlePreview(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = preview_;
  switch (message) {
    case WM_SIZE:
      LayoutPreview();
      return 0;
    case WM_SETFOCUS:
      if (previewText_) SetFocus(previewText_);
      return 0;
    case WM_CTLCOLORSTATIC:  // read-only, yet drawn as text to read, not as a disabled field
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_DROPFILES:  // a file dropped here opens as one dropped on the main window
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case WM_CLOSE:  // closing only hides it; it lives as long as the main window
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_SETCURSOR:
      if (OnSetCursor()) return TRUE;
      break;
    case WM_NCDESTROY:
      preview_ = nullptr;
      previewText_ = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// --- Messages --------------------------------------------------------------------------------

void TWin32FormView::OnCommand(int id, int code, HWND control) {
  // A disabled button takes no click from the user; one sent to it (Wine's BM_CLICK clicks it
  // anyway) is ignored too.
  if (code != BN_CLICKED || !form_ || !control || !IsWindowEnabled(control)) return;
  switch (id) {
    case idBtnOpen:
      form_->btnOpenClick();
      break;
    case idBtnSaveTxt:
      form_->btnSaveTxtClick();
      break;
    case idBtnSaveCsv:
      form_->btnSaveCsvClick();
      break;
    case idBtnNext:
      form_->btnNextClick();
      break;
    case idBtnAbout:
      form_->btnAboutClick();
      break;
    default:  // the check boxes: their ticks are read where they are needed
      break;
  }
}

LRESULT TWin32FormView::OnNotify(const NMHDR& header) {
  return header.idFrom == idMemo1 && fileView_ ? fileView_->OnNotify(header) : 0;
}

void TWin32FormView::OnActivate(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus && IsChild(window_, focus)) lastFocus_ = focus;
    return;
  }
  const HWND focus = lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)
                         ? lastFocus_
                         : Control(idMemo1);
  SetFocus(focus);
}

void TWin32FormView::OnDpiChanged(UINT dpi, const RECT& suggested) {
  dpi_ = dpi;
  MakeFonts();
  SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  Layout();
}

void TWin32FormView::OnDropFiles(HDROP drop) {
  std::wstring path;
  if (DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0) == 1) {
    path.resize(DragQueryFileW(drop, 0, nullptr, 0) + 1);
    path.resize(DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size())));
  }
  // Released before the work starts, so the program it came from is not kept waiting.
  DragFinish(drop);
  const DWORD attributes =
      path.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(path.c_str());
  if (path.empty() ||
      (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))) {
    return;  // several files, or a folder: not one file to open
  }
  SetForegroundWindow(window_);
  if (form_) form_->OpenFile(Utf8FromWide(path));
}

void TWin32FormView::OnSettingChange(const wchar_t* area) {
  if (area && lstrcmpiW(area, L"intl") == 0 && form_) form_->RegionalSettingsChanged();
}

bool TWin32FormView::OnSetCursor() {
  if (!busy_) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

// --- TFormView -------------------------------------------------------------------------------

void TWin32FormView::Bind(TForm1& form) {
  form_ = &form;
}

void TWin32FormView::Unbind() {
  form_ = nullptr;
}

void TWin32FormView::SetTitle(const std::string& title) {
  SetWindowTextW(window_, WideFromUtf8(title).c_str());
}

void TWin32FormView::SetLabelText(const std::string& text) {
  SetWindowTextW(Control(idLabel1), WideFromUtf8(text).c_str());
  UpdateStatusTip(statusTip_, Control(idLabel1));
}

void TWin32FormView::SetEnabled(TFormButton button, bool enabled) {
  const TControlId id = button == TFormButton::btnSaveTxt   ? idBtnSaveTxt
                        : button == TFormButton::btnSaveCsv ? idBtnSaveCsv
                                                            : idBtnNext;
  const HWND control = Control(id);
  // A disabled control keeps no focus: it goes on to the next one in the focus order.
  if (!enabled && GetFocus() == control) SetFocus(GetNextDlgTabItem(window_, control, FALSE));
  EnableWindow(control, enabled);
}

bool TWin32FormView::IsChecked(TFormCheckBox box) const {
  const HWND control =
      Control(box == TFormCheckBox::chkExportMEAS ? idChkExportMEAS : idChkExportFIX);
  return SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void TWin32FormView::SetFileLines(std::shared_ptr<const TLoadedLines> lines) {
  fileView_->SetLines(std::move(lines));
}

void TWin32FormView::MakePreview() {
  const RECT client{0, 0, Scale(PreviewClientWidth, dpi_), Scale(PreviewClientHeight, dpi_)};
  const RECT frame = FrameAroundClient(client, PreviewStyle, 0, dpi_);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const RECT area = WorkAreaOf(window_);
  const RECT place =
      PlaceInside(area.left + (area.right - area.left - width) / 2,
                  area.top + (area.bottom - area.top - height) / 2, width, height, area);
  CreateOrThrow(0, PreviewClass, L"", PreviewStyle, place, window_, nullptr, this);
  previewText_ = CreateOrThrow(WS_EX_CLIENTEDGE, L"EDIT", L"", PreviewTextStyle, {}, preview_,
                               nullptr, nullptr);
  SetFont(previewText_, fixedFont_);
  SendMessageW(previewText_, EM_SETLIMITTEXT, 0, 0);  // no limit below the system's
  DragAcceptFiles(preview_, TRUE);
  LayoutPreview();
}

void TWin32FormView::LayoutPreview() {
  if (!previewText_) return;
  RECT client;
  GetClientRect(preview_, &client);
  SetWindowPos(previewText_, nullptr, 0, 0, client.right, client.bottom,
               SWP_NOZORDER | SWP_NOACTIVATE);
  FitPreviewScrollBars();
}

void TWin32FormView::ShowPreview(const std::string& title, const std::vector<std::string>& lines) {
  if (!preview_) MakePreview();
  SetWindowTextW(preview_, WideFromUtf8(title).c_str());
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  const std::wstring wide = WideFromUtf8(text);
  SetWindowTextW(previewText_, wide.c_str());
  previewLines_ = lines.size();
  previewWidest_ = 0;
  for (std::size_t start = 0; start <= wide.size();) {
    const std::size_t end = std::min(wide.find(L"\r\n", start), wide.size());
    previewWidest_ = std::max(previewWidest_, end - start);
    start = end + 2;
  }
  FitPreviewScrollBars();
  ShowWindow(preview_, IsIconic(preview_) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(preview_);
  BringWindowToTop(preview_);
}

void TWin32FormView::ClearPreview() {
  if (!previewText_) return;
  SetWindowTextW(previewText_, L"");
  previewLines_ = 0;
  previewWidest_ = 0;
  FitPreviewScrollBars();
}

void TWin32FormView::FitPreviewScrollBars() {
  // The edit control keeps a scroll bar shown, only disabled, when the text fits; the preview
  // shows each bar only while the text needs it. Its lines are of one fixed-pitch font.
  HDC context = GetDC(previewText_);
  const HGDIOBJ previous = SelectObject(context, fixedFont_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(previewText_, context);

  RECT frame;
  GetWindowRect(previewText_, &frame);
  const LRESULT margins = SendMessageW(previewText_, EM_GETMARGINS, 0, 0);
  const int edges = 2 * SystemMetric(SM_CXEDGE, dpi_);
  const int width = frame.right - frame.left - edges - LOWORD(margins) - HIWORD(margins);
  const int height = frame.bottom - frame.top - edges;
  const long long textWidth = static_cast<long long>(previewWidest_) * metrics.tmAveCharWidth;
  const long long textHeight = static_cast<long long>(previewLines_) * metrics.tmHeight;
  bool vertical = false;
  bool horizontal = false;
  for (int pass = 0; pass < 2; ++pass) {  // each bar takes room from the other direction
    vertical = textHeight > height - (horizontal ? SystemMetric(SM_CYHSCROLL, dpi_) : 0);
    horizontal = textWidth > width - (vertical ? SystemMetric(SM_CXVSCROLL, dpi_) : 0);
  }
  ShowScrollBar(previewText_, SB_VERT, vertical);
  ShowScrollBar(previewText_, SB_HORZ, horizontal);
}

void TWin32FormView::SetBusy(bool busy) {
  busy_ = busy;
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

}  // namespace trevalo::win
