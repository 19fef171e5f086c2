// The driver's actions that read and write files.

#include <QBuffer>
#include <QPixmap>
#include <array>

#include "host/app/files/text_file.h"
#include "host/app/replay/driver.h"
#include "host/app/window/main_window.h"

namespace vantor::app {
namespace {

// Quotes a field only if it holds a comma, a quote or a line break, and doubles each quote inside
// it, so a"b becomes "a""b".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) quoted.append(c == '"' ? 2 : 1, c);
  return quoted + '"';
}

// The parent's field stays empty for a node that has none, which keeps the columns aligned. The
// transform's four rows give the twelve numbers m00 to m32, in the order of the header that Nodes
// writes.
std::string CsvRow(int frame, Node& node, TimeValue t) {
  std::string row = std::to_string(frame) + ',' + CsvField(node.Name()) + ',' +
                    (node.Parent() ? CsvField(node.Parent()->Name()) : "");
  for (const Point3& p : node.GetNodeTM(t).rows) {
    row += ',' + ExactText(p.x) + ',' + ExactText(p.y) + ',' + ExactText(p.z);
  }
  return row + '\n';
}

}  // namespace

void Driver::New() {
  Do([&] { window_.GetDocument().New(); });
}

void Driver::Open(const std::filesystem::path& file) {
  Do([&] { window_.GetDocument().Open(file); });
}

void Driver::Save(const std::filesystem::path& file) {
  Do([&] { window_.GetDocument().Save(file); });
}

void Driver::Import(const std::filesystem::path& file, const std::string& name) {
  Do([&] { window_.GetDocument().Import(file, name); });
}

void Driver::Export(std::string_view node, const std::filesystem::path& file) {
  window_.GetDocument().Export(std::array{&NodeNamed(node)}, file);
  Settle();
}

void Driver::Nodes(const std::filesystem::path& file, int firstFrame, int lastFrame) {
  if (TimeOfFrame(lastFrame) < TimeOfFrame(firstFrame)) {
    throw UserError("the last frame lies before the first");
  }
  std::string text = "frame,name,parent,m00,m01,m02,m10,m11,m12,m20,m21,m22,m30,m31,m32\n";
  // Both ends count: frames 3 to 5 give three rows for a node that exists throughout, and equal
  // ends give one.
  for (int frame = firstFrame; frame <= lastFrame; ++frame) {
    for (Node* node : Host().GetScene().Nodes()) text += CsvRow(frame, *node, TimeOfFrame(frame));
  }
  Host().RedrawViews();  // Brings what was evaluated at other times back to the current one.
  // Written only after all the rows have been built, so an exception during evaluation leaves the
  // file as it was.
  WriteTextFile(file, text);
  Settle();
}

void Driver::Shot(const std::filesystem::path& file, std::optional<View> view) {
  Settle();
  // The view asked for may be hidden. It is then rendered here at fine quality, before its widget
  // is grabbed below.
  if (view && !ViewportOf(*view).isVisible())
    ViewportOf(*view).Render(ViewportWidget::Quality::kFine);
  for (ViewportWidget* viewport : window_.Work().Views().All()) viewport->Refine();
  SavePicture(view ? static_cast<QWidget&>(ViewportOf(*view)) : window_, file);
}

void Driver::SavePicture(QWidget& subject, const std::filesystem::path& file) {
  QBuffer png;
  subject.grab().save(&png, "PNG");
  // The length is passed along because PNG data contains zero bytes, and a plain C string would
  // end at the first of them.
  WriteTextFile(file, {png.data().data(), static_cast<std::size_t>(png.data().size())});
}

}  // namespace vantor::app
