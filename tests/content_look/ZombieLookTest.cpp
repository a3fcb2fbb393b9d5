// Every enemy kind is drawn whole: solid parts lit and casting shadows, armour and rage glow
// see-through, eyes glowing.
#include "LookFixture.h"

#include "engine/core/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowCaster.h"

namespace {

// Instantiates each enemy kind and sorts its mesh parts by name into three groups, each with its
// own rules for material and shadow. Shield_Mesh and Berserk_Mesh must be transparent, lit and
// without a shadow. Eyes_Mesh must be opaque, unlit and without a shadow. Every other mesh must be
// opaque, lit and a shadow caster, so a new see-through or glowing part has to be added to the
// name checks.
class ZombieLookTest : public LookFixture {};

TEST_F(ZombieLookTest, EveryKindHasAMaterialOnEveryPartAndShadowsUnderItsSolidParts) {
    for (const int kind : content::ZombieTemplateKinds()) {
        SCOPED_TRACE(kind);
        engine::GameObject* zombie = engine::Resources::Instantiate(content::ZombieTemplatePath(kind));
        ASSERT_NE(zombie, nullptr);
        std::vector<engine::GameObject*> parts;
        Collect(*zombie, parts);
        int casters = 0;
        for (engine::GameObject* part : parts) {
            auto* filter = part->GetComponent<engine::MeshFilter>();
            if (filter == nullptr) {
                continue;
            }
            auto* renderer = part->GetComponent<engine::MeshRenderer>();
            ASSERT_NE(renderer, nullptr) << part->name();
            const engine::Material& material = renderer->material;
            // Vertex colours must stay opaque because transparency is judged from the material
            // alone.
            for (const engine::Color& colour : filter->sharedMesh->colors) {
                ASSERT_EQ(colour.a, 1.0f) << part->name() << ": opacity belongs on the material";
            }
            const bool seeThrough = part->name() == "Shield_Mesh" || part->name() == "Berserk_Mesh";
            const bool eyes = part->name() == "Eyes_Mesh";
            EXPECT_EQ(material.transparent(), seeThrough) << part->name();
            EXPECT_EQ(material.lit, !eyes) << part->name();
            const bool casts = part->GetComponent<engine::ShadowCaster>() != nullptr;
            EXPECT_EQ(casts, !seeThrough && !eyes) << part->name();
            casters += casts ? 1 : 0;
        }
        // This keeps the loop from passing on a template with few or no meshes, where the checks
        // above would hardly run.
        EXPECT_GE(casters, 4);
        engine::Destroy(zombie);
        Frames(1);
    }
}

}  // namespace
