#pragma once

#include "platform/scene/blueprint.h"
#include "platform/scene/scenes.h"
#include "platform/scene/template.h"

namespace engine {

/// Makes entities from content and from other entities. For the engine layer's own use.
class SceneBuilder {
public:
    /// The described object, in no scene: read, wired and validated. For a scene, that is a nameless holder whose
    /// children are the scene's top objects.
    static Entity& Build(const Node& description, const std::string& name);
    /// Null when the scene has no file.
    static Entity* BuildScene(const std::string& name);
    /// Builds the scene's objects and runs their first hooks.
    static void Populate(Scene& scene);
    static Entity& Copy(const Entity& source, const Placement& placement);

    /// What a reference in content names, seen from `context`; null when nothing fits.
    static Entity* FindEntity(Entity& context, std::string_view path);
    static Object* FindObject(Entity& context, std::string_view reference, TypeFilter filter);

    /// Has each template that content names from now on built, and checked for the component asked of it.
    static void CheckTemplateUses();
    static void NoteTemplateUse(const std::string& name, TypeFilter filter, Source source);
    static void FinishTemplateChecks();

private:
    struct Pending {
        Component* component;
        const Blueprint* blueprint;
        const Blueprint::Part* part;
        std::vector<std::string> given = {};
    };

    Entity& MakeEntity(const Blueprint& blueprint, Entity* parent);
    static void ReadProperties(Entity& entity, const Blueprint& blueprint);
    static void ReadFields(Pending& pending);
    static void Wire(const Pending& pending);
    static Entity& CopyTree(const Entity& source, Entity* parent, CopyMap& map,
                            std::vector<std::pair<Component*, const Component*>>& copies);

    std::vector<Pending> pendings;
};

}  // namespace engine
