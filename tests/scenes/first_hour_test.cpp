// What a person meets in the first hour, by the mouse and through the real window: presses in any
// viewport, a walk that stays in sight, and a scene list that can be read and stays put.

#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <filesystem>

#include <gmock/gmock.h>

#include "host/app/replay/input_events.h"
#include "host/app/viewport/viewport_widget.h"
#include "host/app/window/main_window.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/scene/time_settings.h"
#include "host/ui/dialog.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

class FirstHour : public WindowTest {
 protected:
  FirstHour() : WindowTest({.modules = {"tav", "carnelle"}}) {}

  /// A figure 381 units tall at the origin, made by the driver in the front view.
  void MakeFigure() {
    Play(R"(
      create Tavel
      drag front 0 0 0  0 0 381
      set new_figure name Walker
    )");
  }

  /// Eight walking footsteps, with no motion yet.
  void LayFootsteps() {
    Play(R"(
      select "Walker Footsteps"
      panel motion
      click footstep_creation walk
      click footstep_creation several
      set multiple_footsteps count 8
      click multiple_footsteps ok
    )");
  }

  void LayWalk() {
    LayFootsteps();
    Play(R"(
      set footstep_operations bend 10
      click footstep_operations make-motion
    )");
  }

  void ImportSkin() {
    driver.Import(std::filesystem::path(TAVEL_EXAMPLES) / "mannequin" / "mannequin.obj",
                  "Mannequin");
  }

  void AttachSkin() {
    Play(R"(
      select Mannequin
      modify Carnelle
      select Mannequin Walker
      click skin attach
    )");
  }

  /// A press, a drag in three steps and a release, as the mouse sends them to this viewport alone.
  void DragByHand(View view, Point3 from, Point3 to) {
    ViewportWidget& viewport = driver.ViewportOf(view);
    const auto pixel = [&](Point3 point) {
      const ViewPoint at = viewport.Camera().PixelOf(point).value();
      return QPointF(at.x, at.y);
    };
    SendMouse(viewport, QEvent::MouseButtonPress, pixel(from), Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 3; ++step) {
      SendMouse(viewport, QEvent::MouseMove, pixel(Lerp(from, to, step / 3.0f)), Qt::NoButton,
                Qt::LeftButton);
    }
    SendMouse(viewport, QEvent::MouseButtonRelease, pixel(to), Qt::LeftButton, Qt::NoButton);
    driver.Settle();
  }

  static bool InSight(const ViewportWidget& viewport, Point3 point) {
    const auto pixel = viewport.Camera().PixelOf(point);
    return pixel && QRectF(viewport.rect()).contains(pixel->x, pixel->y);
  }

  QTreeWidget& SceneList() { return *driver.Window().findChild<QTreeWidget*>(); }

  QTreeWidgetItem* RowNamed(const std::string& name) {
    const auto found =
        SceneList().findItems(QString::fromStdString(name), Qt::MatchExactly | Qt::MatchRecursive);
    return found.empty() ? nullptr : found.front();
  }
};

// The figure's creation refuses a press that only made its viewport the active one; the prompt
// says so, and the next press there builds the figure. The host's own tools act on that press.
TEST_F(FirstHour, APressInAViewportThatIsNotActiveMakesItActiveAndSaysSo) {
  host.ActivateViewport(driver.ViewportOf(View::kTop));
  driver.Create("Tavel");
  const std::size_t before = scene.Nodes().size();
  DragByHand(View::kFront, {0, 0, 0}, {0, 0, 381});
  EXPECT_EQ(scene.Nodes().size(), before);
  EXPECT_EQ(&host.ActiveViewport(), &driver.ViewportOf(View::kFront));
  EXPECT_EQ(driver.Prompt(), "The front view is active now: press in it again");
  DragByHand(View::kFront, {0, 0, 0}, {0, 0, 381});
  EXPECT_GT(scene.Nodes().size(), before + 50);

  // A right click in another viewport makes it active too, and leaves the mode on.
  SendMouse(driver.ViewportOf(View::kLeft), QEvent::MouseButtonPress, {20, 20}, Qt::RightButton,
            Qt::RightButton);
  SendMouse(driver.ViewportOf(View::kLeft), QEvent::MouseButtonRelease, {20, 20}, Qt::RightButton,
            Qt::NoButton);
  driver.Settle();
  EXPECT_EQ(&host.ActiveViewport(), &driver.ViewportOf(View::kLeft));
  const std::size_t figures = scene.Nodes().size();
  DragByHand(View::kLeft, {0, 400, 0}, {0, 400, 381});
  EXPECT_GT(scene.Nodes().size(), figures + 50);

  // The select tool picks on the press that makes its viewport active.
  driver.Select({});
  driver.Tool(CommandId::kSelect);
  DragByHand(View::kTop, {0, 0, 212}, {0, 0, 212});
  EXPECT_EQ(&host.ActiveViewport(), &driver.ViewportOf(View::kTop));
  EXPECT_FALSE(host.SelectedNodes().empty());

  // Nor is a press that a mode takes and then ends: the skin's pick of the figure to attach to.
  ImportSkin();
  Play(R"(
    select Mannequin
    modify Carnelle
    click skin attach
  )");
  const std::string picking = driver.Prompt();
  host.ActivateViewport(driver.ViewportOf(View::kTop));
  DragByHand(View::kLeft, {0, 400, 212}, {0, 400, 212});  // The second figure, beside the skin.
  EXPECT_EQ(&host.ActiveViewport(), &driver.ViewportOf(View::kLeft));
  EXPECT_NE(driver.Prompt(), picking);
  EXPECT_THAT(driver.Prompt(), testing::Not(testing::HasSubstr("active now")));
  EXPECT_EQ(TakeFailedAssertions(), 0);
}

// A skin shown alone hides the figure's nodes, its footsteps among them. Zoom to Scene must still
// take in the footprints, or the skin walks out of every view.
TEST_F(FirstHour, ZoomToSceneKeepsTheWholeWalkInSightWhenTheSkinIsShownAlone) {
  MakeFigure();
  LayWalk();
  ImportSkin();
  AttachSkin();
  Play(R"(
    click deformation hide-skeleton
    time 0
    zoom
  )");
  ASSERT_TRUE(driver.NodeNamed("Walker Footsteps").IsHidden());
  Node& root = driver.NodeNamed("Walker");
  const int end = scene.timeline.range.end / GetTicksPerFrame();
  ASSERT_GT(end, 100);
  for (int frame = 0; frame <= end; frame += 10) {
    const Point3 hips = root.GetNodeTM(frame * GetTicksPerFrame()).Translation();
    for (const View view : kViews) {
      EXPECT_TRUE(InSight(driver.ViewportOf(view), hips)) << NameOf(view) << " frame " << frame;
    }
  }
}

TEST_F(FirstHour, TheSceneListShowsAFiguresNamesWholeAndStaysWhereItWasScrolled) {
  MakeFigure();
  QTreeWidget& list = SceneList();
  const int margins = 4 * list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
  int rows = 0;
  for (QTreeWidgetItemIterator it(&list); *it; ++it, ++rows) {
    const QRect cell = list.visualItemRect(*it);
    const int needs =
        list.fontMetrics().horizontalAdvance((*it)->text(0)) + list.iconSize().width() + margins;
    EXPECT_LE(cell.left() + needs, list.viewport()->width()) << (*it)->text(0).toStdString();
  }
  ASSERT_GT(rows, 80);

  // Attaching a skin changes the scene, and the list is built again, at the place it was.
  ImportSkin();
  AttachSkin();
  QScrollBar& scroll = *list.verticalScrollBar();
  ASSERT_GT(scroll.maximum(), 0);
  scroll.setValue(0);
  driver.Select({"Mannequin", "Walker"});  // Walker, at the top, is in sight.
  EXPECT_EQ(scroll.value(), 0);
  driver.Click("skin", "attach");
  EXPECT_EQ(scroll.value(), 0);
  Play("click deformation hide-skeleton");  // Which dims every row of the figure.
  EXPECT_EQ(scroll.value(), 0);
  scroll.setValue(scroll.maximum() / 2);
  const QString top = list.itemAt(0, 0)->text(0);
  Play("click deformation hide-skeleton");  // The rows are built again, lit.
  EXPECT_EQ(list.itemAt(0, 0)->text(0), top);

  // A node selected elsewhere that has no row in sight is brought into sight.
  driver.Select({"Mannequin"});
  EXPECT_TRUE(list.viewport()->rect().intersects(list.visualItemRect(RowNamed("Mannequin"))));
  EXPECT_GT(scroll.value(), 0);
}

TEST_F(FirstHour, TheFeetAtThisFrameShowTheMotionAsSoonAsItIsMade) {
  MakeFigure();
  LayFootsteps();
  constexpr int kLeftFootField = 1089;
  constexpr int kRightFootField = 1090;
  const auto feet = [&] {
    Dialog& page = driver.DialogNamed("motion");
    return page.Text(kLeftFootField).Text() + ", " + page.Text(kRightFootField).Text();
  };
  // What the page shows once the time has moved on and back again.
  const auto shownAfresh = [&] {
    driver.Time(1);
    driver.Time(0);
    return feet();
  };
  const std::string laid = feet();
  EXPECT_EQ(laid, shownAfresh());
  Play("click footstep_operations make-motion");
  EXPECT_NE(feet(), laid);
  EXPECT_EQ(feet(), shownAfresh());
}

TEST_F(FirstHour, TheSceneListStaysAtItsTopWhenItsTopRowIsLinkedElsewhere) {
  // As the guide has it: the mesh first, and then a figure round it. The skin's row is the top one
  // until attaching links the skin to the figure's root, which puts its row at the bottom.
  ImportSkin();
  MakeFigure();
  ASSERT_EQ(SceneList().topLevelItem(0), RowNamed("Mannequin"));
  AttachSkin();
  const QScrollBar& scroll = *SceneList().verticalScrollBar();
  ASSERT_GT(scroll.maximum(), 0);
  EXPECT_EQ(scroll.value(), 0);
  EXPECT_EQ(SceneList().itemAt(0, 0), RowNamed("Walker"));
}

}  // namespace
}  // namespace vantor::app
