// The pager object of one window, held by the window's session: made at the window's creation,
// released when the window is destroyed (接上分页按钮 wires that), so no object outlives the
// controls it points at. A nested window's session holds its own, so making one window's pager
// never touches the pager of another (a deletion window opened from the configuration manager
// leaves the manager's pager working).
#pragma once

#include <memory>

#include "pager/pager.h"

namespace pager {

class 窗口分页 {
 public:
  // A new, unbound object; the object of the previous opening is destroyed first.
  类_分页& 新建();
  // Destroys the object, if any (a window that makes none at this opening).
  void 释放() { object_.reset(); }
  // The object; nullptr while the window has made none.
  类_分页* get() const { return object_.get(); }

 private:
  std::unique_ptr<类_分页> object_;
};

}  // namespace pager
