/*
 * Builds the main window from the design's table of parts, lays the parts out, and turns window
 * messages into calls on the bound TForm1. Input arrives by two ways that meet in OnCommand: key
 * messages pass through Dispatch and OnShortcutKey, clicks through PanelProc and HandleMessage.
 * The workflow answers through the TFormView overrides at the end, which change the controls, the
 * status text and the preview. The handles in controls_, the fonts and dpi_ are shared by most
 * steps, so fonts come before controls and controls before the first full Layout. Without a bound
 * form, clicks, drops and setting changes do nothing.
 */
#include "ui/win32/form_view_win.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/wide_text_win.h"
#include "ui/screen_place.h"
#include "ui/shortcuts.h"
#include "ui/win32/button_tips_win.h"
#include "ui/win32/dpi_win.h"
#include "ui/win32/status_line_win.h"
#include "ui/win32/work_area_win.h"
#include "workflow/form1.h"

namespace trevalo::win {

namespace {

// PlaceInWorkArea computes the frame from this same style, so the outer size fits the window that
// was created.
constexpr DWORD MainStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

TControlId IdOf(TPanelButton button) {
  switch (button) {
    case TPanelButton::btnOpen:
      return idBtnOpen;
    case TPanelButton::btnSaveTxt:
      return idBtnSaveTxt;
    case TPanelButton::btnSaveCsv:
      return idBtnSaveCsv;
    case TPanelButton::btnNext:
      return idBtnNext;
    case TPanelButton::btnAbout:
      break;
  }
  return idBtnAbout;
}

// GetKeyState sets the high bit of its SHORT for a pressed key, which makes it negative. It tells
// the state as of the key message being handled, not of the moment of the call.
bool IsKeyDown(int key) {
  return GetKeyState(key) < 0;
}

// The font a part of the design shows its text in.
HFONT FontOf(const TViewFonts& fonts, TControlId id) {
  if (id == idLabel1) return fonts.label.get();
  if (id == idMemo1) return fonts.fixed.get();
  return fonts.ui.get();
}

}  // namespace

TWin32FormView::TWin32FormView(TDialogs& errors, bool endsProgram)
    : TBaseWindow(errors), endsProgram_(endsProgram) {
  RegisterWindowClass(PanelClass, &TWin32FormView::PanelProc);
  // Made at the designed place first, so that its DPI is that of the monitor there.
  const RECT place{DesignLeft, DesignTop, DesignLeft + DesignClientWidth,
                   DesignTop + DesignClientHeight};
  Create(MainClass, 0, WideFromUtf8(DesignTitle), MainStyle, place, nullptr);
  // A constructor that throws gets no destructor call, so the window has to be destroyed here. The
  // members are still alive at this point and can serve the messages its destruction sends.
  try {
    dpi_ = WindowDpi(Window());
    fonts_ = MakeViewFonts(dpi_);
    CreateControls();
    PlaceInWorkArea();
    Layout();
    DragAcceptFiles(Window(), TRUE);
  } catch (...) {
    DestroyWindow(Window());
    throw;
  }
}

// The window goes in the body, before the members, so the controls are gone when fonts_ frees the
// fonts they borrow.
TWin32FormView::~TWin32FormView() {
  // The preview goes with the main window, its owner.
  if (Window()) DestroyWindow(Window());
}

HWND TWin32FormView::Control(TControlId id) const {
  // The ids from idLabel1 to idChkExportFIX index the array without a check, idLabel1 at 0; an id
  // outside that range must not be passed. The result is null before the control is made and after
  // OnNcDestroy.
  return controls_[id - idLabel1];
}

// Goes through the design in order and stores each handle at once, because the panel's parts look
// up Panel1 as their parent: the table must list Panel1 before them.
void TWin32FormView::CreateControls() {
  for (const TControlDesign& part : MainWindowDesign()) {
    const HWND parent = part.dock == TDock::panel ? Control(idPanel1) : Window();
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | part.style;
    if (!part.enabled) style |= WS_DISABLED;
    DWORD exStyle = 0;
    if (part.id == idPanel1) exStyle = WS_EX_CONTROLPARENT;  // Tab goes on into its buttons
    if (part.id == idMemo1) exStyle = WS_EX_CLIENTEDGE;
    // For a child window the menu argument carries the control's id, which comes back in
    // WM_COMMAND, WM_NOTIFY and WM_DRAWITEM.
    HWND control =
        CreateOrThrow(exStyle, part.windowClass, WideFromUtf8(part.caption), style, {}, parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(part.id)), nullptr);
    controls_[part.id - idLabel1] = control;
    // The status line is drawn from status_, so the designed caption has to be there for a paint
    // that comes before the first SetLabelText.
    if (part.id == idLabel1) status_ = {WideFromUtf8(part.caption), {}, {}};
    SetFont(control, FontOf(fonts_, part.id));
    if (part.checked) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
  }
  const HWND memo = Control(idMemo1);
  ListView_SetExtendedListViewStyle(memo, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  // The column starts 0 pixels wide; Layout passes on the width to fill through SetViewWidth.
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  ListView_InsertColumn(memo, 0, &column);
  fileView_ = std::make_unique<TWin32FileView>(memo, Errors());
  fileView_->SetFont(fonts_.fixed.get(), Scale(FileViewMargin, dpi_));
  statusTip_ = MakeStatusTip(Window(), Control(idLabel1));
  std::vector<TTippedButton> buttons;
  for (const TPanelButton button : {TPanelButton::btnOpen, TPanelButton::btnSaveTxt,
                                    TPanelButton::btnSaveCsv, TPanelButton::btnNext}) {
    buttons.push_back({Control(IdOf(button)), button});
  }
  buttonTips_ = MakeButtonTips(Window(), buttons);
}

// The old fonts are freed only by the assignment at the end, when the windows already have the new
// ones. dpi_ must be up to date before the call, as the preview and the file view's margin use it.
void TWin32FormView::UseFonts(TViewFonts fonts) {
  for (const TControlDesign& part : MainWindowDesign()) {
    SetFont(Control(part.id), FontOf(fonts, part.id));
  }
  if (preview_) preview_->SetFont(fonts.fixed.get(), dpi_);
  if (fileView_) fileView_->SetFont(fonts.fixed.get(), Scale(FileViewMargin, dpi_));
  fonts_ = std::move(fonts);
}

// Only the client size is scaled; the designed left and top go in as they are, and PlaceInside
// then fits the whole frame into the work area.
void TWin32FormView::PlaceInWorkArea() {
  const RECT client{0, 0, Scale(DesignClientWidth, dpi_), Scale(DesignClientHeight, dpi_)};
  const RECT frame = FrameAroundClient(client, MainStyle, 0, dpi_);
  const TRect place =
      PlaceInside(RectAt(DesignLeft, DesignTop, frame.right - frame.left, frame.bottom - frame.top),
                  ToRect(WorkAreaOf(Window())));
  SetWindowPos(Window(), nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void TWin32FormView::Layout() {
  // This one handle stands for the whole array, so idChkExportFIX has to be the last control made.
  // The test also ends a call that comes after OnNcDestroy has emptied the array.
  if (!Control(idChkExportFIX)) return;  // still being made
  RECT client;
  GetClientRect(Window(), &client);
  // What each panel part's caption needs, in the order of the layout's design.
  std::vector<int> needed;
  for (const TControlDesign& part : MainWindowDesign()) {
    if (part.dock != TDock::panel) continue;
    SIZE ideal{};
    // A control that gives no ideal size counts as 0, so the list keeps one entry for each panel
    // part.
    needed.push_back(Button_GetIdealSize(Control(part.id), &ideal) ? ideal.cx : 0);
  }
  const TMainWindowPlaces places =
      LayOutMainWindow(LayoutDesign(), needed, client.right, client.bottom, static_cast<int>(dpi_));
  // Counts the panel parts alone, in the same order as the loop that filled `needed`, so that each
  // part gets the place worked out from its own caption.
  std::size_t panelPart = 0;
  for (const TControlDesign& part : MainWindowDesign()) {
    TRect place;
    switch (part.dock) {
      case TDock::top:
        place = {0, 0, client.right, Scale(part.height, dpi_)};
        break;
      case TDock::bottom:
        place = places.panel;
        break;
      case TDock::panel:
        place = places.panelParts[panelPart++];
        break;
      case TDock::none:
        place = places.fileView;
        break;
    }
    // Places are relative to the parent: the panel's parts to Panel1, the others to the main
    // window.
    SetWindowPos(Control(part.id), nullptr, place.left, place.top, place.Width(), place.Height(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // The file view's one column is at least as wide as the view beside its vertical scroll bar.
  RECT memo;
  // The scroll bar's width is taken off whether or not it shows, so its coming and going does not
  // change the column. With a list 600 wide, edges of 2 and a bar of 17, the width is 600 - 4 - 17
  // = 579.
  GetWindowRect(Control(idMemo1), &memo);
  fileView_->SetViewWidth(memo.right - memo.left - 2 * SystemMetric(SM_CXEDGE, dpi_) -
                          SystemMetric(SM_CXVSCROLL, dpi_));
  // The status line shortens its path to its new width.
  InvalidateRect(Control(idLabel1), nullptr, TRUE);
  UpdateStatusTip(statusTip_, Control(idLabel1), status_);
}

void TWin32FormView::Show(int showCommand) {
  ShowWindow(Window(), showCommand);
  UpdateWindow(Window());
  SetFocus(Control(idMemo1));
}

void TWin32FormView::Dispatch(MSG& message) {
  // Once the window is gone, messages still in the queue take the plain way below.
  if (Window()) {
    if (OnShortcutKey(message)) return;
    // Tab and the arrow keys move the focus between the controls as in a dialog.
    if (IsDialogMessageW(Window(), &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int TWin32FormView::RunMessageLoop() {
  MSG message;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0)
    Dispatch(message);
  return static_cast<int>(message.wParam);
}

// --- The window procedure: each message to one small function --------------------------------

LRESULT TWin32FormView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = Window();
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_DRAWITEM:
      if (wParam != idLabel1) break;
      DrawStatusLine(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), status_);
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
      // Goes on to DefWindowProcW, as the form only takes note of the change.
      break;
    case WM_SETCURSOR:
      // Default handling in a child asks its parent first, so the wait cursor also holds over the
      // controls. When not busy, the controls choose their own.
      if (OnSetCursor()) return TRUE;
      break;
    case WM_DESTROY:
      if (endsProgram_) PostQuitMessage(0);
      return 0;
    case WM_NCDESTROY:
      OnNcDestroy();
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Panel1 passes its buttons' notifications on to the main window.
LRESULT CALLBACK TWin32FormView::PanelProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  if (message == WM_COMMAND || message == WM_NOTIFY) {
    // Sent, not posted: the lParam of WM_NOTIFY points to data valid only during the call, and the
    // control needs the returned value.
    return SendMessageW(GetParent(window), message, wParam, lParam);
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// --- Messages --------------------------------------------------------------------------------

bool TWin32FormView::OnShortcutKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  const HWND preview = Preview();
  // The preview is an owned window, not a child, so IsChild on the main window does not cover it.
  // Keys for other windows, such as a message box, are left alone.
  const bool inPreview = preview && (message.hwnd == preview || IsChild(preview, message.hwnd));
  const bool inMain = message.hwnd == Window() || IsChild(Window(), message.hwnd);
  if (!inPreview && !inMain) return false;
  if (message.wParam == VK_ESCAPE) {
    // Escape in the main window is no shortcut and goes on to the dialog keys.
    if (!inPreview) return false;
    SendMessageW(preview, WM_CLOSE, 0, 0);
    return true;
  }
  // The letters' virtual keys are their capitals.
  const bool letter = message.wParam >= 'A' && message.wParam <= 'Z';
  // Ctrl with Alt still arrives as WM_KEYDOWN, and AltGr counts as that pair on many keyboard
  // layouts, so Alt is ruled out to leave typed characters alone.
  if (!letter || !IsKeyDown(VK_CONTROL) || IsKeyDown(VK_MENU)) return false;
  const TShortcut* shortcut = ShortcutOf(static_cast<char>(message.wParam), IsKeyDown(VK_SHIFT));
  if (!shortcut) return false;
  const std::optional<TPanelButton> button = ButtonToPress(*shortcut, [this](TPanelButton name) {
    return IsWindowEnabled(Control(IdOf(name))) != FALSE;
  });
  // Takes the same way as a click, with the same checks. When no button can be pressed, the key is
  // still used up and does not reach the focused control.
  if (button) OnCommand(IdOf(*button), BN_CLICKED, Control(IdOf(*button)));
  return true;
}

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
  // Notifications that come while the controls are being made find no file view yet and get 0.
  return header.idFrom == idMemo1 && fileView_ ? fileView_->OnNotify(header) : 0;
}

// Remembers the focused control when the window loses activation and gives the focus back later.
// If that control has been disabled or destroyed meanwhile, the file view takes it.
void TWin32FormView::OnActivate(bool active) {
  if (!active) {
    const HWND focus = GetFocus();
    if (focus && IsChild(Window(), focus)) lastFocus_ = focus;
    return;
  }
  const HWND focus = lastFocus_ && IsWindow(lastFocus_) && IsWindowEnabled(lastFocus_)
                         ? lastFocus_
                         : Control(idMemo1);
  SetFocus(focus);
}

void TWin32FormView::OnDpiChanged(UINT dpi, const RECT& suggested) {
  // All three fonts are made before any is used: when one cannot be, the view keeps its fonts.
  TViewFonts fonts = MakeViewFonts(dpi);
  dpi_ = dpi;
  UseFonts(std::move(fonts));
  SetWindowPos(Window(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The move sends WM_SIZE only if the size changes, but scaled heights and caption widths depend
  // on the DPI as well, so the layout is done in either case.
  Layout();
}

void TWin32FormView::OnDropFiles(HDROP drop) {
  std::vector<TDroppedItem> items;
  const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The first call gives the length without the terminator, the second the length copied. For
    // `C:\a.txt` the buffer has 9 characters and is cut back to 8.
    std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
    path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the folder bit too; without the first test an
    // unreadable path would pass for a folder.
    const bool folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    items.push_back({Utf8FromWide(path), folder});
  }
  // Released before the work starts, so the program it came from is not kept waiting.
  DragFinish(drop);
  SetForegroundWindow(Window());
  if (form_) form_->FilesDropped(items);
}

// The child windows are already destroyed when WM_NCDESTROY comes, so their handles are dropped
// and Control returns null from here on.
void TWin32FormView::OnNcDestroy() {
  controls_ = {};
  statusTip_ = nullptr;
  buttonTips_ = nullptr;
}

void TWin32FormView::OnSettingChange(const wchar_t* area) {
  // Windows names the changed area in the message, "intl" for the regional settings; the pointer
  // may be null.
  if (area && lstrcmpiW(area, L"intl") == 0 && form_) form_->RegionalSettingsChanged();
}

bool TWin32FormView::OnSetCursor() {
  if (!busy_) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

// --- TFormView -------------------------------------------------------------------------------

void TWin32FormView::Bind(TForm1& form) {
  // The form is borrowed, not owned: Unbind has to be called before it goes.
  form_ = &form;
}

void TWin32FormView::Unbind() {
  form_ = nullptr;
}

void TWin32FormView::SetTitle(const std::string& title) {
  SetWindowTextW(Window(), WideFromUtf8(title).c_str());
}

void TWin32FormView::SetLabelText(const TStatusText& text) {
  // Set before the control's text, since that change can cause a repaint, which reads status_. The
  // control itself holds the whole text, even while a shortened one is drawn.
  status_ = WideStatusText(text);
  SetWindowTextW(Control(idLabel1), status_.Whole().c_str());
  UpdateStatusTip(statusTip_, Control(idLabel1), status_);
}

void TWin32FormView::SetEnabled(TFormButton button, bool enabled) {
  const TControlId id = button == TFormButton::btnSaveTxt   ? idBtnSaveTxt
                        : button == TFormButton::btnSaveCsv ? idBtnSaveCsv
                                                            : idBtnNext;
  const HWND control = Control(id);
  // A disabled control keeps no focus: it goes on to the next one in the focus order.
  if (!enabled && GetFocus() == control) SetFocus(GetNextDlgTabItem(Window(), control, FALSE));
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

void TWin32FormView::ShowPreview(const std::string& title, const std::vector<std::string>& lines) {
  if (!preview_) {
    RECT panel{};
    // A minimized window has no useful place on the screen, so the preview then gets an empty
    // rectangle.
    if (!IsIconic(Window())) GetWindowRect(Control(idPanel1), &panel);
    preview_ = std::make_unique<TWin32Preview>(Window(), dpi_, fonts_.fixed.get(), Errors(), panel);
    // A preview first made during work has missed the earlier SetBusy call.
    preview_->SetBusy(busy_);
  }
  preview_->Show(title, lines);
}

void TWin32FormView::ClearPreview(const std::string& title) {
  if (preview_) preview_->Clear(title);
}

void TWin32FormView::SetBusy(bool busy) {
  busy_ = busy;
  if (preview_) preview_->SetBusy(busy);
  // Set at once, because WM_SETCURSOR comes only when the mouse moves; from then on OnSetCursor
  // keeps the wait cursor while busy_ holds.
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

}  // namespace trevalo::win
