// The preview is a dialog box, which needs no window class that could outlive the library.
#include <algorithm>
#include <exception>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/win32/page_drawing.h"

namespace zelt::platform {
namespace {

// In pixels at 96 an inch.
constexpr int kBarHeight = 40;
constexpr int kGutter = 16;
constexpr int kScrollStep = 40;
constexpr double kZoom = 1.5;

class Preview {
 public:
  Preview(const std::string& title, const std::vector<Page>& pages) : title_(Widen(title)), pages_(pages) {}

  bool Run() {
    struct alignas(DWORD) {
      DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VSCROLL | WS_CLIPCHILDREN};
      WORD no_menu_class_or_title[3] = {};
    } const empty;
    const INT_PTR answer = DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &empty.header, GetActiveWindow(),
                                                   Procedure, reinterpret_cast<LPARAM>(this));
    if (error_) std::rethrow_exception(error_);
    if (answer <= 0) ThrowLastError("DialogBox");
    return answer == IDOK;
  }

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM word, LPARAM argument) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(window, DWLP_USER, argument);
    auto* const preview = reinterpret_cast<Preview*>(GetWindowLongPtrW(window, DWLP_USER));
    if (!preview) return FALSE;
    preview->window_ = window;
    try {
      return preview->OnMessage(message, word);
    } catch (...) {  // nothing may unwind through Windows
      preview->error_ = std::current_exception();
      return EndDialog(window, IDCANCEL);
    }
  }

  bool OnMessage(UINT message, WPARAM word) {
    switch (message) {
      case WM_INITDIALOG: Open(); return true;
      case WM_SIZE: ScrollBy(0); return true;
      case WM_VSCROLL: OnScrollBar(LOWORD(word)); return true;
      case WM_MOUSEWHEEL: ScrollBy(-GET_WHEEL_DELTA_WPARAM(word) * Dots(2 * kScrollStep) / WHEEL_DELTA); return true;
      case WM_PAINT: Paint(); return true;
      case WM_COMMAND: return (LOWORD(word) == IDOK || LOWORD(word) == IDCANCEL) && EndDialog(window_, LOWORD(word));
      default: return false;
    }
  }

  int Dots(double pixels) const { return static_cast<int>(pixels * dpi_ / kPixelsPerInch); }
  int Pitch(const Page& page) const { return Dots(page.height * kZoom + kGutter); }

  RECT View() const {
    RECT view{};
    GetClientRect(window_, &view);
    view.top = Dots(kBarHeight);
    return view;
  }

  void Open() {
    const HDC screen = GetDC(window_);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(window_, screen);
    SetWindowTextW(window_, title_.c_str());
    AddButton(L"&Imprimir", IDOK, BS_DEFPUSHBUTTON, 8);
    AddButton(L"&Fechar", IDCANCEL, BS_PUSHBUTTON, 104);

    RECT desk{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &desk, 0);
    const int desk_width = desk.right - desk.left, desk_height = desk.bottom - desk.top;
    const int width = std::min(Dots(pages_.front().width * kZoom + 6 * kGutter), desk_width);
    MoveWindow(window_, desk.left + (desk_width - width) / 2, desk.top + desk_height / 20, width, desk_height * 9 / 10,
               FALSE);
  }

  void AddButton(const wchar_t* caption, INT_PTR id, DWORD style, int left) const {
    const HWND button =
        CreateWindowExW(0, L"BUTTON", caption, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, Dots(left), Dots(7),
                        Dots(88), Dots(26), window_, reinterpret_cast<HMENU>(id), nullptr, nullptr);
    if (!button) ThrowLastError("CreateWindow");
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  }

  void OnScrollBar(int request) {
    SCROLLINFO bar{sizeof bar, SIF_ALL};
    GetScrollInfo(window_, SB_VERT, &bar);
    switch (request) {
      case SB_LINEUP: return ScrollBy(-Dots(kScrollStep));
      case SB_LINEDOWN: return ScrollBy(Dots(kScrollStep));
      case SB_PAGEUP: return ScrollBy(-static_cast<int>(bar.nPage));
      case SB_PAGEDOWN: return ScrollBy(static_cast<int>(bar.nPage));
      case SB_THUMBTRACK: return ScrollBy(bar.nTrackPos - bar.nPos);
    }
  }

  void ScrollBy(int distance) {
    const RECT view = View();
    SCROLLINFO bar{sizeof bar, SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL};
    bar.nMax = Dots(kGutter);
    for (const Page& page : pages_) bar.nMax += Pitch(page);
    bar.nPage = std::max<int>(view.bottom - view.top, 1);
    bar.nPos = scrolled_ + distance;
    scrolled_ = SetScrollInfo(window_, SB_VERT, &bar, TRUE);  // which keeps it in range
    InvalidateRect(window_, &view, FALSE);
  }

  void Paint() const {
    PAINTSTRUCT paint;
    const HDC device = BeginPaint(window_, &paint);
    const ScopeExit end([&] { EndPaint(window_, &paint); });
    const RECT view = View();
    IntersectClipRect(device, view.left, view.top, view.right, view.bottom);

    const double scale = kZoom * dpi_ / kPixelsPerInch;
    int top = view.top + Dots(kGutter) - scrolled_;
    for (const Page& page : pages_) {
      const Placement placement{(view.right - page.width * scale) / 2, static_cast<double>(top), scale, scale};
      const RECT paper = placement.Dots({0, 0, page.width, page.height});
      top += Pitch(page);
      if (!RectVisible(device, &paper)) continue;
      FillRect(device, &paper, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      DrawPage(device, page, placement);
      ExcludeClipRect(device, paper.left, paper.top, paper.right, paper.bottom);
    }
    FillRect(device, &view, GetSysColorBrush(COLOR_APPWORKSPACE));
  }

  const std::wstring title_;
  const std::vector<Page>& pages_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  int scrolled_ = 0;
  std::exception_ptr error_;
};

}  // namespace

bool ShowPreview(const std::string& title, const std::vector<Page>& pages) { return Preview(title, pages).Run(); }

}  // namespace zelt::platform
