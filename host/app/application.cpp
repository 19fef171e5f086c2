#include "host/app/application.h"

#include <clocale>
#include <csignal>
#include <iostream>

#include "host/app/dialogs/theme.h"

namespace vantor::app {
namespace {

/// Qt's remarks on a machine with no desktop would bury the messages of a replay.
void PrintUnlessAboutDesktop(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (text.startsWith("This plugin does not support") || text.contains("XDG_RUNTIME_DIR")) return;
  std::cerr << text.toStdString() << '\n';
}

}  // namespace

std::unique_ptr<QApplication> StartApplication() {
  static char name[] = "vantor";
  static char* argv[]{name, nullptr};
  static int argc = 1;
  qInstallMessageHandler(PrintUnlessAboutDesktop);
  // Past a limit on the size of files, a write fails and the save says so; the signal would end
  // the program in the middle of it, and the open scene with it.
  std::signal(SIGXFSZ, SIG_IGN);
  auto application = std::make_unique<QApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // Qt takes up the user's, and files must not follow it.
  QApplication::setApplicationName(name);
  ApplyTheme();
  return application;
}

}  // namespace vantor::app
