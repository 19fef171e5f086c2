// The command panel's scrolling column of pages, and the title bar that rolls a page up.
#pragma once

#include <QAbstractButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vantor::app {

/// Checked while its page is rolled out.
class RollupHeader final : public QAbstractButton {
 public:
  RollupHeader();

 private:
  void paintEvent(QPaintEvent* event) override;
};

class RollupPanel final : public QScrollArea {
 public:
  /// What a page has to fit, in pixels.
  static constexpr int kPageWidth = 236;

  explicit RollupPanel(QWidget* parent);

  /// Takes `page` as a child, below the others.
  void Add(QWidget& page);

 private:
  QVBoxLayout* column_;
};

}  // namespace vantor::app
