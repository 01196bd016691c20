// The version and interface texts, byte for byte.
#include "descriptive_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "module.h"
#include "recorders.h"

namespace {

// The expected texts are shared with the Windows test host, so both hosts check the same bytes.
scenarios::Deployment deployment() {
  return {DY_VENDOR_NAME, DY_VENDOR_POSTCODE, DY_VENDOR_ADDRESS,  DY_VENDOR_PHONE,
          DY_VENDOR_FAX,  DY_VENDOR_EMAIL,    DY_VENDOR_HOMEPAGE, DY_MAINTAINER};
}

TEST(DescriptiveTexts, VersionTextHasTwelveKeyedLinesWithTheDeploymentSettings) {
  const std::string expected = scenarios::expected_version_text(deployment());
  dytest::Module module;
  const std::string actual = module.fn<dytest::TextFn0>("系统接口_取版本信息")();
  EXPECT_EQ(actual, expected) << dytest::utf8(actual);
}

TEST(DescriptiveTexts, InterfaceTextMatchesTheDeclarationsByteForByte) {
  const std::string expected = scenarios::expected_interface_text(deployment());
  dytest::Module module;
  const std::string actual = module.fn<dytest::TextFn0>("系统接口_取接口信息")();
  EXPECT_EQ(actual, expected) << dytest::utf8(actual);

  std::size_t blocks = 0;
  for (std::size_t at = actual.find(".版本 2"); at != std::string::npos;
       at = actual.find(".版本 2", at + 1)) {
    ++blocks;
  }
  EXPECT_EQ(blocks, 13u);
}

}  // namespace
