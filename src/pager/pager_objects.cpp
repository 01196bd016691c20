#include "pager/pager_objects.h"

namespace pager {

类_分页& 窗口分页::新建() {
  object_.reset();  // the previous object goes before the new one exists
  object_ = std::make_unique<类_分页>();
  return *object_;
}

}  // namespace pager
