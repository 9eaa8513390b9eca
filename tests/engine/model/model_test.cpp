/*
 * Reads models from short markup and checks the baked mesh, the bones and the refusal of mistakes.
 * Meshes are judged by numbers worked out by hand: volume, bounds, length of normals and the bone
 * of each vertex. The last test also runs an animator in a world and follows one point of the
 * model through the bone matrices.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace engine {
namespace {

// `RefuseUnread` has to follow `Model::Read`, as it goes by what the reading has left untouched.
// Either may throw, and the tests of mistakes accept both.
std::shared_ptr<const Model> ModelOf(const std::string& body) {
  const Node node = ParseDocument("<model>" + body + "</model>");
  auto model = Model::Read(node);
  node.RefuseUnread();
  return model;
}

/// Right only for a closed surface that faces outwards.
float Volume(const Mesh& mesh) {
  // Each triangle spans a tetrahedron with the origin, whose signed volume is added. Triangles
  // that face away from the origin add and those that face it subtract, so the sum does not depend
  // on where the shape stands.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutwardsOnBothSidesOfAMirror) {
  const std::pair<std::string, float> cases[] = {
      {R"(<box size="1 2 3"/>)", 6},
      {R"(<box size="2" round="0.05"/>)", 8},
      {R"(<ball radius="1" sides="40"/>)", 4.19f},
      {R"(<cylinder radius="1" height="2" sides="40"/>)", 6.28f},
      {R"(<cone radius="1" height="3" sides="40"/>)", 3.14f},
      {R"(<torus radius="2" thickness="0.5" sides="40" rings="40"/>)", 9.87f},
      {R"(<tube path="0 0 0 1; 3 0 0 1" sides="40"/>)", 9.42f},
      {R"(<extrude outline="0 0; 0 2; 1 2; 1 1; 2 1; 2 0" depth="1"/>)", 3},
      {R"(<blade half="0 1; 1 0; 0 -1" depth="3"/>)", 2},
  };
  for (const auto& [shape, volume] : cases) {
    const auto model = ModelOf(R"(<group position="5 1 2" mirror="true">)" + shape + "</group>");
    // The group holds the shape and its mirror image, hence twice the volume: 12 for the first
    // box. A twin that faced inwards would count as negative and bring the sum to about 0. The
    // tolerance leaves room for flat sides and rounded edges.
    EXPECT_NEAR(Volume(model->BakedMesh()), 2 * volume, 0.04f * volume) << shape;
    for (const Vertex& vertex : model->BakedMesh().vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3f) << shape;
  }
}

TEST(Model, AMirroredPieceGoesToTheTwinOfItsBone) {
  const auto model = ModelOf(R"(<bone name="arm-right" position="2 0 0" fit="2" mirror="true"/>
                                <box bone="arm-right" position="1 0 0" size="1" mirror="true"/>)");
  const Mesh& mesh = model->BakedMesh();
  // The bone stands at x = 2 and doubles its piece, so the box covers 2 + 2 * 0.5 = 3 to 2 + 2 *
  // 1.5 = 5, and its twin -5 to -3.
  EXPECT_EQ(mesh.min, Vec3(-5, -1, -1));
  EXPECT_EQ(mesh.max, Vec3(5, 1, 1));
  // Bone 1 is the one that is named, and bone 2 is its twin.
  for (const Vertex& vertex : mesh.vertices) EXPECT_EQ(vertex.bone, vertex.position.x > 0 ? 1 : 2);
}

TEST(Model, MistakesAreRefused) {
  for (const char* body :
       {R"(<box bone="nose" size="1"/>)", R"(<bone name="a" mirror="true"/>)", R"(<ball radius="1" sides="2"/>)",
        R"(<group><sphere/></group>)", R"(<repeat count="32"><bone name="b{i}"/></repeat>)"}) {
    EXPECT_THROW(ModelOf(body), DataError) << body;
  }
}

using ModelPose = support::WorldTest;

TEST_F(ModelPose, BonesTurnAboutTheirJointsCarryTheirChildrenAndCrossFade) {
  const auto model = ModelOf(R"(<bone name="arm" position="0 1 0"><bone name="hand" position="1 0 0"/></bone>)");
  const ObjectRef figure = Build(R"(
    <animator name="Figure">
      <clip name="Idle" length="1" loop="true"/>
      <clip name="Raise" length="2" fade="0.5">
        <bone name="tail" rotation="10 20 30"/> <bone name="arm" rotation="0 0 90"/>
      </clip>
      <clip name="Wave" length="2">
        <bone name="arm" rotation="0 0 90"/> <bone name="arm" cycles="2" position="0: 0; 100%: 4 0 0 linear"/>
      </clip>
    </animator>)");
  // The point is the hand's joint at rest, (0, 1, 0) + (1, 0, 0). A bone's matrix takes a point
  // from its place at rest to its place in the pose.
  const auto handIsAt = [&](Vec3 place) {
    std::vector<Mat4> bones;
    model->Pose(figure->Find<Animator>(), bones);
    return glm::distance(Vec3{bones[2] * Vec4{1, 1, 0, 1}}, place) < 0.01f;
  };
  EXPECT_TRUE(handIsAt({1, 1, 0}));
  figure->Get<Animator>()->Play("Raise");
  RunSeconds(0.25f);
  // Half of the 0.5 s fade has passed, so the arm is turned by 45 of its 90 degrees about (0, 1,
  // 0). The clip's `tail`, which this model lacks, does no harm.
  EXPECT_TRUE(handIsAt({0.707f, 1.707f, 0}));
  RunSeconds(0.5f);
  EXPECT_TRUE(handIsAt({0, 2, 0}));
  figure->Get<Animator>()->Play("Wave");
  RunSeconds(1.25f);
  // Two cycles in 2 s last 1 s each, so at 1.25 s the second is a quarter through and adds 4 *
  // 0.25 = 1 along x to the raised hand at (0, 2, 0).
  EXPECT_TRUE(handIsAt({1, 2, 0})) << "tracks add up, and a cycle starts over";
}

}  // namespace
}  // namespace engine
