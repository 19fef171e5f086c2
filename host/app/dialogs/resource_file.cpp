/*
 * Copies a Qt binary resource into maps keyed by number, then serves strings, pictures, icons and
 * shortcuts from them. `Open` mounts the file, hands each member to `Add`, which sorts it by its
 * folder, and unmounts it again. Strings are parsed while loading; drawings and shortcut tables
 * stay as bytes and are worked out anew at each request. Faulty entries go to `ReportBadResource`.
 */
#include "host/app/dialogs/resource_file.h"

#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <cstdio>
#include <optional>

#include "host/app/dialogs/image_surface.h"
#include "host/geom/assertion.h"

namespace vantor::app {
namespace {

constexpr qreal kDisabledOpacity = 0.3;

struct Numbered {
  int number = 0;
  QString text;
};

/// "203_structure.xml" is {203, "structure"}.
std::optional<Numbered> SplitFileName(const QString& fileName) {
  static const QRegularExpression kPattern(R"(^(\d+)(?:_(\w+))?(?:\.\w+)?$)");
  const auto match = kPattern.match(fileName);
  if (!match.hasMatch()) return std::nullopt;
  // The name is optional, so "7.svg" is {7, ""}. "203structure.xml" does not match, as a name
  // needs its underscore, and neither does "203_a-b.xml", as a hyphen is no word character.
  return Numbered{match.captured(1).toInt(), match.captured(2)};
}

/// The lines of the form "12 text"; blank ones and those that start with `#` are passed over.
std::vector<Numbered> NumberedLines(const ResourceFile::Entry& file) {
  static const QRegularExpression kPattern(R"(^(\d+)\s+(.+)$)");
  std::vector<Numbered> lines;
  for (const QString& untrimmed : QString::fromUtf8(file.bytes).split('\n')) {
    const QString line = untrimmed.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    // The line is already trimmed, so a lone "12" has no text left to match. It is reported and
    // left out, while the other lines are kept.
    if (const auto match = kPattern.match(line); match.hasMatch()) {
      lines.push_back({match.captured(1).toInt(), match.captured(2)});
    } else {
      ReportBadResource(file.path, "not a number and a text: " + line);
    }
  }
  return lines;
}

// "strings" and "images" are absent because `Add` treats those folders separately.
std::optional<ResourceKind> KindOfFolder(const QString& folder) {
  if (folder == "forms") return ResourceKind::kForm;
  if (folder == "bitmaps") return ResourceKind::kBitmap;
  if (folder == "cursors") return ResourceKind::kCursor;
  if (folder == "shortcuts") return ResourceKind::kShortcuts;
  return std::nullopt;
}

}  // namespace

void ReportBadResource(const QString& where, const QString& what) {
  std::fprintf(stderr, "%s: %s\n", qUtf8Printable(where), qUtf8Printable(what));
  constexpr bool kResourceIsSound = false;
  assert1(kResourceIsSound);
}

QPixmap RenderSvg(const QByteArray& svg, qreal pixelRatio, qreal opacity) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QPixmap pixmap(renderer.defaultSize() * pixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  renderer.render(&painter);
  painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  // `DestinationIn` keeps the drawing's colours and multiplies its alpha by that of the fill: at
  // an opacity of 0.3 a solid pixel keeps three tenths, and at 1 the drawing is unchanged.
  painter.fillRect(pixmap.rect(), QColor::fromRgbF(0, 0, 0, opacity));
  painter.end();
  // Set last, so that all the painting above is in device pixels. A drawing of 16 by 16 at ratio 2
  // is painted as 32 by 32 and from here on counts as 16 by 16 again.
  pixmap.setDevicePixelRatio(pixelRatio);
  return pixmap;
}

std::unique_ptr<ResourceFile> ResourceFile::Open(const std::filesystem::path& file) {
  const QString fileName = QString::fromStdString(std::filesystem::absolute(file).string());
  const QString mount = "/library";
  if (!QResource::registerResource(fileName, mount)) {
    // The plug-in goes on without its pages, so say which file it looked for.
    std::fprintf(stderr, "%s: no resource library could be read there\n", qUtf8Printable(fileName));
    return nullptr;
  }

  auto library = std::make_unique<ResourceFile>();
  const QDir root(":" + mount);
  for (QDirIterator walk(root.path(), QDir::Files, QDirIterator::Subdirectories); walk.hasNext();) {
    QFile member(walk.next());
    if (member.open(QIODevice::ReadOnly)) {
      library->Add(root.relativeFilePath(member.fileName()), member.readAll());
    }
  }
  // The mount point is the same for each library, so it must be free before the next `Open`. The
  // contents have been copied, and the iterator and files that used the resource are gone.
  QResource::unregisterResource(fileName, mount);
  return library;
}

void ResourceFile::Add(const QString& path, const QByteArray& bytes) {
  const QStringList steps = path.split('/');
  if (steps.front() == "strings") return AddStrings({path, {}, bytes});

  const auto file = SplitFileName(steps.back());
  const auto list = SplitFileName(steps.value(1));
  const auto kind = KindOfFolder(steps.front());
  // "images/5_tools/3_open.svg" is image 3 of list 5. For a path of one step `value(1)` is an
  // empty string, which gives no list.
  const bool isImage = steps.front() == "images" && steps.size() == 3 && list;
  if (!file || !(kind || isImage)) return ReportBadResource(path, "not where a resource belongs");

  const Entry entry{path, file->text, bytes};
  // `emplace` does not overwrite, so of two files with one number the first that was found stays.
  const bool isNew = isImage ? imageLists_[list->number].emplace(file->number, entry).second
                             : entries_.emplace(std::pair(*kind, file->number), entry).second;
  if (!isNew) ReportBadResource(path, "its number is taken");
}

void ResourceFile::AddStrings(const Entry& file) {
  for (auto& [id, text] : NumberedLines(file)) {
    // Quotes preserve blanks at the ends, which trimming the line would otherwise remove. The size
    // test keeps a lone quotation mark from counting as both the opening and the closing one.
    if (text.size() > 1 && text.startsWith('"') && text.endsWith('"'))
      text = text.mid(1).chopped(1);
    if (!strings_.emplace(id, text.replace("\\n", "\n").toStdString()).second) {
      ReportBadResource(file.path, QString("string %1 is given twice").arg(id));
    }
  }
}

bool ResourceFile::Has(ResourceKind kind, int id) const {
  // Strings and image lists have maps of their own, which `Find` does not search.
  if (kind == ResourceKind::kString) return strings_.contains(id);
  if (kind == ResourceKind::kImageList) return imageLists_.contains(id);
  return Find(kind, id) != nullptr;
}

std::string ResourceFile::String(int id) const {
  const auto found = strings_.find(id);
  return found == strings_.end() ? std::string() : found->second;
}

std::unique_ptr<Surface> ResourceFile::LoadBitmap(int id) const {
  const Entry* entry = Find(ResourceKind::kBitmap, id);
  if (entry == nullptr) return nullptr;
  const QPixmap picture = RenderSvg(entry->bytes, 1);
  auto surface = std::make_unique<ImageSurface>(picture.width(), picture.height(), 1);
  // The surface starts out black, so transparent parts of the picture come out black.
  surface->Painter().drawPixmap(0, 0, picture);
  return surface;
}

const ResourceFile::Entry* ResourceFile::Find(ResourceKind kind, int id) const {
  const auto found = entries_.find({kind, id});
  return found == entries_.end() ? nullptr : &found->second;
}

QIcon ResourceFile::Image(int list, int index) const {
  if (!imageLists_.contains(list) || !imageLists_.at(list).contains(index)) return {};
  const QByteArray& svg = imageLists_.at(list).at(index).bytes;
  QIcon icon;
  for (const qreal pixelRatio : {1.0, 2.0}) {
    icon.addPixmap(RenderSvg(svg, pixelRatio));
    icon.addPixmap(RenderSvg(svg, pixelRatio, kDisabledOpacity), QIcon::Disabled);
  }
  return icon;
}

std::vector<ResourceFile::Shortcut> ResourceFile::Shortcuts(int table) const {
  const Entry* entry = Find(ResourceKind::kShortcuts, table);
  if (entry == nullptr) return {};
  std::vector<Shortcut> shortcuts;
  for (const auto& [command, text] : NumberedLines(*entry)) {
    // Cuts off a trailing remark: "Ctrl+S # save" gives "Ctrl+S". The blank before the mark is
    // required, so "Ctrl+#" stays whole.
    const QKeySequence keys(text.section(" #", 0, 0).trimmed());
    if (keys.toString().isEmpty()) ReportBadResource(entry->path, "no such keys: " + text);
    shortcuts.push_back({command, keys});
  }
  return shortcuts;
}

}  // namespace vantor::app
