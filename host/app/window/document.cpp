/*
 * Carries the scene to and from files and remembers the revision at which scene and file last
 * agreed. MarkSaved comes last in New, Open and Save, after the steps that may change the revision
 * or throw.
 */
#include "host/app/window/document.h"

#include <utility>

#include "host/app/files/obj_file.h"
#include "host/app/user_error.h"
#include "host/app/window/scene_commands.h"
#include "host/app/window/workspace.h"
#include "host/scene/hold.h"
#include "host/scene/scene_file.h"

namespace vantor::app {
namespace {

constexpr Color kImportedColor{0xD8, 0xBC, 0xA2};

void Append(Mesh& whole, const Mesh& part, const Matrix3& transform) {
  const int first = static_cast<int>(whole.vertices.size());
  for (const Point3& vertex : part.vertices) whole.vertices.push_back(vertex * transform);
  for (Face face : part.faces) {
    // Face indices count from the start of their own mesh: with 8 vertices already in whole, index
    // 2 becomes 10.
    for (int& index : face.v) index += first;
    whole.faces.push_back(face);
  }
}

}  // namespace

Document::Document(Workspace& workspace, const ClassRegistry& classes)
    : workspace_(workspace), classes_(classes), savedRevision_(theHold.Revision()) {}

bool Document::IsModified() const { return theHold.Revision() != savedRevision_; }

void Document::MarkSaved(std::filesystem::path file) {
  path_ = std::move(file);
  savedRevision_ = theHold.Revision();
  workspace_.RequestRefresh();
}

void Document::New() {
  workspace_.GetScene().Clear();
  classes_.ResetDefaults();
  SetAnimating(false);
  workspace_.Views().Home();
  MarkSaved({});
}

void Document::Open(const std::filesystem::path& file) {
  // The plug-ins must not be editing the old scene's objects while they load new ones.
  workspace_.Edit().Close();
  const FileError error = LoadScene(workspace_.GetScene(), classes_, file);
  // Comes before the throw, so that editing resumes after a failed load too.
  workspace_.Edit().Follow();
  if (error) throw UserError(*error);
  SetAnimating(false);
  workspace_.RedrawViews();
  ZoomToScene(workspace_);
  MarkSaved(file);
}

void Document::Save(const std::filesystem::path& file) {
  // Ends an unfinished drag, so that its passing state is not written.
  workspace_.Mouse().Abort();
  if (const FileError error = SaveScene(workspace_.GetScene(), file)) throw UserError(*error);
  MarkSaved(file);
}

void Document::Import(const std::filesystem::path& file, const std::string& name) {
  // Read before anything else, so a bad file throws while the scene is untouched. The pin holds
  // the object until the node has it.
  const Pin object(new TriObject(ReadObj(file)));
  workspace_.Mouse().Abort();
  ScopedHold hold("Import");
  Node& node = workspace_.GetScene().CreateNode(*object, name);
  node.SetWireColor(kImportedColor);
  workspace_.SelectNode(node);
}

void Document::Export(std::span<Node* const> nodes, const std::filesystem::path& file) {
  const TimeValue t = workspace_.GetTime();
  Mesh mesh;
  for (Node* node : nodes) {
    // The vertices are taken to the world here, since nodes with different transforms end up in
    // one mesh.
    const Matrix3 toWorld = node->GetObjectTM(t);
    Append(mesh, node->EvalObject(t).GetRenderMesh(t), toWorld);
  }
  WriteObj(mesh, file);
}

}  // namespace vantor::app
