#include "sample_window.h"

#include "platform/ui/event_names.h"
#include "platform/ui/win32/control_ids.h"

namespace uitest {
namespace {

bool indexed(ui::Event event) {
  return event == ui::Event::selection_changed || event == ui::Event::item_expanding ||
         event == ui::Event::double_clicked || event == ui::Event::row_picked ||
         event == ui::Event::toolbar_clicked;
}

constexpr ui::Event kEvents[] = {
    ui::Event::created,           ui::Event::shown,          ui::Event::close_request,
    ui::Event::destroyed,         ui::Event::resized,        ui::Event::clicked,
    ui::Event::selection_changed, ui::Event::item_expanding, ui::Event::double_clicked,
    ui::Event::row_picked,        ui::Event::focus_lost,     ui::Event::toolbar_clicked,
};

}  // namespace

const ui::Window& sample_window() {
  using ui::Kind;
  constexpr uint32_t kPager = ui::kSongFont | ui::kHandCursor;
  static const ui::Window window{
      "窗口_样例",
      60,
      60,
      420,
      330,
      "样例",
      {
          {"tools", Kind::toolbar, 0, 0, 412, 28, "添加|修改|退出"},
          {"line", Kind::line, 0, 30, 412, 2},
          {"label", Kind::label, 8, 38, 50, 20, "名称："},
          {"编辑框_名称", Kind::edit, 60, 38, 120, 20},
          {"info", Kind::edit, 60, 62, 120, 20, "", "", ui::kReadOnly},
          {"ok", Kind::button, 190, 38, 80, 22, "确定"},
          {"hidden", Kind::button, 190, 62, 80, 22, "隐藏", "", ui::kHidden},
          {"picture", Kind::picture, 280, 41, 16, 16},
          {"tree", Kind::tree, 8, 90, 120, 120, "", "", ui::kItemImages},
          {"splitter", Kind::splitter, 130, 90, 5, 120},
          {"list", Kind::list, 138, 90, 130, 120, "", "", ui::kCheckBoxes},
          {"single", Kind::list, 274, 90, 126, 60, "", "", ui::kSingleSelect},
          {"jump", Kind::combo, 274, 156, 80, 20},
          {"remark", Kind::edit, 274, 182, 126, 56, "第一行\r\n第二行", "", ui::kMultiline},
          {"超级按钮_首页", Kind::button, 1, 3, 31, 20, "首页", "外形框_外形", kPager},
          {"标签_页", Kind::label, 40, 6, 60, 14, "1/10", "外形框_外形"},
          {"外形框_外形", Kind::shape, 8, 218, 260, 26},
      }};
  return window;
}

HWND control(HWND window, const ui::Window& declaration, const std::string& name) {
  const int id = ui::win32::control_id(declaration, name);
  return id == 0 ? nullptr : GetDlgItem(window, id);
}

HWND control(HWND window, const std::string& name) {
  return control(window, sample_window(), name);
}

void EventJournal::watch(ui::Handlers& handlers, const std::vector<std::string>& controls) {
  std::vector<std::string> all = controls;
  all.insert(all.begin(), "");
  for (const std::string& name : all) {
    for (ui::Event event : kEvents) {
      handlers.on(name, event, [this](ui::Form&, const ui::EventArgs& a) {
        std::string line = a.control.empty() ? "" : a.control + " ";
        line += event_name(a.event);
        if (indexed(a.event)) line += " " + std::to_string(a.index);
        lines_.push_back(line);
      });
    }
  }
}

std::vector<std::string> EventJournal::control_lines() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const std::string& line = lines_[i];
    // The window's own life, with the first size it is told of right after it is shown.
    const bool first_size = line == "resized" && i > 0 && lines_[i - 1] == "shown";
    if (line != "created" && line != "shown" && line != "close_request" && line != "destroyed" &&
        !first_size) {
      out.push_back(line);
    }
  }
  return out;
}

}  // namespace uitest
