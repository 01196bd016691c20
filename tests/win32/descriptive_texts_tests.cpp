// The module's constant texts: the version and interface texts, the fixed lists and the file
// transfer texts, and the rule for returned texts.
#include <functional>

#include "descriptive_texts.h"
#include "fixed_lists.h"
#include "groups.h"
#include "module.h"

namespace wt {
namespace {

// The build's DY_ values go in by position, so their order here has to follow the order
// scenarios::Deployment expects.
scenarios::Deployment deployment() {
  return {DY_VENDOR_NAME, DY_VENDOR_POSTCODE, DY_VENDOR_ADDRESS,  DY_VENDOR_PHONE,
          DY_VENDOR_FAX,  DY_VENDOR_EMAIL,    DY_VENDOR_HOMEPAGE, DY_MAINTAINER};
}

}  // namespace

// Compares both composed texts with the ones scenarios builds from the same deployment values,
// then calls five text exports twice each to check the rule for returned texts.
void descriptive_texts_group(Context& c) {
  Module m(c.module_path());
  const Exports e(m);
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.version_text()),
                      scenarios::expected_version_text(deployment()))
      << "version text";
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.interface_text()),
                      scenarios::expected_interface_text(deployment()))
      << "interface text";

  // A second call returns an equal text at a new address: each call hands out a fresh copy.
  const std::vector<std::pair<const char*, std::function<const char*()>>> texts = {
      {"version text", [&] { return e.version_text(); }},
      {"interface text", [&] { return e.interface_text(); }},
      {"invoice kinds", [&] { return e.invoice_kinds(); }},
      {"price names", [&] { return e.price_names(); }},
      {"transfer failure text", [&] { return e.transfer_failure_text(2, "-3"); }},
  };
  for (const auto& [what, call] : texts) {
    const char* first = call();
    // The text is copied before the second call; comparing through the first pointer would miss a
    // call that overwrites its earlier result.
    const std::string kept = text(first);
    const char* second = call();
    // This compares addresses, not characters: an export that returned one static buffer would
    // give the same pointer twice and fail here.
    EXPECT_TRUE(first != second) << std::string(what) + ": the second call returns a new address";
    EXPECT_PRED_FORMAT2(gbk::same_text, text(second), kept)
        << std::string(what) + ": the second call returns an equal text";
  }
}

// Checks the fixed lists against the constants in scenarios and each transfer case against its
// table entry, so a changed text has to be changed there as well. The null code gets its own check
// after the table.
void fixed_texts_group(Context& c) {
  Module m(c.module_path());
  const Exports e(m);
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.invoice_kinds()), scenarios::kInvoiceKinds)
      << "invoice kinds";
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.price_names()), scenarios::kPriceNames)
      << "price names";
  for (const auto& k : scenarios::transfer_cases()) {
    EXPECT_PRED_FORMAT2(gbk::same_text, text(e.transfer_failure_text(k.flag, k.code)), k.text)
        << "transfer text of flag " + std::to_string(k.flag) + " code " + shown(k.code);
  }
  EXPECT_PRED_FORMAT2(gbk::same_text, text(e.transfer_failure_text(1, nullptr)), "未知错误")
      << "a null code is an empty text and matches nothing";
}

}  // namespace wt
