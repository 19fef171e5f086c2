/*
 * Flattens the scene into rows by walking down from the root nodes, each node's own tracks coming
 * before its child nodes. Rows below a collapsed one are listed too, just not visible, so a closed
 * row still knows that it has something to open.
 */
#include "host/app/trackview/track_rows.h"

#include <cstddef>

namespace vantor::app {
namespace {

class Lister {
 public:
  explicit Lister(const TrackSet& collapsed) : collapsed_(collapsed) {}

  void AddNode(Node& node, int depth, bool visible) {
    Control& track = node.GetController();
    if (track.SecondaryTrack()) return AddChildren(node, depth, visible);
    // An index, because the rows added next may move the vector's contents and leave a reference
    // dangling.
    const std::size_t index = rows.size();
    AddTrack({&node, &track, node.Name(), depth, false, visible});
    AddChildren(node, depth + 1, visible && !collapsed_.contains(&track));
    // Any row added since lies below this one, whether a sub-track or a child node.
    rows[index].hasChildren = rows.size() > index + 1;
  }

  std::vector<TrackRow> rows;

 private:
  void AddChildren(const Node& node, int depth, bool visible) {
    for (Node* child : node.Children()) AddNode(*child, depth, visible);
  }

  void AddTrack(const TrackRow& row) {
    rows.push_back(row);
    const bool open = row.visible && !collapsed_.contains(row.track);
    for (int i = 0; i < row.track->NumSubs(); ++i) {
      if (Control* sub = row.track->SubAnim(i)) {
        AddTrack(
            {row.node, sub, row.track->SubAnimName(i), row.depth + 1, sub->NumSubs() > 0, open});
      }
    }
  }

  const TrackSet& collapsed_;
};

}  // namespace

std::vector<TrackRow> ListTracks(const Scene& scene, const TrackSet& collapsed) {
  Lister lister(collapsed);
  for (Node* node : scene.Nodes()) {
    // Other nodes are reached through their parents; taking them here would list them twice.
    if (node->Parent() == nullptr) lister.AddNode(*node, 0, true);
  }
  return lister.rows;
}

}  // namespace vantor::app
