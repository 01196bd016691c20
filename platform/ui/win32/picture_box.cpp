/*
 * Draws a picture box: the background first, then the image unscaled at the item's top left.
 */
#include "platform/ui/win32/picture_box.h"

namespace ui::win32::picture {

void draw(const LiveControl& c, const DRAWITEMSTRUCT& item, HBRUSH background) {
  FillRect(item.hDC, &item.rcItem, background);
  // An index of -1 leaves the bare background.
  if (c.pictures != nullptr && c.picture[0] >= 0) {
    ImageList_Draw(c.pictures, c.picture[0], item.hDC, item.rcItem.left, item.rcItem.top,
                   ILD_TRANSPARENT);
  }
}

}  // namespace ui::win32::picture
