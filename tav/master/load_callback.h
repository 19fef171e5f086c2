// What a loaded master still needs once its record and all its nodes are there.
#pragma once

#include "host/scene/chunk_stream.h"

namespace vantor {
class Node;
}

namespace vantor::tav {

class FigureMaster;

/// The layouts of a master's chunks.
enum class MasterChunkVersion {
  kWithoutNeck = 0,  ///< Has no version chunk.
  kWithoutHeadEnd = 1,
  kCurrent = 2,
};

class FigureMasterLoadCallback final : public PostLoadCallback {
 public:
  explicit FigureMasterLoadCallback(FigureMaster& master) : master_(master) {}

  /// Refuses a master without a record, or with a node that is not its own.
  bool Proc() override;

  MasterChunkVersion version = MasterChunkVersion::kWithoutNeck;
  /// The marker on top of the spine, which figures had before they had a neck.
  Node* ObsoleteGroupNode = nullptr;

 private:
  bool NodesAreItsOwn() const;
  void UpdateSpineBlocks();
  void ConvertOldScene();
  void InsertNeck();
  void RestoreNodeStates();

  FigureMaster& master_;
};

}  // namespace vantor::tav
