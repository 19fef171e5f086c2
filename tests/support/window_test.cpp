/*
 * Runs a whole program window off screen for each test and gives the test a driver to work it. One
 * Qt application is shared by the tests and started by the first that needs it, while each test
 * gets its own Program with a window, a driver and a temporary folder. Assertions that fail in the
 * program are gathered as it runs and become test failures when it is torn down, unless the test
 * has taken them.
 */
#include "tests/support/window_test.h"

#include <QTemporaryDir>
#include <utility>

#include "host/app/application.h"
#include "host/app/files/text_file.h"
#include "host/app/replay/replay.h"
#include "host/app/window/main_window.h"

namespace vantor::app {
namespace {

/// Ends Qt after the last test, while it still can: at exit much of it is gone already.
class SharedApplication final : public testing::Environment {
 public:
  void Start() {
    if (application_) return;
    // Qt reads the platform when the application is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = StartApplication();
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

// GoogleTest owns the environment and deletes it; this pointer only lets Program reach it.
auto* const sharedApplication =
    static_cast<SharedApplication*>(testing::AddGlobalTestEnvironment(new SharedApplication));

}  // namespace

struct WindowTest::Program {
  explicit Program(const TestPlugins& plugins) {
    sharedApplication->Start();
    // The plug-ins' settings files stay out of the user's own.
    qputenv("XDG_CONFIG_HOME", folder.filePath("settings").toLocal8Bit());
    // Installed before the window exists, so that assertions during its construction are caught
    // too.
    otherHandler = SetAssertionHandler([this](const char* file, int line) {
      failedAssertions.push_back(file + (':' + std::to_string(line)));
    });
    window.emplace();
    driver.emplace(*window);
    for (ClassDesc* descriptor : plugins.linked)
      EXPECT_TRUE(window->Classes().Register(*descriptor));
    for (const std::string& name : plugins.modules) {
      const auto problem = window->Classes().LoadModule(PluginFolder() / (name + ".so"));
      EXPECT_FALSE(problem) << *problem;
    }
  }

  ~Program() {
    // The order is fixed: the driver refers to the window and goes before it, and the handler
    // stays until both are gone.
    window->Work().Edit().Close();  // Any message that this brings still finds the driver.
    driver.reset();
    window.reset();
    SetAssertionHandler(otherHandler);
    for (const std::string& place : failedAssertions)
      ADD_FAILURE() << "assertion failed: " << place;
  }

  QTemporaryDir folder;
  std::vector<std::string> failedAssertions;
  AssertionHandler otherHandler;
  std::optional<MainWindow> window;
  std::optional<Driver> driver;
};

WindowTest::WindowTest(const TestPlugins& plugins)
    : program_(std::make_unique<Program>(plugins)),
      driver(*program_->driver),
      host(driver.Host()),
      scene(host.GetScene()) {}

// Defined here because unique_ptr needs the complete Program to delete it.
WindowTest::~WindowTest() = default;

std::filesystem::path WindowTest::TempPath(const std::string& name) const {
  return std::filesystem::path(program_->folder.path().toStdString()) / name;
}

std::filesystem::path WindowTest::WriteTempFile(const std::string& name,
                                                const std::string& content) const {
  WriteTextFile(TempPath(name), content);
  return TempPath(name);
}

void WindowTest::Play(const std::string& lines) {
  PlayReplay(driver, lines, "replay", {TempPath(""), TempPath("")});
}

int WindowTest::TakeFailedAssertions() {
  // The exchange empties the list, so assertions a test expected are not reported again by
  // ~Program.
  return static_cast<int>(std::exchange(program_->failedAssertions, {}).size());
}

}  // namespace vantor::app
