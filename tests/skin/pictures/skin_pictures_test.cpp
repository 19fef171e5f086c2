// Pictures of a tube of skin in the poses that show most of the deformation: bent, twisted, bulged
// and pulled by a muscle. With TAVEL_PICTURES set to a folder they are written there as PNG, to be
// looked at; the test itself holds the skin to lie about its bones.

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kRadius = 6.0f;
constexpr int kRings = 24;
constexpr int kAround = 24;
constexpr int kPicture = 480;

/// Three bones up the z axis, the last one bent to y at rest when `bent`, and a tube about them.
struct Tube {
  explicit Tube(bool bent = false) {
    rig.Chain({{0, 0, 0}, {0, 0, 40}, {0, 0, 80}, bent ? Point3{0, 40, 80} : Point3{0, 0, 120}});
    skin = std::make_unique<Skin>(rig, 4);
    skin->SetMesh(rig.Tube(kRadius, kRings, kAround));
  }

  Rig rig;
  std::unique_ptr<Skin> skin;
};

/// The nearest point of the posed bones to `p`.
Point3 OnBones(const Point3& p, const Rig& rig, TimeValue t) {
  Point3 nearest;
  float distance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 1; i < rig.nodes.size(); ++i) {
    const Point3 a = rig.nodes[i - 1]->GetNodeTM(t).Translation();
    const Point3 bone = rig.nodes[i]->GetNodeTM(t).Translation() - a;
    const float along = std::clamp(Dot(p - a, bone) / LengthSquared(bone), 0.0f, 1.0f);
    if (const Point3 q = a + bone * along; Distance(p, q) < distance) {
      distance = Distance(p, q);
      nearest = q;
    }
  }
  return nearest;
}

float FromBones(const Point3& p, const Rig& rig, TimeValue t) {
  return Distance(p, OnBones(p, rig, t));
}

/// The skin seen along the x axis turned by `turnView` about z: its rings in grey, and on the near
/// side four lines along the bones in colour, which show how it twists.
QImage Draw(const std::vector<Point3>& points, const Rig& rig, TimeValue t, float turnView) {
  constexpr double kMargin = 30.0;
  QImage image(kPicture, kPicture, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  const Matrix3 view = RotateZMatrix(turnView);
  Box3 box;
  for (const Point3& p : points) box += p * view;
  const Point3 size = box.Size();
  const double scale = (kPicture - 2 * kMargin) / std::max(size.y, size.z);
  const auto place = [&](const Point3& p) {
    const Point3 seen = p * view;
    return QPointF(kMargin + scale * (seen.y - box.min.y),
                   kPicture - kMargin - scale * (seen.z - box.min.z));
  };
  const auto near = [&](const Point3& p) { return (p * view).x <= (OnBones(p, rig, t) * view).x; };
  const int rings = static_cast<int>(points.size()) / kAround;
  const auto at = [&](int ring, int k) { return points[ring * kAround + k % kAround]; };
  painter.setPen(QPen(QColor(150, 150, 150), 1.0));
  for (int ring = 0; ring < rings; ++ring) {
    for (int k = 0; k < kAround; ++k) painter.drawLine(place(at(ring, k)), place(at(ring, k + 1)));
  }
  const std::array<QColor, 4> colours = {Qt::blue, Qt::darkGreen, Qt::magenta, Qt::darkYellow};
  for (int line = 0; line < 4; ++line) {
    painter.setPen(QPen(colours[line], 2.0));
    const int k = line * kAround / 4;
    for (int ring = 0; ring + 1 < rings; ++ring) {
      if (near(at(ring, k)) && near(at(ring + 1, k))) {
        painter.drawLine(place(at(ring, k)), place(at(ring + 1, k)));
      }
    }
  }
  painter.setPen(QPen(QColor(200, 40, 40), 2.0));
  for (std::size_t i = 1; i < rig.nodes.size(); ++i) {
    painter.drawLine(place(rig.nodes[i - 1]->GetNodeTM(t).Translation()),
                     place(rig.nodes[i]->GetNodeTM(t).Translation()));
  }
  return image;
}

struct Picture {
  const char* name;
  bool bentAtRest;
  std::function<void(Tube&)> shape;
  float turnView;
  float widest;  ///< Of the skin from the bones, in tube radii.
};

TEST(SkinPictures, BentTwistedBulgedAndPulledTheSkinStaysAboutItsBones) {
  const auto bend = [](float degrees) {
    return
        [degrees](Tube& tube) { tube.rig.PoseOne(kPoseTime, 1, RotateXMatrix(Radians(degrees))); };
  };
  const std::vector<Picture> pictures = {
      {"bent_90", false, bend(90), 0.0f, 1.5f},
      {"bent_150", false, bend(150), 0.0f, 1.5f},
      {"twisted", false,
       [](Tube& tube) { tube.rig.PoseOne(kPoseTime, 2, RotateZMatrix(Radians(120))); }, 0.5f,
       1.01f},
      {"bulged", false,
       [](Tube& tube) {
         for (CrossSection& row :
              tube.skin->tree->table.Get(2)->sections[kFirstList].groups[0].sections) {
           row.SetKeyAtAngle(90.0f, 1.8f);
         }
         tube.rig.PoseOne(kPoseTime, 1, RotateXMatrix(Radians(40)));
       },
       0.0f, 1.9f},
      // Only the targets inside the bend lie along the second link; the second link holds the
      // others at its start.
      {"muscle", true,
       [](Tube& tube) {
         tube.skin->AddMuscle(2, 3, 1, 24, 2.5f * kRadius);
         tube.rig.PoseOne(kPoseTime, 2, RotateXMatrix(Radians(-40)));
       },
       0.0f, 2.5f},
      {"muscle_at_rest", true,
       [](Tube& tube) { tube.skin->AddMuscle(2, 3, 1, 24, 2.5f * kRadius); }, 0.0f, 1.01f},
      {"muscle_straight", false,
       [](Tube& tube) {
         tube.skin->AddMuscle(2, 3);
         tube.rig.PoseOne(kPoseTime, 2, RotateXMatrix(Radians(-60)));
       },
       0.0f, 2.5f},
      {"muscle_straight_at_rest", false, [](Tube& tube) { tube.skin->AddMuscle(2, 3); }, 0.0f,
       1.01f},
  };
  const char* folder = std::getenv("TAVEL_PICTURES");
  for (const Picture& picture : pictures) {
    Tube tube(picture.bentAtRest);
    picture.shape(tube);
    tube.skin->Attach();
    tube.skin->NodesMoved();
    const std::vector<Point3> points = tube.skin->Deform(kPoseTime, kDeformAll);
    float widest = 0.0f;
    for (const Point3& p : points) {
      ASSERT_TRUE(IsFinite(p)) << picture.name;
      widest = std::max(widest, FromBones(p, tube.rig, kPoseTime));
    }
    EXPECT_LE(widest, picture.widest * kRadius) << picture.name;
    const QImage image = Draw(points, tube.rig, kPoseTime, picture.turnView);
    if (folder) {
      const auto file = std::filesystem::path(folder) / (std::string(picture.name) + ".png");
      EXPECT_TRUE(image.save(QString::fromStdString(file.string())));
    }
  }
}

}  // namespace
}  // namespace vantor::carnelle
