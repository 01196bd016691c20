// Modal windows: the installed modal handler drives each one, then it closes.
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "boundary.h"
#include "lifetime.h"
#include "registry.h"
#include "top_level.h"
#include "winshim.h"

namespace winshim {
namespace {

struct ModalHandler {
  std::mutex mutex;
  winshim_modal_fn fn = nullptr;
  void* user = nullptr;
};

// Allocated once and never freed, so the handler can still be read while static destructors run.
ModalHandler& modal_handler() {
  static ModalHandler* const instance = new ModalHandler;
  return *instance;
}

// A modal window disables the modal window it is nested in, as a dialog disables its owner,
// until it is gone.
class OwnerDisabled {
 public:
  // Expects the caller to hold r.mutex, whereas the destructor locks it itself and so must run
  // with it free.
  OwnerDisabled(Registry& r, int32_t window) : window_(window) {
    if (!r.modal.empty()) {
      Window* owner = r.find(r.modal.back());
      // An owner that was already disabled is not remembered, so it stays disabled afterwards.
      if (owner && owner->enabled()) {
        owner->set_style_bits(WS_DISABLED, true);
        owner_ = r.modal.back();
      }
    }
    r.modal.push_back(window);
  }
  ~OwnerDisabled() {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    // Erased by value, so the entry goes even if it is no longer the innermost.
    std::erase(r.modal, window_);
    if (Window* owner = r.find(owner_)) owner->set_style_bits(WS_DISABLED, false);
  }
  OwnerDisabled(const OwnerDisabled&) = delete;
  OwnerDisabled& operator=(const OwnerDisabled&) = delete;

 private:
  int32_t window_;
  int32_t owner_ = 0;
};

void run_modal(int32_t window) {
  Registry& r = registry();
  std::string name;
  std::unique_ptr<OwnerDisabled> owner;
  {
    std::lock_guard lock(r.mutex);
    auto* top = r.find_as<TopLevel>(window);
    // Nothing here clears the modal mark, so a second run of the same window returns at once.
    if (!top || top->modal() || top->closing() || top->destroying()) return;
    top->set_modal();
    // Copied, because the handler gets a pointer to the name after the lock is released.
    name = top->name();
    owner = std::make_unique<OwnerDisabled>(r, window);  // The last step that may throw.
  }
  winshim_modal_fn fn;
  void* user;
  {
    ModalHandler& h = modal_handler();
    std::lock_guard lock(h.mutex);
    // The pair is read under one lock, then called with no lock held, so the handler may call back
    // into winshim.
    fn = h.fn;
    user = h.user;
  }
  if (fn) {
    try {
      fn(user, window, name.c_str());
    } catch (...) {
      std::fputs("[winshim] the modal handler threw; the window is closed\n", stderr);
    }
  }
  // Also reached without a handler. The owner is enabled again only after this call, when `owner`
  // goes out of scope.
  close(window, false);
}

}  // namespace
}  // namespace winshim

void winshim_set_modal_handler(winshim_modal_fn fn, void* user) {
  winshim::ModalHandler& h = winshim::modal_handler();
  std::lock_guard lock(h.mutex);
  h.fn = fn;
  h.user = fn ? user : nullptr;
}

void winshim_run_modal(int32_t window) {
  winshim::guarded(0, [&] {
    winshim::run_modal(window);
    return 0;
  });
}
