// The scene as a file: where it came from, whether it has changed, and meshes in and out.
// What cannot be done throws UserError, and leaves scene and file as they were.

#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "host/scene/class_registry.h"

namespace vantor {
class Node;
}

namespace vantor::app {

class Workspace;

class Document {
 public:
  Document(Workspace& workspace, const ClassRegistry& classes);

  /// Empty until the scene is saved or opened.
  const std::filesystem::path& Path() const { return path_; }
  bool IsModified() const;

  void New();
  void Open(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file);

  /// As one undo step, which also selects the new node.
  void Import(const std::filesystem::path& file, const std::string& name);
  /// The nodes as one mesh: as they are evaluated now, and in the world.
  void Export(std::span<Node* const> nodes, const std::filesystem::path& file);

 private:
  void MarkSaved(std::filesystem::path file);

  Workspace& workspace_;
  const ClassRegistry& classes_;
  std::filesystem::path path_;
  std::uint64_t savedRevision_;
};

}  // namespace vantor::app
