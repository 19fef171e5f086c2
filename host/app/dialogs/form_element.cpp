/*
 * Reads one XML element and turns its attributes into checked values. Text notes each name it is
 * asked for in `read_`, and the number, flag and size readers go through it.
 * RejectUnreadAttributes compares the element with those notes, so it must run last and on the
 * same object that did the reading. Mistakes leave through Fail as a FormError with the element's
 * line.
 */
#include "host/app/dialogs/form_element.h"

#include <QDomNamedNodeMap>
#include <QStringList>

namespace vantor::app {

std::vector<FormElement> FormElement::Children() const {
  std::vector<FormElement> children;
  for (auto child = element_.firstChildElement(); !child.isNull();
       child = child.nextSiblingElement()) {
    children.emplace_back(child, resources_);
  }
  return children;
}

QString FormElement::Content() const {
  // `simplified` turns real line breaks and runs of blanks into single spaces, so only a written
  // \n breaks the line; the blank after it is then removed.
  return Resolved(element_.text().simplified().replace("\\n", "\n").replace("\n ", "\n"));
}

QString FormElement::Text(const QString& attribute) {
  read_.insert(attribute);
  return Resolved(element_.attribute(attribute));
}

std::optional<double> FormElement::Number(const QString& attribute) {
  const QString text = Text(attribute);
  if (text.isEmpty()) return std::nullopt;
  bool isNumber = false;
  const double number = text.toDouble(&isNumber);
  if (!isNumber) Fail(attribute + " must be a number");
  return number;
}

int FormElement::Integer(const QString& attribute, int otherwise) {
  // An attribute that is present but empty fails here instead of giving `otherwise`, while Number
  // treats empty as absent.
  return element_.hasAttribute(attribute) ? Integer(attribute) : otherwise;
}

int FormElement::Integer(const QString& attribute) {
  bool isNumber = false;
  const int number = Text(attribute).toInt(&isNumber);
  if (!isNumber) Fail("needs a whole number for " + attribute);
  return number;
}

bool FormElement::Flag(const QString& attribute) {
  const QString text = Text(attribute);
  if (!text.isEmpty() && text != "true" && text != "false") Fail(attribute + " is true or false");
  return text == "true";
}

QSize FormElement::Size(const QString& attribute) {
  const QStringList sides = Text(attribute).split(' ', Qt::SkipEmptyParts);
  if (sides.isEmpty()) return {};
  if (sides.size() != 2) Fail(attribute + " must be a width and a height");
  return {sides[0].toInt(), sides[1].toInt()};
}

void FormElement::RejectUnreadAttributes() const {
  const QDomNamedNodeMap attributes = element_.attributes();
  for (int i = 0; i < attributes.count(); ++i) {
    const QString name = attributes.item(i).nodeName();
    if (!read_.contains(name)) Fail("has no attribute " + name);
  }
}

void FormElement::Fail(const QString& what) const {
  throw FormError(element_.lineNumber(), "<" + Tag() + "> " + what);
}

QString FormElement::Resolved(const QString& text) const {
  if (!text.startsWith('@')) return text;
  // `@12` gives string 12, which is not resolved again. Since Text passes through here, numbers
  // and flags can be given this way too.
  const int id = text.mid(1).toInt();
  if (!resources_.Has(ResourceKind::kString, id)) Fail("names a missing string, " + text);
  return QString::fromStdString(resources_.String(id));
}

}  // namespace vantor::app
