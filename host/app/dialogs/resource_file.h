// `ResourceLibrary` on a Qt binary resource.
//
// The file is read whole when it is opened and let go again, so two libraries never share a name
// space and neither depends on the program's window.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QKeySequence>
#include <QPixmap>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/ui/resource_library.h"

namespace vantor::app {

/// Says on standard error what is wrong with a resource, and fails an assertion.
void ReportBadResource(const QString& where, const QString& what);

class ResourceFile final : public ResourceLibrary {
 public:
  /// A file such as `forms/203_structure.xml`, which is number 203 and is named "structure".
  struct Entry {
    QString path;
    QString name;
    QByteArray bytes;
  };
  struct Shortcut {
    int command = 0;
    QKeySequence keys;
  };

  /// Null when the file is missing or is no resource library.
  static std::unique_ptr<ResourceFile> Open(const std::filesystem::path& file);
  /// Every library in the program is one of these.
  static const ResourceFile& Of(const ResourceLibrary& library) {
    return static_cast<const ResourceFile&>(library);
  }

  bool Has(ResourceKind kind, int id) const override;
  std::string String(int id) const override;
  std::unique_ptr<Surface> LoadBitmap(int id) const override;

  /// Null when there is none.
  const Entry* Find(ResourceKind kind, int id) const;
  /// Image `index` of an image list, faded when disabled; a null icon when there is none.
  QIcon Image(int list, int index) const;
  std::vector<Shortcut> Shortcuts(int table) const;

 private:
  void Add(const QString& path, const QByteArray& bytes);
  void AddStrings(const Entry& file);

  std::map<std::pair<ResourceKind, int>, Entry> entries_;
  std::map<int, std::map<int, Entry>> imageLists_;
  std::map<int, std::string> strings_;
};

/// An SVG drawing at its own size, with `pixelRatio` device pixels to each of its units.
QPixmap RenderSvg(const QByteArray& svg, qreal pixelRatio, qreal opacity = 1);

}  // namespace vantor::app
