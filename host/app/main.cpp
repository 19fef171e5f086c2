// The program: reads the command line, loads the plug-ins, and gives the window to a person or to a
// replay.

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <cstdlib>
#include <iostream>

#include "host/app/application.h"
#include "host/app/replay/actions.h"
#include "host/app/replay/replay.h"
#include "host/app/window/main_window.h"
#include "host/geom/assertion.h"

namespace vantor::app {
namespace {

// Distinct from 1, so a caller can tell a mistyped command from a run in which something failed.
constexpr int kBadCommandLine = 2;

constexpr char kUsage[] = R"(Usage: vantor [SCENE] [--replay FILE] [--batch]

A small host for character animation. Its plug-ins are in the plugins folder beside it.

  SCENE          a scene file to open
  --replay FILE  play the actions of FILE in the window
  --batch        use no display, and exit afterwards: 0, or 1 if something could not be done
  -h, --help     show this

A replay has one action a line. '#' starts a comment, and a word with blanks goes in double quotes.
Paths to read are relative to the replay's folder, and paths to write to the current one.
Coordinates are the world's (z up), angles are degrees, times are frames, and a VIEW is top, front,
left or perspective.

)";

struct Options {
  std::filesystem::path scene, replay;
  bool batch = false;
  bool help = false;
};

/// Comes before there is a QApplication, which cannot start without knowing about the display.
Options ParseCommandLine(int argc, char** argv) {
  QStringList words;
  // The program's own name goes in too: the parser expects it as the first word and skips it.
  for (const char* word : std::span(argv, argc)) words.push_back(QString::fromLocal8Bit(word));
  QCommandLineParser parser;
  parser.addOptions({{"replay", {}, "FILE"},
                     QCommandLineOption("batch"),
                     QCommandLineOption(QStringList{"h", "help"})});
  // `parse` only reports an error, whereas `process` would print it and exit by itself, past the
  // handling in Main.
  if (!parser.parse(words)) throw UserError(parser.errorText().toStdString());
  if (parser.positionalArguments().size() > 1) throw UserError("Only one scene can be opened.");
  // Without a scene, value(0) is an empty string and so the path is empty, which is how the
  // callers tell that none was given.
  return {.scene = parser.positionalArguments().value(0).toStdString(),
          .replay = parser.value("replay").toStdString(),
          .batch = parser.isSet("batch"),
          .help = parser.isSet("help")};
}

// One of these is enough. Main sets the last one for a batch run, which therefore passes this test
// without a display.
bool HasDisplay() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void LoadPlugins(MainWindow& window) {
  for (const std::string& problem : window.Classes().LoadModules(PluginFolder())) {
    window.Toolkit().ShowMessage(MessageIcon::kWarning, "Vantor", problem);
  }
  window.Work().RequestRefresh();
}

/// False if something could not be done, or an assertion failed.
bool RunUnattended(MainWindow& window, const Options& options) {
  bool sound = true;
  // The handler refers to the local `sound`, so the previous one has to be put back before this
  // function returns.
  const AssertionHandler before = SetAssertionHandler([&](const char* file, int line) {
    std::cerr << "assertion failed: " << file << ':' << line << '\n';
    sound = false;
  });
  Driver driver(window);
  driver.onMessage = [](const std::string& text) { std::cerr << "message: " << text << '\n'; };
  // The first UserError ends the whole sequence: if the scene cannot be opened, the replay is not
  // played.
  try {
    LoadPlugins(window);
    if (!options.scene.empty()) driver.Open(options.scene);
    if (!options.replay.empty()) PlayReplayFile(driver, options.replay);
  } catch (const UserError& error) {
    std::cerr << error.what() << '\n';
    sound = false;
  }
  SetAssertionHandler(before);
  return sound;
}

int Run(const Options& options) {
  MainWindow window;
  // In a batch run the window keeps its own size, so its pictures do not depend on the screen's.
  if (!options.batch) window.resize(window.size().boundedTo(window.screen()->availableSize()));
  bool sound = true;
  if (options.batch || !options.replay.empty()) {
    sound = RunUnattended(window, options);
  } else {
    window.show();
    LoadPlugins(window);
    if (!options.scene.empty()) window.Attempt([&] { window.GetDocument().Open(options.scene); });
  }
  // After a replay in a visible window, the event loop starts here and a person can carry on. A
  // failure in the replay still decides the exit code once the window is closed.
  if (!options.batch && window.isVisible()) QApplication::exec();
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  Options options;
  try {
    options = ParseCommandLine(argc, argv);
  } catch (const UserError& error) {
    std::cerr << "vantor: " << error.what() << " Try --help.\n";
    return kBadCommandLine;
  }
  // Answered before the display is looked for, so help works on a machine without one.
  if (options.help) {
    std::cout << kUsage << DescribeReplayActions();
    return EXIT_SUCCESS;
  }
  // Must come before the application is made, because Qt chooses its platform at that point.
  if (options.batch) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!HasDisplay()) {
    std::cerr << "vantor: there is no display; --batch plays a replay without one.\n";
    return EXIT_FAILURE;
  }
  // Held here for the whole of Run, since widgets must not outlive the application and the window
  // is a local there.
  const auto application = StartApplication();
  return Run(options);
}

}  // namespace
}  // namespace vantor::app

int main(int argc, char** argv) { return vantor::app::Main(argc, argv); }
