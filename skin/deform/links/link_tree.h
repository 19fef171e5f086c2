// The skin's own copy of a skeleton: one link for each edge of a node hierarchy.
//
// A node with k children has k links over the same bone, one leading to each child; a leaf has one.
// Of such siblings, the one that runs on most straightly stays active and takes the points.
//
// Each link remembers for how long its pose holds, so that `update` evaluates only what has moved
// and reports it in `changed`; the points of the other links are not rebuilt.

#pragma once

#include <vector>

#include "host/geom/bit_array.h"
#include "host/geom/box3.h"
#include "host/geom/interval.h"
#include "host/geom/matrix3.h"
#include "host/scene/chunk_stream.h"
#include "host/scene/picking.h"
#include "skin/deform/links/deform_flags.h"
#include "skin/deform/links/link.h"
#include "skin/deform/links/link_drawing.h"
#include "skin/deform/links/link_table.h"

namespace vantor::carnelle {

/// The most links that a stored tree may claim to have.
inline constexpr int kMaxLinks = 1 << 15;

/// Which links a setter changes, by how many are selected: with one, the current link; otherwise
/// every selected link but link 0.
enum class EditMode { kNoneSelected = 0, kCurrent = 1, kSelected = 2 };

class musc {
 public:
  std::vector<Link> links;  ///< In table order. Never resize it: the links point at each other.
  Link* root = nullptr;     ///< The first link, where depth-first walks start.
  LinkTable table;
  Matrix3 rootTM;  ///< The picked node's transform at the build, without scale.
  int stamp = 0;   ///< Attachments made for another stamp are out of date.
  Box3 box;        ///< Around the links as last drawn.

  // By table index:
  BitArray selected;
  std::vector<Interval> validity;  ///< Empty when the link has to be evaluated again.
  BitArray changed;                ///< The links that the last update moved or reshaped.

  musc() = default;

  /// Builds the links of the hierarchy from `rootNode` down. Follow with `init`,
  /// `keep_straightest_sibling`, `move_active_first`, `switch_off_unrendered_bones`,
  /// `index_muscles` and `rebuild_sections`.
  musc(Node& rootNode, TimeValue t);

  musc(const musc& other) { copy(other); }
  musc& operator=(const musc&) = delete;

  // Building.

  /// Makes `count` unconnected links for a loader to fill. False, and no links, for a count outside
  /// 0 to kMaxLinks.
  [[nodiscard]] bool alloc(int count);

  /// Becomes a copy of `other` that shares only the scene's nodes with it.
  void copy(const musc& other);
  void free();

  static int count_links(const Node& node);
  void store_tree_indices();
  void relink_from_indices();

  /// Leaves one link of each node active.
  void keep_straightest_sibling();

  /// Makes the active link of each node its parent's first child. The table keeps its order.
  void move_active_first();

  /// Switches off each bone whose node shows a shape that is no part of the picture, such as the
  /// marker of a figure's footsteps: it marks a place, and runs through the body to get there. A
  /// person may switch it on again. When every bone's node is of that kind, all stay on.
  void switch_off_unrendered_bones();

  /// Tells each muscle its link's index and connects it.
  void index_muscles();

  /// Link `index` is selected; link 0 never counts as such.
  bool is_selected(int index) const;

  // Posing.

  /// Takes the nodes' pose at `t` as the rest pose.
  void init(TimeValue t);
  void init_extra() {}

  /// Puts the links into their rest pose, in which points are attached, until the next update.
  void store_rest();

  /// Brings the links to time `t` and narrows `valid` to how long they stay so. `force` evaluates
  /// also the links that have not changed, without marking them. True when any has changed.
  bool update(TimeValue t, Interval& valid, bool force, DeformFlags flags);

  /// Have links evaluated at the next update: one (if there is such an index), all, or those of a
  /// node. The root's node stands for all.
  void invalidate_link(int index);
  void invalidate_all();
  void invalidate_node(const Node* node);

  // Parameters, in the units of the pages.

  void reset_link_params();

  /// These four set the joint at the end of a link, so the start of its children too.
  void set_bend_tension(float value, EditMode mode, int current);
  void set_bend_bias(float value, EditMode mode, int current);
  void set_twist_tension(float value, EditMode mode, int current);
  void set_twist_bias(float value, EditMode mode, int current);

  void set_bulge_weight(float value, EditMode mode, int current);
  void set_radial_scale(float value, EditMode mode, int current);
  void set_blend_bias(float value, EditMode mode, int current);
  void set_blend_range(float value, EditMode mode, int current);

  /// One value of the falloff at one end of a link; 0 for no such link. The query is spare: the
  /// pages and undo records read the link itself (see spare_operations.cpp).
  void set_falloff(float value, EditMode mode, int current, LinkEnd end, FalloffSlot slot);
  float falloff_value(int index, LinkEnd end, FalloffSlot slot) const;

  // Cross-sections.

  /// Gives every bone two new lists of `sections` round rings.
  void rebuild_sections(int sections, int keys, int points, float minimum, float maximum);
  void set_section_points(int points);

  /// Names every group after the node of its joint.
  void name_groups();

  /// Calls every nameless group "NULL".
  void default_group_names();

  // Muscles.

  /// Adds `count` evenly spaced sections at the link's mean distance.
  void make_muscle_sections(EditMode mode, int current, int count, int points, int samples);
  void clear_muscle(EditMode mode, int current);
  void set_muscle_limit(float value, EditMode mode, int current, ChainDirection direction);

  /// The bias of one effect's rise (up the chain) or fall (down it); 0 for no such link.
  void set_muscle_bias(float value, EditMode mode, int current, MuscleEffect effect,
                       ChainDirection side);
  float muscle_bias(int index, MuscleEffect effect, ChainDirection side) const;

  /// These leave existing sections as they are: the page keeps the values for the next make.
  void set_muscle_section_count(int value, EditMode mode, int current);
  void set_muscle_point_count(int value, EditMode mode, int current);
  void set_muscle_arc(int value, EditMode mode, int current);

  void reconnect_muscle(int index);

  /// `Link::SetMuscleLength` on every link.
  void refresh_muscles();

  /// Whether a link farther along the chain has muscle sections.
  bool chain_has_sections(int index, ChainDirection direction) const;

  // Drawing and picking.

  /// Draws the bones. At the link level they are coloured by selection and state, and the selected
  /// ones show their muscle sections.
  void display(GraphicsWindow& window, bool linkLevel);

  /// Tests the bones as last drawn against the window's hit region, while it is picking.
  /// True when any was hit.
  bool hit_test(GraphicsWindow& window, SkinHitList& hits, PickFlags flags) const;
  static void select_for_hit(GraphicsWindow& window, const Link& link);

  // Storage. Read into a tree from `alloc`; it is then in its rest pose, without nodes. After a
  // failure it has no table and is good only for freeing.

  [[nodiscard]] IOResult save(ISave& out) const;
  [[nodiscard]] IOResult load(ILoad& in);

  /// Names every link after its node.
  void copy_node_names();

  /// The link records of a settings file: plain values, in no chunk.
  [[nodiscard]] bool write_crn(ISave& file);
  [[nodiscard]] bool read_crn(ILoad& file);

 private:
  int build_links(Node& node, Link* parent, int index);
  void ResetMarks();

  /// Calls `visit` on every link, following the tree's pointers depth first.
  template <typename Visit>
  void Walk(Visit visit) {
    for (Link* link = root; link; link = link->NextInTree()) visit(*link);
  }

  bool NeedsEvaluation(const Link& link, TimeValue t) const;
  void UpdateShapes(bool force);
  void RefreshMuscleRings();

  /// The links that an edit applies to; their intervals are emptied.
  std::vector<Link*> BeginEdit(EditMode mode, int current);

  /// Blend across every joint again, and return the links whose blend is now another.
  std::vector<Link*> ReblendScales();
  std::vector<Link*> ReblendWeights();
  void Invalidate(const std::vector<Link*>& stale);

  [[nodiscard]] bool FinishLoading();
};

}  // namespace vantor::carnelle
