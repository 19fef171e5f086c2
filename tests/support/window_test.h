// The fixture of every test that works the real window.
//
//   class FigureTest : public app::WindowTest {
//    protected:
//     FigureTest() : WindowTest({.modules = {"tav"}}) {}
//   };
//   TEST_F(FigureTest, ADragMakesAFigure) {
//     driver.Create("Tavel");
//     driver.Drag(app::View::kPerspective, {0, 0, 0}, {0, 0, 381});
//     ...
//
// Each test gets a fresh window and an empty scene. A failed assertion of the host or a plug-in
// fails the test, unless the test takes it.

#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/app/replay/driver.h"
#include "host/geom/assertion.h"
#include "host/ui/interface.h"

namespace vantor {
class ClassDesc;
class Scene;
}  // namespace vantor

namespace vantor::app {

struct TestPlugins {
  /// The classes of plug-ins that are linked into the test.
  std::vector<ClassDesc*> linked = {};
  /// Modules of the program's plugins folder, such as "tav".
  std::vector<std::string> modules = {};
};

class WindowTest : public testing::Test {
 private:
  struct Program;
  std::unique_ptr<Program> program_;

 protected:
  explicit WindowTest(const TestPlugins& plugins = {});
  ~WindowTest() override;

  /// A path in a folder that is the test's own, and goes with it.
  std::filesystem::path TempPath(const std::string& name) const;
  /// Writes such a file.
  std::filesystem::path WriteTempFile(const std::string& name, const std::string& content) const;
  /// Plays the lines of a replay, with the temporary folder for its paths. Throws as Driver does.
  void Play(const std::string& lines);
  /// How many assertions have failed since the last call; these no longer fail the test.
  int TakeFailedAssertions();

  Driver& driver;
  Interface& host;
  Scene& scene;
};

}  // namespace vantor::app
