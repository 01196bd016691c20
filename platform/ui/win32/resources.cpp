/*
 * Creates image lists, brushes and a font on first request and keeps them until their cache is
 * destroyed. Callers borrow the handles and must not free them.
 */
#include "platform/ui/win32/resources.h"

namespace ui::win32 {
namespace {

constexpr COLORREF kTransparent = RGB(255, 0, 255);

HIMAGELIST load_strip(const std::string& file) {
  // LR_CREATEDIBSECTION keeps the file's colours whatever the screen's depth.
  auto* bitmap = static_cast<HBITMAP>(
      LoadImageA(nullptr, file.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (bitmap == nullptr) return nullptr;
  BITMAP info{};
  GetObjectA(bitmap, sizeof info, &info);
  const int side = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  HIMAGELIST list = nullptr;
  // A strip narrower than one cell yields no list; 64 by 16 pixels gives four cells of side 16.
  if (side > 0 && info.bmWidth >= side) {
    list = ImageList_Create(side, side, ILC_COLOR24 | ILC_MASK, info.bmWidth / side, 0);
    // The list copies the pixels, so the bitmap can be deleted below.
    if (list != nullptr) ImageList_AddMasked(list, bitmap, kTransparent);
  }
  DeleteObject(bitmap);
  return list;
}

}  // namespace

ImageGroups::~ImageGroups() {
  for (auto& [file, list] : lists_) {
    if (list != nullptr) ImageList_Destroy(list);
  }
}

HIMAGELIST ImageGroups::get(const std::string& file) {
  auto it = lists_.find(file);
  // A failed load is stored as nullptr too, so the file is not tried again.
  if (it == lists_.end())
    it = lists_.emplace(file, file.empty() ? nullptr : load_strip(file)).first;
  return it->second;
}

bool ImageGroups::owns(HIMAGELIST list) const {
  // Failed loads are stored as nullptr and would otherwise match.
  if (list == nullptr) return false;
  for (const auto& [file, own] : lists_) {
    if (own == list) return true;
  }
  return false;
}

Brushes::~Brushes() {
  for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

HBRUSH Brushes::get(COLORREF colour) {
  auto it = brushes_.find(colour);
  if (it == brushes_.end()) it = brushes_.emplace(colour, CreateSolidBrush(colour)).first;
  return it->second;
}

Fonts::~Fonts() {
  if (song_ != nullptr) DeleteObject(song_);
}

HFONT Fonts::gui() const { return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)); }

HFONT Fonts::song() {
  if (song_ == nullptr) {
    HDC screen = GetDC(nullptr);
    // A negative height asks for character height, not cell height: at 96 dpi, 9 * 96 / 72 gives
    // -12.
    const int height = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    // The wide name does not depend on the code page the module runs under.
    song_ = CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"宋体");
  }
  // The stock font is not stored in song_, so the destructor never deletes it and the next call
  // tries again.
  return song_ != nullptr ? song_ : gui();
}

}  // namespace ui::win32
