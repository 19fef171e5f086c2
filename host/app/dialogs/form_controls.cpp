/*
 * Turns one control element of a form into a widget. AddControl picks a maker by the element's tag
 * and runs it on a short-lived ControlMaker. The makers go through AddTo, which creates the
 * widget, puts it into the layout and lists it in the context, and then they set what is special
 * to their kind. The first mistake ends the work with a FormError. Callbacks given to widgets
 * outlive the maker, so they must not capture it.
 */
#include "host/app/dialogs/form_controls.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>

#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/spinner_widget.h"
#include "host/app/dialogs/theme.h"

namespace vantor::app {
namespace {

constexpr QSize kToolSize{24, 23};
constexpr QSize kImageSize{16, 16};
constexpr int kSpinnerWidth = 78;
constexpr int kFieldHeight = 20;
constexpr int kCompactFieldHeight = 18;
constexpr int kCaptionSpacing = 6;

/// Makes one control. Each widget joins the layout before anything else of its element is read, so
/// that it has an owner when a mistake is thrown.
class ControlMaker {
 public:
  ControlMaker(FormContext& context, FormElement& element, QBoxLayout& layout)
      : context_(context), element_(element), layout_(layout) {}

  void Spinner() {
    const int id = Id();
    const int fieldId = element_.Integer("edit", 0);
    auto& spinner = AddCaptioned<SpinnerWidget>(id, fieldId, context_.send);
    // The field inside the spinner can have an id of its own. It is listed separately and without
    // a name, so a lookup by that id finds it too.
    if (fieldId != 0) context_.controls.push_back({fieldId, {}, &spinner.Field()});
    spinner.Field().setFixedHeight(FieldHeight());
    if (!context_.compact) spinner.setFixedWidth(element_.Integer("width", kSpinnerWidth));
    spinner.SetKind(SpinnerKind());
    spinner.SetLimits(element_.Number("min").value_or(-kNoLimit),
                      element_.Number("max").value_or(kNoLimit));
    spinner.SetValue(element_.Number("value").value_or(0));
    // `auto` has to be caught as text first, since reading it with Number would throw. Without a
    // `step`, the step is 1.
    if (element_.Text("step") == "auto") return spinner.SetAutomaticStep();
    spinner.SetStep(element_.Number("step").value_or(1));
  }

  void Edit() {
    auto& edit = AddCaptioned<EditWidget>();
    edit.setFixedHeight(FieldHeight());
    edit.setMaxLength(element_.Integer("length", edit.maxLength()));
    // The id and the sink are copied because the callback runs when text is entered, after this
    // maker is gone.
    edit.OnEntered([&edit, id = Id(), send = context_.send] {
      send(TextEntered{id, edit.Text()});
    });
  }

  void Status() {
    auto& status = AddCaptioned<LabelWidget>();
    // Ignoring the width of the text keeps a long message from widening the form; the minimum
    // width below still applies.
    status.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    status.setMinimumWidth(kSpinnerWidth);
    status.setFixedHeight(FieldHeight());
    status.setIndent(kCaptionSpacing);
    status.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, theme::kWindow.darker(118));
    status.setPalette(palette);
  }

  void Label() {
    auto& label = Add<LabelWidget>();
    label.setText(element_.Content());
    label.setWordWrap(element_.Tag() == "text");
  }

  void Button() {
    auto& button = AddWorded<QPushButton>();
    button.setMinimumWidth(kToolSize.width());
    button.setFixedHeight(FieldHeight() + 2);
    MakeCheckable(button);
  }

  void Check() { AddWorded<QCheckBox>(); }
  void Radio() { AddWorded<QRadioButton>(); }

  void Tool() {
    auto& tool = Add<ButtonWidget<QToolButton>>(Id(), context_.send);
    tool.setFixedSize(kToolSize);
    tool.setIconSize(kImageSize);
    // The list number is copied because it belongs to the tool bar being built, while the
    // resources are held by reference and must outlive the button.
    tool.SetImageSource([&resources = context_.resources, list = context_.imageList](int index) {
      return resources.Image(list, index);
    });
    MakeCheckable(tool);
    const QIcon image = Image(element_.Integer("image"));
    tool.setIcon(image);
    // Image 0 is a real one, so -1 stands for no second image. Both icons are fetched now, which
    // reports a missing one while the form is built and not at the first click. The swap needs
    // `check`, because a button that is not checkable never emits `toggled`.
    if (const int index = element_.Integer("checked-image", -1); index >= 0) {
      QObject::connect(&tool, &QToolButton::toggled, [&tool, image, other = Image(index)](bool on) {
        tool.setIcon(on ? other : image);
      });
    }
  }

  void List() { Add<ListWidget>(); }

  void Combo() {
    auto& combo = AddCaptioned<ComboWidget>(Id(), context_.send);
    combo.setFixedHeight(FieldHeight() + 2);
    combo.lineEdit()->setMaxLength(element_.Integer("length", combo.lineEdit()->maxLength()));
  }

  void Area() {
    auto& area = Add<DrawnArea>(element_.Integer("id", 0), context_.send);
    area.setMinimumHeight(element_.Integer("height", 0));
  }

 private:
  int Id() { return element_.Integer("id"); }
  int FieldHeight() const { return context_.compact ? kCompactFieldHeight : kFieldHeight; }

  // A `width` of 0 or none leaves the width to the layout. `tip` is read only for a DialogControl;
  // on another widget it stays unread, and RejectUnreadAttributes then counts it as a mistake.
  template <class Widget, class... Arguments>
  Widget& AddTo(QBoxLayout& layout, QWidget* caption, Arguments&&... arguments) {
    auto* widget = new Widget(std::forward<Arguments>(arguments)...);
    layout.addWidget(widget);
    Register(*widget);
    if (const int width = element_.Integer("width", 0)) widget->setFixedWidth(width);
    if constexpr (std::is_base_of_v<DialogControl, Widget>) {
      widget->SetCaption(caption);
      widget->SetToolTip(element_.Text("tip").toStdString());
    }
    return *widget;
  }

  template <class Widget, class... Arguments>
  Widget& Add(Arguments&&... arguments) {
    return AddTo<Widget>(layout_, nullptr, std::forward<Arguments>(arguments)...);
  }

  template <class Widget, class... Arguments>
  Widget& AddCaptioned(Arguments&&... arguments) {
    // A `label-id` alone is enough to make a caption: with empty text it still exists, so the
    // dialog's procedure can find it and fill it in later.
    const QString text = element_.Text("label");
    const int captionId = element_.Integer("label-id", 0);
    if (text.isEmpty() && captionId == 0) return Add<Widget>(std::forward<Arguments>(arguments)...);

    auto* pair =
        new QBoxLayout(context_.compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    pair->setSpacing(context_.compact ? 0 : kCaptionSpacing);
    // The pair joins the outer layout while still empty, so that caption and field get a parent
    // widget as soon as they are added.
    layout_.addLayout(pair);
    auto* caption = new LabelWidget;
    caption->setText(text);
    pair->addWidget(caption);
    if (captionId != 0) context_.controls.push_back({captionId, {}, caption});
    auto& widget = AddTo<Widget>(*pair, caption, std::forward<Arguments>(arguments)...);
    // Spinners line up at the right edge; other fields take the room that the label leaves.
    if (!context_.compact) pair->setStretch(std::is_same_v<Widget, SpinnerWidget> ? 0 : 1, 1);
    return widget;
  }

  template <class Widget>
  Widget& AddWorded() {
    auto& button = Add<ButtonWidget<Widget>>(Id(), context_.send);
    button.setText(element_.Text("label"));
    return button;
  }

  // Names must be unique unless empty, and the check comes before the control is listed so that it
  // does not meet itself. Ids are not compared: FormDialog::Find takes the first control that has
  // both the id and the wanted type.
  void Register(QWidget& widget) {
    const FormControl control{element_.Integer("id", 0), element_.Text("name"), &widget};
    const bool taken = !control.name.isEmpty() &&
                       std::ranges::count(context_.controls, control.name, &FormControl::name) > 0;
    if (taken) element_.Fail("repeats the name " + control.name);
    context_.controls.push_back(control);
  }

  void MakeCheckable(QAbstractButton& button) {
    button.setCheckable(element_.Flag("check"));
    const QString highlight = element_.Text("highlight");
    if (highlight.isEmpty()) return;
    if (!QColor(highlight).isValid()) element_.Fail("has no such colour: " + highlight);
    // Only the highlight is set here; the other colours still come from the parent widget.
    QPalette palette;
    palette.setColor(QPalette::Highlight, QColor(highlight));
    button.setPalette(palette);
  }

  NumberKind SpinnerKind() {
    const QString kind = element_.Text("kind");
    if (kind == "integer") return NumberKind::kInteger;
    if (kind == "time") return NumberKind::kTime;
    if (!kind.isEmpty() && kind != "float") element_.Fail("has no kind " + kind);
    return NumberKind::kFloat;
  }

  QIcon Image(int index) {
    QIcon image = context_.resources.Image(context_.imageList, index);
    if (image.isNull()) {
      element_.Fail(QString("needs image %1 of list %2").arg(index).arg(context_.imageList));
    }
    return image;
  }

  FormContext& context_;
  FormElement& element_;
  QBoxLayout& layout_;
};

}  // namespace

void AddControl(FormContext& context, FormElement& element, QBoxLayout& layout) {
  static const std::map<QString, void (ControlMaker::*)()> kMakers{
      {"area", &ControlMaker::Area},       {"button", &ControlMaker::Button},
      {"check", &ControlMaker::Check},     {"combo", &ControlMaker::Combo},
      {"edit", &ControlMaker::Edit},       {"label", &ControlMaker::Label},
      {"list", &ControlMaker::List},       {"radio", &ControlMaker::Radio},
      {"spinner", &ControlMaker::Spinner}, {"status", &ControlMaker::Status},
      {"text", &ControlMaker::Label},      {"tool", &ControlMaker::Tool}};
  const auto maker = kMakers.find(element.Tag());
  if (maker == kMakers.end()) element.Fail("is not an element of forms");
  (ControlMaker(context, element, layout).*maker->second)();
}

}  // namespace vantor::app
