/*
 * Builds the module's version text from a fixed table of names and values, one line per entry in
 * table order, with the vendor's details taken from the settings.
 */
#include <initializer_list>
#include <utility>

#include "frame/descriptive_texts.h"
#include "frame/vendor_settings.h"

namespace frame {

std::string 系统接口_取版本信息() {
  const std::initializer_list<std::pair<const char*, const char*>> lines = {
      {"模块编号", "043"},
      {"模块名称", "多用"},
      {"模块版本", "2.0.00.07.0129"},
      {"发布日期", "2007-01-29"},
      {"作者姓名", settings::kVendorName},
      {"邮政编码", settings::kVendorPostcode},
      {"通信地址", settings::kVendorAddress},
      {"电话号码", settings::kVendorPhone},
      {"传真号码", settings::kVendorFax},
      {"电子信箱", settings::kVendorEmail},
      {"主页地址", settings::kVendorHomepage},
      {"其它信息", "祝您一帆风顺，心想事成！"},
  };
  std::string text;
  for (const auto& [key, value] : lines) {
    // The separator is the full-width colon, and the last line ends with a line break too:
    // "模块编号：043\r\n".
    text.append(key).append("：").append(value).append("\r\n");
  }
  return text;
}

}  // namespace frame
