// The skeleton that the skin benchmarks share: a human of some 100 links, posed at random.

#pragma once

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {

/// The threads that a frame shared among threads is measured on: all the machine's cores, at
/// most 8.
int SharingThreads();

/// Pelvis, spine, neck and head, arms with five fingers of three joints, legs with toes: some 100
/// links.
void Human(Rig& rig);

/// Every node turned a little, differently for each `seed`, keyed at `t`.
void PoseAll(Rig& rig, TimeValue t, unsigned seed);

/// About `points` points in rings about the bones.
Mesh Flesh(const Rig& rig, int points);

/// Every ring of every group shaped by four keys of random radius, the same for every tree.
void ShapeRings(musc& tree);

}  // namespace vantor::carnelle
