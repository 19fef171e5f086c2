/*
 * Builds a dialog's widgets from an XML form resource. BuildForm parses the resource and hands its
 * root element to a FormBuilder, which walks the elements recursively, turning containers into
 * nested boxes and passing the other tags on to AddControl. Any FormError on the way ends the
 * build, is reported with file and line, and yields no form.
 */
#include "host/app/dialogs/form.h"

#include <QBoxLayout>
#include <QDomDocument>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "host/app/dialogs/form_controls.h"
#include "host/app/dialogs/form_element.h"
#include "host/app/dialogs/theme.h"

namespace vantor::app {
namespace {

constexpr int kMargin = 8;
// Also serves as the spacing between the controls of a compact column.
constexpr int kCompactMargin = 2;
constexpr int kCompactFontPixels = 10;
constexpr int kRowSpacing = 8;
constexpr int kColumnSpacing = 4;
constexpr int kToolSpacing = 1;
constexpr int kSeparatorSpace = 6;

// Returns the layout of a new box inside `parent`. Qt's parent widgets own both, so callers keep
// only the reference.
QBoxLayout& AddBox(QBoxLayout& parent, QBoxLayout::Direction direction, int spacing) {
  auto* box = new QWidget;  // Not just a layout: radio buttons exclude those of the same parent.
  parent.addWidget(box);
  auto* layout = new QBoxLayout(direction, box);
  layout->setContentsMargins({});
  layout->setSpacing(spacing);
  return *layout;
}

bool IsRow(const QBoxLayout& layout) { return layout.direction() == QBoxLayout::LeftToRight; }

QWidget* NewRule() {
  auto* rule = new QWidget;
  rule->setFixedHeight(1);
  rule->setAutoFillBackground(true);
  rule->setBackgroundRole(QPalette::Button);
  return rule;
}

/// A quiet title, and a rule from there to the right edge.
void AddHeading(QBoxLayout& column, const QString& title) {
  QBoxLayout& row = AddBox(column, QBoxLayout::LeftToRight, kSeparatorSpace);
  row.setContentsMargins(0, kColumnSpacing, 0, 0);
  // A fixed height keeps the heading from taking a share of the column's spare room.
  row.parentWidget()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  auto* label = new QLabel(title);
  QPalette palette;
  palette.setColor(QPalette::WindowText, theme::kQuietText);
  label->setPalette(palette);
  row.addWidget(label);
  row.addWidget(NewRule(), 1);
}

/// Keeps a column's controls together at its top, unless one of them can use the room.
void PackToTop(QBoxLayout& column) {
  // Looks at what the column already holds, so it must run after the children have been added.
  if (!(column.expandingDirections() & Qt::Vertical)) column.setAlignment(Qt::AlignTop);
}

// Fills in the caller's form, which must outlive the builder, since it is held by reference.
class FormBuilder {
 public:
  FormBuilder(const ResourceFile& resources, const EventSink& send, Form& form)
      : form_(form), context_{resources, send, form.controls} {}

  void Build(FormElement root) {
    if (root.Tag() != "form") root.Fail("should be <form>");
    form_.title = root.Text("title");
    form_.size = root.Size("size");
    form_.minimumSize = root.Size("minimum");
    form_.resizable = root.Flag("resizable");
    form_.body = std::make_unique<QWidget>();
    // Must be read before the margin, the font and any column, all of which depend on it.
    context_.compact = root.Flag("compact");
    if (context_.compact) UseSmallFont();

    auto* column = new QVBoxLayout(form_.body.get());
    // Without the attribute the margin is 2 in a compact form and 8 in any other.
    const int margin = root.Integer("margin", context_.compact ? kCompactMargin : kMargin);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(ColumnSpacing());
    AddChildren(root, *column);
    AddDialogButtons(root, *column);
    PackToTop(*column);
    // Comes last because reading an attribute is what makes it known: checked before
    // AddDialogButtons, a valid "buttons" would be rejected.
    root.RejectUnreadAttributes();
  }

 private:
  int ColumnSpacing() const { return context_.compact ? kCompactMargin : kColumnSpacing; }

  void UseSmallFont() {
    QFont font;
    font.setPixelSize(kCompactFontPixels);
    form_.body->setFont(font);
  }

  void AddChildren(const FormElement& parent, QBoxLayout& layout) {
    for (FormElement& child : parent.Children()) {
      Add(child, layout);
      // Add has read all that the tag understands by now, so what is left is a misspelt or
      // misplaced attribute.
      child.RejectUnreadAttributes();
    }
  }

  void Add(FormElement& element, QBoxLayout& layout) {
    const QString tag = element.Tag();
    if (tag == "row") {
      AddChildren(element,
                  AddBox(layout, QBoxLayout::LeftToRight, element.Integer("spacing", kRowSpacing)));
    } else if (tag == "column" || tag == "group") {
      AddColumn(element, layout);
    } else if (tag == "toolbar") {
      AddToolBar(element, layout);
    } else if (tag == "stretch") {
      layout.addStretch(1);
    } else if (tag == "separator") {
      // In a row this is a gap of 6 pixels; in a column it is a line one pixel high.
      IsRow(layout) ? layout.addSpacing(kSeparatorSpace) : layout.addWidget(NewRule());
    } else {
      // Every tag that is not a container, stretch or separator ends up here, unknown ones
      // included.
      AddControl(context_, element, layout);
    }
  }

  void AddColumn(FormElement& element, QBoxLayout& layout) {
    QBoxLayout& column = AddBox(layout, QBoxLayout::TopToBottom, ColumnSpacing());
    if (element.Tag() == "group") AddHeading(column, element.Text("title"));
    AddChildren(element, column);
    PackToTop(column);
  }

  void AddToolBar(FormElement& element, QBoxLayout& layout) {
    QBoxLayout& row = AddBox(layout, QBoxLayout::LeftToRight, kToolSpacing);
    row.parentWidget()->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The bar itself is listed as a control too, ahead of the tools inside it.
    form_.controls.push_back({element.Integer("id", 0), element.Text("name"), row.parentWidget()});
    // Set before the children are added, because they are built with this context.
    context_.imageList = element.Integer("images");
    AddChildren(element, row);
  }

  void AddDialogButtons(FormElement& root, QBoxLayout& column) {
    // "ok cancel" gives two buttons in that order, and repeated spaces do no harm. Without names,
    // neither the row nor the gap above it is added.
    const QStringList names = root.Text("buttons").split(' ', Qt::SkipEmptyParts);
    if (names.isEmpty()) return;
    column.addSpacing(kSeparatorSpace);
    QBoxLayout& row = AddBox(column, QBoxLayout::LeftToRight, kSeparatorSpace);
    // Takes up the free width, which pushes the buttons to the right edge.
    row.addStretch(1);
    for (const QString& name : names) {
      if (name != "ok" && name != "cancel") root.Fail("has no standard button " + name);
      const int id = name == "ok" ? kOkButton : kCancelButton;
      auto* button = new ButtonWidget<QPushButton>(id, context_.send);
      button->setText(id == kOkButton ? "OK" : "Cancel");
      row.addWidget(button);
      form_.controls.push_back({id, name, button});
    }
  }

  Form& form_;
  FormContext context_;
};

}  // namespace

// Returns nothing both for an id with no form, which is silent, and for a form that cannot be
// built, which is reported.
std::optional<Form> BuildForm(const ResourceFile& resources, int id, const EventSink& send) {
  const ResourceFile::Entry* file = resources.Find(ResourceKind::kForm, id);
  if (file == nullptr) return std::nullopt;
  try {
    QDomDocument document;
    QString problem;
    int line = 0;
    // Broken XML takes the same way out as a wrong element, so both are reported alike.
    if (!document.setContent(file->bytes, &problem, &line)) throw FormError(line, problem);
    Form form;
    form.name = file->name;
    // If this throws, the local form is destroyed along with its body and the widgets already
    // placed in it, so no half-built dialog gets out.
    FormBuilder(resources, send, form).Build({document.documentElement(), resources});
    return form;
  } catch (const FormError& error) {
    ReportBadResource(QString("%1:%2").arg(file->path).arg(error.line), error.what());
    return std::nullopt;
  }
}

}  // namespace vantor::app
