#include "host/app/application.h"

#include <clocale>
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
  auto application = std::make_unique<QApplication>(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // Qt takes up the user's, and files must not follow it.
  QApplication::setApplicationName(name);
  ApplyTheme();
  return application;
}

}  // namespace vantor::app
