// The command panel: three tabs, the few controls of the host's own that each needs, and below them
// the pages of whatever is being created or edited.

#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>
#include <vector>

namespace vantor {
class ClassDesc;
}

namespace vantor::app {

class MainWindow;

class CommandPanel final : public QWidget {
 public:
  explicit CommandPanel(MainWindow& window);

  void ShowState();
  /// The button that creates or applies the class; null if the user may not.
  QPushButton* ButtonOf(const ClassDesc& descriptor) const;
  QTabBar& Tabs() const { return *tabs_; }

 private:
  struct ClassButton {
    ClassDesc* descriptor;
    QPushButton* button;
  };

  void Connect();
  void AddClassButton(ClassDesc& descriptor);
  void ShowClasses();
  void ShowModifiers();
  void ShowLevels();
  QString Heading() const;

  MainWindow& window_;
  QTabBar* tabs_ = new QTabBar;
  QLabel* heading_ = new QLabel;
  QWidget* creators_ = new QWidget;
  QWidget* modifiers_ = new QWidget;
  std::vector<ClassButton> classButtons_;
  QWidget* stackRow_;
  QComboBox* stack_ = new QComboBox;
  QPushButton* remove_ = new QPushButton("Remove");
  QWidget* levelRow_;
  QComboBox* levels_ = new QComboBox;
};

}  // namespace vantor::app
