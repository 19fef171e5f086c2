// The nodes that the user works on, and which of them are selected.
//
// Every change here is recorded if the undo hold is open. A removed node keeps its address, object
// and controller for as long as a record can bring it back.

#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/node.h"
#include "host/scene/time_settings.h"

namespace vantor {

/// The program's view of the scene. While an undo runs, `StructureChanged` waits for its end.
class SceneObserver {
 public:
  /// The selection, or the modifiers of a node: whatever the command panel edits may be another.
  /// The old controller or modifier may have left the scene, so the observer keeps it with a `Pin`.
  virtual void StructureChanged() = 0;
  /// Something may look different. Called very often: note it, and no more.
  virtual void AppearanceChanged() = 0;
  /// All nodes are about to go, with the undo history.
  virtual void AboutToClear() = 0;

 protected:
  ~SceneObserver() = default;
};

class Scene {
 public:
  /// What the time slider shows.
  struct Timeline {
    TimeValue time = 0;
    Interval range{0, 100 * kDefaultTicksPerFrame};
  };

  Scene() = default;
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  void SetObserver(SceneObserver* observer) { observer_ = observer; }

  Timeline timeline;

  // Nodes.

  /// In the order of their creation.
  const std::vector<Node*>& Nodes() const { return contents_.nodes; }
  Node* FindNode(std::string_view name) const;
  /// `stem` with the first number from 01 on that makes a name not yet in use.
  std::string UniqueName(std::string_view stem) const;

  /// At the origin, with the host's own controller, and named after its object unless a name is
  /// given.
  Node& CreateNode(Object& object, std::string name = {});
  /// Removes this node alone; its children go to its parent, and stay where they are at `t`. Its
  /// dependents hear `RefMessage::kTargetDeleted` and lose their references, until it is undone.
  void RemoveNode(Node& node, TimeValue t = 0);

  /// What the user's commands do: to these nodes and all that their controllers hold together.
  void DeleteNodes(std::span<Node* const> nodes, TimeValue t = 0);
  /// Returns the clones of the given nodes.
  std::vector<Node*> CloneNodes(std::span<Node* const> nodes);

  /// Removes everything, forgets the undo history and resets the time line.
  void Clear();

  // The selection. A node that enters or leaves it sends `RefMessage::kSelectionChanged`.

  /// In the order of selecting.
  const std::vector<Node*>& Selection() const { return contents_.selection; }
  void SetSelection(std::span<Node* const> nodes);

  /// Whether a modifier is at work, further up the call stack.
  bool Evaluating() const { return evaluations_ > 0; }

  /// For the scene file. `load` runs with the scene empty and nobody watching, and fills it with
  /// blank nodes that then load themselves. If it returns false the scene is as it was before.
  bool Replace(const std::function<bool()>& load);
  /// A node without controller or object, for a load or a clone to complete.
  Node& AddBlankNode();

 private:
  friend class Node;

  struct Contents {
    std::vector<Node*> nodes;
    std::vector<Node*> selection;
    std::vector<Pin<Node>> owned;  ///< As `nodes`.
  };

  /// Whether a node is in the scene, and what it takes to put it back.
  struct Presence;

  void HoldPresence(Node& node, Presence before);
  Presence ExchangePresence(Node& node, const Presence& presence);
  void Insert(Node& node, const Presence& presence);
  Presence Extract(Node& node);
  Presence CutDependents(Node& node);
  std::vector<Pin<Node>> ExchangeSelection(const std::vector<Pin<Node>>& nodes);
  void DiscardContents();
  void StructureChanged();
  void AppearanceChanged();

  Contents contents_;
  SceneObserver* observer_ = nullptr;
  int evaluations_ = 0;
};

}  // namespace vantor
