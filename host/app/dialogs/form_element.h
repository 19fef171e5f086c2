// One element of a form, read strictly: an attribute that nothing asks for is a mistake, so a
// misspelt one is reported instead of being ignored.
#pragma once

#include <QDomElement>
#include <QSet>
#include <QSize>
#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

#include "host/ui/resource_library.h"

namespace vantor::app {

struct FormError : std::runtime_error {
  FormError(int line, const QString& what) : runtime_error(what.toStdString()), line(line) {}

  int line;
};

/// Every operation throws `FormError` for a value that cannot be meant.
class FormElement {
 public:
  FormElement(const QDomElement& element, const ResourceLibrary& resources)
      : element_(element), resources_(resources) {}

  QString Tag() const { return element_.tagName(); }
  std::vector<FormElement> Children() const;
  /// The text between the tags on one line, with `\n` as a line break; `@12` stands for string 12.
  QString Content() const;

  /// Empty when absent; `@12` stands for string 12.
  QString Text(const QString& attribute);
  std::optional<double> Number(const QString& attribute);
  int Integer(const QString& attribute, int otherwise);
  /// For one that must be given.
  int Integer(const QString& attribute);
  /// "true" or "false"; false when absent.
  bool Flag(const QString& attribute);
  /// "640 480"; not valid when absent.
  QSize Size(const QString& attribute);

  void RejectUnreadAttributes() const;
  [[noreturn]] void Fail(const QString& what) const;

 private:
  QString Resolved(const QString& text) const;

  QDomElement element_;
  const ResourceLibrary& resources_;
  QSet<QString> read_;
};

}  // namespace vantor::app
