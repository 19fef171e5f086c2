// Reads any bytes as the cross-section editor's settings, lays its window out at what was read, as
// the editor does when it opens, and writes the settings back to read them again.

#include <cmath>
#include <cstdlib>

#include "fuzz/fuzzed_file.h"
#include "skin/editor/editor_layout.h"
#include "skin/editor/editor_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vantor::carnelle;
  // As the window takes them from the string table.
  static const SettingsWords words =
      SettingsWords::Cut("[CrossSectionEditor]", "Position", "Size", "ViewingAngle");
  const std::filesystem::path file = vantor::fuzz::FileOf({data, size}, ".ini");
  const EditorSettings read = EditorSettings::Read(file, words);
  if (!read.valid) return 0;
  if (!(read.angle >= 0.0f && read.angle < 360.0f)) std::abort();
  const vantor::Rect frame = vantor::Rect::Sized(read.x, read.y, read.width, read.height);
  LayoutEditor(frame.Width(), frame.Height());

  std::filesystem::path copy = file;
  copy += ".copy";
  if (!read.Write(copy, words)) std::abort();
  const EditorSettings again = EditorSettings::Read(copy, words);
  if (again.x != read.x || again.y != read.y || again.width != read.width ||
      again.height != read.height || std::abs(again.angle - read.angle) > 1e-5f) {
    std::abort();
  }
  return 0;
}
