// What the targets' module sources reach beyond themselves, as no-ops: the trace report goes to
// dll_Brisem, whose symbol names are GBK literals that clang cannot produce (without the library
// every call is a no-op anyway), and the module state's pager, whose source pulls in the chooser
// library; no pager is ever opened here, so its reset on destruction has nothing to do.
#include "host/brisem.h"
#include "pager/pager.h"

namespace host {

void 外部接口_错误报告(const std::string&, const std::string&, const std::string&) {}

}  // namespace host

namespace pager {

类_分页::~类_分页() {}

}  // namespace pager
