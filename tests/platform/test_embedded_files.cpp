/*
 * Checks that a window file built into the program is found by its bare name, equals the copy on
 * disk, and loads into a window made of test classes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "form_test_classes.h"
#include "platform/stream/embedded_files.h"
#include "platform/stream/form_loader.h"

namespace kesto {
namespace {

TEST(EmbeddedFiles, WindowFileIsCompiledInByteForByte) {
  // Binary mode keeps line ends untranslated, so the comparison sees the file's real bytes.
  std::ifstream in(std::string(KESTO_TEST_DATA) + "/stream/embedded_window.lfm", std::ios::binary);
  std::stringstream original;
  original << in.rdbuf();
  ASSERT_TRUE(HasEmbeddedFile("embedded_window.lfm"));
  EXPECT_EQ(EmbeddedFile("embedded_window.lfm"), original.str());
  EXPECT_FALSE(HasEmbeddedFile("stream/embedded_window.lfm"));
  EXPECT_THROW(EmbeddedFile("missing.lfm"), EKestoError);
}

TEST(EmbeddedFiles, EmbeddedWindowLoads) {
  formtest::RegisterTestClasses();
  formtest::TTestWindow w;
  formtest::TTestWidget* btnOk = nullptr;
  TFormBindings b;
  // The loader stores the component named btnOk through this binding, so the pointer is null until
  // the load has run.
  b.Bind("btnOk", btnOk);
  LoadEmbeddedFormFile(w, "embedded_window.lfm", b);
  EXPECT_EQ(w.Caption(), "Embedded window");
  ASSERT_TRUE(btnOk);
  EXPECT_EQ(btnOk->Width(), 90);
  EXPECT_EQ(btnOk->Anchors(), formtest::akRight | formtest::akBottom);
  EXPECT_EQ(btnOk->Options().StartColor(), clBlack);
}

} // namespace
} // namespace kesto
