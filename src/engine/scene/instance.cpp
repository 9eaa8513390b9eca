// <instance template="boards/meadow"/> puts a copy of a template below its object. Unlike an <include>, it is read and
// baked only once, however often its scene is loaded.
#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

class Instance final : public Component {
 public:
  void Load(const Node& node) override { _file = node.Get("template"); }
  void Awake() override { World::Current().Template(_file)->Clone(Owner()); }

 private:
  std::string _file;
};

const RegisterComponent<Instance> registration("instance");

}  // namespace
}  // namespace engine
